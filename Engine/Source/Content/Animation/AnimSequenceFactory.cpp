// Builds UAnimSequence objects from "Type": "AnimSequence" assets, named after the asset:
//   { "Type": "AnimSequence", "Length": 1.2,
//     "Notifies": [ { "Time": 0.4, "Function": "AttackPlayer" },
//                   { "Time": 0.5, "Function": "SetSpeed", "Arguments": { "NewSpeed": 300 } },
//                   { "Time": 0.9, "Notify": "Release" } ] }
// "Length" is in seconds, at least 0.001; "Notifies" (optional) fire as playback passes their "Time", from 0 to the
// length. A notify either calls a BlueprintCallable function by name on the owner of the mesh that plays the
// sequence, with every input given in "Arguments" as literal values, or is named for the owner's script
// {"Notify": name} triggers. The function is found on the owner when the notify fires; a class whose animation
// rules play the sequence checks it (and its arguments) when the class loads.

#include "Animation/AnimSequence.h"
#include "Animation/ContentNotifyArguments.h"
#include "Assets/AssetKindRegistration.h"
#include "Reader/ContentError.h"
#include "Reader/ContentReader.h"

namespace
{
	/** A looping play steps through whole lengths each tick; shorter ones would take unbounded steps per frame. */
	constexpr float MinLength = 0.001f;

	bool ReadNotify(const FContentValue& Element, const FAssetLoadContext& Context, float Length, FAnimNotifyEvent& Out)
	{
		FContentObject Entry;
		if (!Element.ReadObject(Entry, "a notify {\"Time\", \"Function\" or \"Notify\"}", "a notify", { "Time", "Function", "Arguments", "Notify" }) ||
			!Entry.Required("Time").Read(Out.TriggerTime, 0.f, Length))
		{
			return false;
		}
		const bool bFunction = Entry.Has("Function");
		if (bFunction == Entry.Has("Notify"))
		{
			return Entry.Fail(bFunction ? "a notify calls a \"Function\" or is named for script triggers (\"Notify\"), not both"
										: "a notify names the \"Function\" it calls, or its \"Notify\" name for script triggers");
		}
		if (!bFunction)
		{
			const FContentValue Notify = Entry.Required("Notify");
			if (Entry.Has("Arguments"))
			{
				return Entry.Required("Arguments").Fail("only a notify that calls a \"Function\" takes arguments");
			}
			if (!Notify.Read(Out.NotifyName))
			{
				return false;
			}
			return !Out.NotifyName.IsNone() || Notify.Fail("a notify's name cannot be empty or \"None\"");
		}
		const FContentValue Function = Entry.Required("Function");
		FContentObject Arguments;
		if (!Function.Read(Out.FunctionName) || !Entry.Optional("Arguments").ReadObject(Arguments, "an object of arguments by parameter name"))
		{
			return false;
		}
		if (Out.FunctionName.IsNone())
		{
			return Function.Fail("a notify's function cannot be empty or \"None\"");
		}
		Out.Arguments = std::make_shared<FContentNotifyArguments>(Context.Document, Element.GetJson(), Element.GetField());
		return true;
	}

	bool BuildAnimSequence(FAssetLoadContext& Context, FString& OutError)
	{
		const FContentReader Reader(Context, OutError);
		FContentObject Root;
		float Length = 0.f;
		if (!Reader.ReadRoot(Root, "an AnimSequence asset", { "Type", "Length", "Notifies" }) || !Root.Required("Length").Read(Length, MinLength))
		{
			return false;
		}
		TArray<FAnimNotifyEvent> Notifies;
		const bool bNotifiesRead = Root.Optional("Notifies").ForEachElement("an array of notifies", [&](const FContentValue& Element, int32)
		{
			FAnimNotifyEvent Notify;
			if (!ReadNotify(Element, Context, Length, Notify))
			{
				return false;
			}
			Notifies.Add(MoveTemp(Notify));
			return true;
		});
		if (!bNotifiesRead)
		{
			return false;
		}
		// Playback fires the notifies of one step in this order; notifies at the same time keep the file's.
		Notifies.Sort([](const FAnimNotifyEvent& A, const FAnimNotifyEvent& B) { return A.GetTriggerTime() < B.GetTriggerTime(); });

		UAnimSequence* Sequence = Context.CreateObject<UAnimSequence>(OutError);
		if (!Sequence)
		{
			return false;
		}
		Sequence->SequenceLength = Length;
		Sequence->Notifies = MoveTemp(Notifies);
		Context.Object = Sequence;
		return true;
	}

	const FAssetKindRegistration AnimSequenceKind(TEXT("AnimSequence"), &BuildAnimSequence);
}

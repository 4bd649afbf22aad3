/*
 * Turns the animation rules of an actor class into FAnimationRule entries. Read walks the list and
 * has ReadRule resolve each element's bool property, sequence and mesh component against the class
 * and its default object. ReadRule also checks the notifies of the sequence against the class, so
 * a misfit shows up at load and not during play. FAnimationRules gets the list only once every
 * rule has passed.
 */
#include "Animation/AnimationRulesReader.h"

#include "Animation/AnimSequenceBase.h"
#include "Animation/AnimationRules.h"
#include "Animation/ContentNotifyArguments.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Actor.h"
#include "Properties/PropertyValueReader.h"
#include "Reader/ContentError.h"
#include "Reader/ContentObject.h"
#include "Reader/ContentReader.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace
{
	bool ReadRule(const FContentValue& Element, UClass* Class, const UObject* Default, FAnimationRule& Out)
	{
		FContentObject Entry;
		if (!Element.ReadObject(Entry, "an animation rule {\"While\", \"Play\", \"Mesh\", ...}", "an animation rule", { "While", "Play", "Loop", "ClearAtEnd", "Mesh" }))
		{
			return false;
		}
		const FContentValue While = Entry.Required("While");
		const FProperty* Property = nullptr;
		if (!While.ReadProperty(Class, "class " + Class->GetName(), Property))
		{
			return false;
		}
		if (Property->GetKind() != EPropertyKind::Bool)
		{
			return While.Fail(Property->GetName() + " of class " + Class->GetName() + " is a " + Property->GetCPPType() + "; a rule waits on a bool property");
		}
		Out.WhileProperty = Property->GetFName();

		const FContentValue Play = Entry.Required("Play");
		UObject* Sequence = nullptr;
		if (!Play.ReadAsset(Sequence, UAnimSequenceBase::StaticClass()))
		{
			return false;
		}
		Out.Sequence = static_cast<UAnimSequenceBase*>(Sequence);

		const FContentValue Mesh = Entry.Required("Mesh");
		if (!Mesh.Read(Out.MeshName))
		{
			return false;
		}
		// The component is looked up on the default object, which must therefore have its
		// subobjects before the rules are read. A None name skips the search and ends in the same
		// error as an unknown one.
		const UObject* Component = Out.MeshName.IsNone() ? nullptr : Default->GetDefaultSubobjectByName(Out.MeshName);
		if (!Component)
		{
			return Mesh.Fail("no component of " + Class->GetName() + " is named " + FContentError::Quote(Mesh.GetJson().AsString()) + " (components: " + FPropertyValueReader::ListSubobjects(Default) + ")");
		}
		if (!Component->IsA(USkeletalMeshComponent::StaticClass()))
		{
			return Mesh.Fail(Out.MeshName.ToString() + " is a " + Component->GetClass()->GetName() + ", not a skeletal mesh component");
		}

		const FContentValue ClearAtEnd = Entry.Optional("ClearAtEnd");
		if (!Entry.Optional("Loop").Read(Out.bLoop) || !ClearAtEnd.Read(Out.bClearAtEnd))
		{
			return false;
		}
		if (Out.bLoop && Out.bClearAtEnd)
		{
			return ClearAtEnd.Fail("a looping sequence has no end to clear " + Out.WhileProperty.ToString() + " at");
		}

		// The notifies of the sequence call functions of this class.
		for (const FAnimNotifyEvent& Notify : Out.Sequence->Notifies)
		{
			// A notify without FContentNotifyArguments, such as one named for script triggers,
			// gives null here and is skipped. For a notify that calls SetSpeed with NewSpeed 300,
			// Check needs a BlueprintCallable SetSpeed on Class that takes the value.
			const FContentNotifyArguments* Arguments = dynamic_cast<const FContentNotifyArguments*>(Notify.Arguments.get());
			FString Error;
			if (Arguments && !Arguments->Check(Class, Error))
			{
				// Error already holds the place in the sequence file, so the added text names the
				// rule that plays it.
				return Element.GetReader().Fail(Error + " (played by " + Class->GetName() + ", " + FContentError::Where(Play.GetJson()) + ": " + Play.GetField() + ")");
			}
		}
		return true;
	}
}

bool FAnimationRulesReader::Read(const FContentValue& Rules, UClass* Class, const UObject* Default)
{
	if (!Rules.IsPresent())
	{
		return true;
	}
	if (!Class->IsChildOf(AActor::StaticClass()))
	{
		return Rules.Fail("only actors have animation rules; " + Class->GetName() + " is not an actor");
	}
	// Rules are collected here first, so an error in a later one leaves FAnimationRules untouched.
	TArray<FAnimationRule> Read;
	const bool bRead = Rules.ForEachElement("an array of animation rules", [&](const FContentValue& Element, int32)
	{
		FAnimationRule Rule;
		if (!ReadRule(Element, Class, Default, Rule))
		{
			return false;
		}
		Read.Add(Rule);
		return true;
	});
	if (!bRead)
	{
		return false;
	}
	FAnimationRules::Get().SetClassRules(Class, MoveTemp(Read));
	return true;
}

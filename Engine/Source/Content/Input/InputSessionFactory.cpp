// Reads "Type": "InputSession" assets into FInputSessionData: the headset and both controllers over real time.
//   { "Type": "InputSession",
//     "Headset": { "Present": true, "Connected": true, "DeviceType": "DT_OculusRift", "EyeHeight": 160 },
//     "Tracks": {
//       "Head":  [ { "Time": 0.0, "Location": [0, 0, 170], "Rotation": {"Pitch": 0, "Yaw": 0, "Roll": 0} } ],
//       "Left":  [ { "Time": 0.0, "Location": [20, -25, 110], "Rotation": {...}, "Tracked": true } ],
//       "Right": [ ... ] },
//     "Keys": [ { "Time": 1.0, "Key": "MotionController_Right_Grip1", "Pressed": true } ],
//     "Axes": [ { "Time": 2.0, "Key": "MotionController_Left_Thumbstick_Y", "Value": 0.8 } ] }
// Poses are in tracking space: floor-relative, in centimetres and degrees. Everything but the entries' own keys may
// be left out: no "Headset" is no headset; a written one is connected unless it says otherwise, an Oculus Rift
// with eyes 160 cm above the floor. A pose needs its "Time" and "Location"; its rotation defaults to none and a
// controller is tracked unless "Tracked" is false. Times are seconds from the start and never decrease within a
// list. Errors are file:line:col and name the field.

#include "Assets/AssetKindRegistration.h"
#include "Input/InputSessionData.h"
#include "Reader/ContentReader.h"

#include <map>
#include <memory>
#include <string>

namespace
{
	/** The entries read, by the names the session's own check gives them ("Head[2]", "Keys[0]", "Headset"), so
	 *  that its messages point into the file. */
	using FEntriesByName = std::map<std::string, FContentObject>;

	bool ReadPoses(const FContentValue& Track, const char* Name, bool bController, TArray<FInputSessionPose>& OutPoses, FEntriesByName& Entries)
	{
		return Track.ForEachElement("an array of poses", [&](const FContentValue& Element, int32 Index)
		{
			FContentObject Entry;
			FInputSessionPose Pose;
			const bool bRead = bController
				? Element.ReadObject(Entry, "a pose {\"Time\", \"Location\", ...}", "a controller pose", { "Time", "Location", "Rotation", "Tracked" })
				: Element.ReadObject(Entry, "a pose {\"Time\", \"Location\", ...}", "a head pose", { "Time", "Location", "Rotation" });
			if (!bRead || !Entry.Required("Time").Read(Pose.Time, 0.f) || !Entry.Required("Location").Read(Pose.Location) ||
				!Entry.Optional("Rotation").Read(Pose.Rotation) || !Entry.Optional("Tracked").Read(Pose.bTracked))
			{
				return false;
			}
			OutPoses.Add(Pose);
			Entries.emplace(std::string(Name) + "[" + std::to_string(Index) + "]", Entry);
			return true;
		});
	}

	bool ReadTracks(const FContentObject& Root, FInputSession& Session, FEntriesByName& Entries)
	{
		FContentObject Tracks;
		if (!Root.Optional("Tracks").ReadObject(Tracks, "an object of tracks {\"Head\", \"Left\", \"Right\"}"))
		{
			return false;
		}
		return Tracks.ForEachMember([&](const FJsonMember& Member, const FContentValue& Track)
		{
			if (Member.Key == "Head")
			{
				return ReadPoses(Track, "Head", false, Session.Head, Entries);
			}
			if (Member.Key == "Left")
			{
				return ReadPoses(Track, "Left", true, Session.Left, Entries);
			}
			if (Member.Key == "Right")
			{
				return ReadPoses(Track, "Right", true, Session.Right, Entries);
			}
			return Tracks.FailAtKey(Member, "unknown track " + FContentError::Quote(Member.Key) + " (tracks: Head, Left, Right)");
		});
	}

	bool ReadHeadset(const FContentObject& Root, FInputSessionHeadset& Headset, FEntriesByName& Entries)
	{
		FContentObject Entry;
		if (!Root.Optional("Headset").ReadObject(Entry, "an object {\"Present\", ...}", "the headset", { "Present", "Connected", "DeviceType", "EyeHeight" }))
		{
			return false;
		}
		if (!Entry.IsPresent())
		{
			return true;
		}
		if (!Entry.Required("Present").Read(Headset.bPresent))
		{
			return false;
		}
		Headset.bConnected = Headset.bPresent;
		if (!Entry.Optional("Connected").Read(Headset.bConnected) || !Entry.Optional("DeviceType").ReadEnum(Headset.DeviceType) ||
			!Entry.Optional("EyeHeight").Read(Headset.EyeHeight, 0.f))
		{
			return false;
		}
		Entries.emplace("Headset", Entry);
		return true;
	}

	/** The value of a key or axis event: pressed or released, or the axis's value. */
	bool ReadEventValue(const FContentValue& Value, FInputSessionKeyEvent& Event) { return Value.Read(Event.bPressed); }
	bool ReadEventValue(const FContentValue& Value, FInputSessionAxisEvent& Event) { return Value.Read(Event.Value); }

	/** Keys: { "Time", "Key", "Pressed" }; axes: { "Time", "Key", "Value" }. What names one ("a key event"). */
	template <typename EventType>
	bool ReadEvents(const FContentValue& List, const char* Name, const char* What, const char* ValueKey, TArray<EventType>& OutEvents, FEntriesByName& Entries)
	{
		return List.ForEachElement("an array of events", [&](const FContentValue& Element, int32 Index)
		{
			FContentObject Entry;
			EventType Event;
			FName Key;
			if (!Element.ReadObject(Entry, FString("an object {\"Time\", \"Key\", \"") + ValueKey + "\"}", What, { "Time", "Key", ValueKey }) ||
				!Entry.Required("Time").Read(Event.Time, 0.f) || !Entry.Required("Key").Read(Key) || !ReadEventValue(Entry.Required(ValueKey), Event))
			{
				return false;
			}
			Event.Key = FKey(Key);
			OutEvents.Add(Event);
			Entries.emplace(std::string(Name) + "[" + std::to_string(Index) + "]", Entry);
			return true;
		});
	}

	/** The session's own check ("Keys[1].Time: message") at the place of the file it names. */
	bool FailAtEntry(const FContentObject& Root, const FEntriesByName& Entries, const FString& Problem)
	{
		FString Path;
		FString Message;
		if (!Problem.Split(": ", &Path, &Message, ESearchCase::CaseSensitive))
		{
			return Root.Fail(Problem);
		}
		FString EntryName = Path;
		FString Key;
		Path.Split(".", &EntryName, &Key, ESearchCase::CaseSensitive);
		const auto Found = Entries.find(EntryName.ToStdString());
		if (Found == Entries.end())
		{
			return Root.Fail(Problem);
		}
		const FContentObject& Entry = Found->second;
		return Entry.Has(Key.View()) ? Entry.Optional(Key.View()).Fail(Message) : Entry.Fail(Message);
	}

	bool BuildInputSession(FAssetLoadContext& Context, FString& OutError)
	{
		const FContentReader Reader(Context, OutError);
		FContentObject Root;
		auto Data = std::make_shared<FInputSessionData>();
		Data->Path = Context.Path.PackageName;
		Data->FileName = Context.File.DisplayName;
		FInputSession& Session = Data->Session;
		FEntriesByName Entries;
		if (!Reader.ReadRoot(Root, "an InputSession asset", { "Type", "Headset", "Tracks", "Keys", "Axes" }) ||
			!ReadHeadset(Root, Session.Headset, Entries) || !ReadTracks(Root, Session, Entries) ||
			!ReadEvents(Root.Optional("Keys"), "Keys", "a key event", "Pressed", Session.Keys, Entries) ||
			!ReadEvents(Root.Optional("Axes"), "Axes", "an axis event", "Value", Session.Axes, Entries))
		{
			return false;
		}
		const FString Problem = Session.Validate();
		if (!Problem.IsEmpty())
		{
			return FailAtEntry(Root, Entries, Problem);
		}
		Context.Data = std::move(Data);
		return true;
	}

	const FAssetKindRegistration InputSessionKind(TEXT("InputSession"), &BuildInputSession);
}

// Input sessions as content: a session file with its headset, pose tracks, key and axis events, and the errors of
// bad session files at their file:line:col, including the session's own checks (times that go back, keys the engine
// does not know, buttons and axes mixed up).

#include "Assets/AssetLoader.h"
#include "ContentTestProject.h"
#include "Input/InputSessionData.h"
#include "InputSessionPlayer.h"

#include <gtest/gtest.h>

namespace
{
	// Shares the project setup and a loader helper that goes straight to FAssetLoader, because a
	// session is read as plain data here and not as an engine object.
	class InputSessionAssets : public ::testing::Test
	{
	protected:
		void SetUp() override { FContentTestProject::Get().Activate(); }

		// Returns null when the asset does not load and also when it loads but holds another kind
		// of data. The result points into the loaded asset instead of being a copy, so it is valid
		// only as long as that asset stays loaded. Callers assert on it and print OutError.
		static const FInputSession* Load(const FString& Path, FString& OutError)
		{
			const FLoadedAsset* Asset = FAssetLoader::Get().Load(Path, OutError);
			const FInputSessionData* Data = Asset ? Asset->GetData<FInputSessionData>() : nullptr;
			// The address is taken only after the check, since forming it from a null Data would
			// already be undefined.
			return Data ? &Data->Session : nullptr;
		}
	};
}

// Goes through one full session, plays it, then loads a file that names nothing but its type to
// see the defaults.
TEST_F(InputSessionAssets, ASessionCarriesItsHeadsetTracksAndEvents)
{
	FString Error;
	const FInputSession* Session = Load("/Game/Input/IS_Reach", Error);
	ASSERT_NE(Session, nullptr) << *Error;
	EXPECT_TRUE(Session->Headset.bPresent);
	EXPECT_TRUE(Session->Headset.bConnected) << "a headset is connected unless it says otherwise";
	EXPECT_EQ(Session->Headset.DeviceType, EHMDDeviceType::DT_SteamVR);
	EXPECT_FLOAT_EQ(Session->Headset.EyeHeight, 150.f);

	// The track lengths are asserted, not expected, because the entries are indexed directly
	// afterwards.
	ASSERT_EQ(Session->Head.Num(), 2);
	EXPECT_EQ(Session->Head[0].Rotation, FRotator::ZeroRotator) << "a pose without a rotation has none";
	EXPECT_FLOAT_EQ(Session->Head[1].Time, 1.5f);
	EXPECT_EQ(Session->Head[1].Location, FVector(10.f, 0.f, 160.f));
	// FRotator takes pitch, yaw, roll in that order, so this is a pitch of -10 and a yaw of 30,
	// with the roll filled in as 0.
	EXPECT_EQ(Session->Head[1].Rotation, FRotator(-10.f, 30.f, 0.f)) << "a rotation's parts left out are 0";
	ASSERT_EQ(Session->Left.Num(), 3);
	EXPECT_TRUE(Session->Left[0].bTracked) << "a controller is tracked unless it says otherwise";
	// Paired with the entry before it, this shows both sides of the flag: true by default and
	// false when the file says so.
	EXPECT_FALSE(Session->Left[1].bTracked);
	ASSERT_EQ(Session->Right.Num(), 1);
	EXPECT_FLOAT_EQ(Session->Right[0].Rotation.Roll, 90.f);

	ASSERT_EQ(Session->Keys.Num(), 3);
	// Keys are compared as FKey values built from the name, so the file has to use the engine's
	// exact key names.
	EXPECT_EQ(Session->Keys[1].Key, FKey("OculusTouch_Right_Trigger"));
	EXPECT_FALSE(Session->Keys[2].bPressed);
	ASSERT_EQ(Session->Axes.Num(), 1);
	EXPECT_EQ(Session->Axes[0].Key, FKey("MotionController_Left_Thumbstick_Y"));
	// Axis events carry a signed value, where key events carry only pressed or released.
	EXPECT_FLOAT_EQ(Session->Axes[0].Value, -0.75f);

	// Handing the session to the player shows that what the loader built is also accepted for
	// playback. This is an EXPECT so that Stop still runs after a refusal.
	EXPECT_TRUE(FInputSessionPlayer::Get().Play(*Session, Error)) << *Error;
	// The player is a shared object, so a session left playing would carry over into later tests.
	FInputSessionPlayer::Get().Stop();

	// The file is written while the project is active and read back through its asset path:
	// Content/Input/IS_Nothing.json becomes /Game/Input/IS_Nothing. It must exist before the Load
	// call.
	FContentTestProject::Get().WriteFile("Content/Input/IS_Nothing.json", R"({ "Type": "InputSession" })");
	const FInputSession* Empty = Load("/Game/Input/IS_Nothing", Error);
	ASSERT_NE(Empty, nullptr) << *Error;
	EXPECT_FALSE(Empty->Headset.bPresent) << "a session that names no headset has none";
	// Leaving out Tracks, Keys and Axes is no error; the lists checked here simply stay empty.
	EXPECT_TRUE(Empty->Head.IsEmpty() && Empty->Keys.IsEmpty() && Empty->Axes.IsEmpty());
}

TEST_F(InputSessionAssets, BadSessionFilesGiveTheirPosition)
{
	// Expected texts start at line and column, without the file path that the query table spells
	// out. Missing keys are reported at the brace of the entry that lacks them, as in NoTime at
	// 1:48, and wrong values at the value itself. The time checks compare an entry with the one
	// before it in its own list: in KeyBack the times 2 then 1 fail at 3:13, where the second
	// entry's number starts. A key of the wrong sort is refused with a pointer to the list it
	// belongs in. No value is converted to fit, so Pressed given as 1 is an error.
	FContentTestProject::Get().ExpectLoadErrors("BadInput", {
		// The file's shape
		{ "RootKey", R"({ "Type": "InputSession", "Track": {} })", "1:27: unknown key \"Track\" in an InputSession asset (keys: Type, Headset, Tracks, Keys, Axes)" },
		{ "UnknownTrack", R"({ "Type": "InputSession", "Tracks": { "Feet": [] } })", "1:39: unknown track \"Feet\" (tracks: Head, Left, Right)" },
		{ "TrackKind", R"({ "Type": "InputSession", "Tracks": { "Head": { "Time": 0 } } })", "1:47: Tracks.Head: expected an array of poses, found an object" },
		{ "HeadTracked", R"({ "Type": "InputSession", "Tracks": { "Head": [{ "Time": 0, "Location": [0, 0, 170], "Tracked": false }] } })", "1:86: unknown key \"Tracked\" in a head pose (keys: Time, Location, Rotation)" },
		{ "NoPresent", R"({ "Type": "InputSession", "Headset": { "Connected": true } })", "1:38: Headset: missing key \"Present\"" },
		{ "DeviceType", R"({ "Type": "InputSession", "Headset": { "Present": true, "DeviceType": "DT_Rift" } })", "1:71: Headset.DeviceType: unknown enumerator \"DT_Rift\" of EHMDDeviceType" },
		{ "EyeHeight", R"({ "Type": "InputSession", "Headset": { "Present": true, "EyeHeight": -5 } })", "1:70: Headset.EyeHeight: must not be negative (found -5)" },
		// Malformed poses
		{ "NoTime", R"({ "Type": "InputSession", "Tracks": { "Left": [{ "Location": [0, 0, 100] }] } })", "1:48: Tracks.Left[0]: missing key \"Time\"" },
		{ "NoLocation", R"({ "Type": "InputSession", "Tracks": { "Left": [{ "Time": 0 }] } })", "1:48: Tracks.Left[0]: missing key \"Location\"" },
		{ "ShortLocation", R"({ "Type": "InputSession", "Tracks": { "Left": [{ "Time": 0, "Location": [0, 100] }] } })", "1:73: Tracks.Left[0].Location: expected [x, y, z] (3 numbers), found 2 elements" },
		{ "RotationPart", R"({ "Type": "InputSession", "Tracks": { "Right": [{ "Time": 0, "Location": [0, 0, 1], "Rotation": { "Yaw": "left" } }] } })", "1:106: Tracks.Right[0].Rotation.Yaw: expected a number, found a string" },
		{ "RotationKey", R"({ "Type": "InputSession", "Tracks": { "Right": [{ "Time": 0, "Location": [0, 0, 1], "Rotation": { "Heading": 5 } }] } })", "1:99: Tracks.Right[0].Rotation: unknown rotator key \"Heading\" (keys are \"Pitch\", \"Yaw\" and \"Roll\")" },
		{ "NegativeTime", R"({ "Type": "InputSession", "Tracks": { "Head": [{ "Time": -1, "Location": [0, 0, 170] }] } })", "1:58: Tracks.Head[0].Time: must not be negative (found -1)" },
		// Times that go back, at the entry that does
		{ "PoseBack", "{ \"Type\": \"InputSession\", \"Tracks\": { \"Right\": [\n  { \"Time\": 1, \"Location\": [0, 0, 1] },\n  { \"Time\": 0.5, \"Location\": [0, 0, 1] }] } }", "3:13: Tracks.Right[1].Time: 0.5 is before the previous entry's 1; times never decrease" },
		{ "KeyBack", "{ \"Type\": \"InputSession\", \"Keys\": [\n  { \"Time\": 2, \"Key\": \"MotionController_Left_Grip1\", \"Pressed\": true },\n  { \"Time\": 1, \"Key\": \"MotionController_Left_Grip1\", \"Pressed\": false }] }", "3:13: Keys[1].Time: 1 is before the previous entry's 2; times never decrease" },
		{ "AxisBack", "{ \"Type\": \"InputSession\", \"Axes\": [\n  { \"Time\": 2, \"Key\": \"MotionController_Left_Thumbstick_X\", \"Value\": 1 },\n  { \"Time\": 0, \"Key\": \"MotionController_Left_Thumbstick_X\", \"Value\": 0 }] }", "3:13: Axes[1].Time: 0 is before the previous entry's 2; times never decrease" },
		// Keys: unknown, or a button where an axis belongs and back
		{ "UnknownKey", R"({ "Type": "InputSession", "Keys": [{ "Time": 0, "Key": "MotionController_Left_Pedal", "Pressed": true }] })", "1:56: Keys[0].Key: unknown key \"MotionController_Left_Pedal\"" },
		{ "NoKeyName", R"({ "Type": "InputSession", "Keys": [{ "Time": 0, "Key": "", "Pressed": true }] })", "1:56: Keys[0].Key: unknown key \"None\"" },
		{ "AxisPressed", R"({ "Type": "InputSession", "Keys": [{ "Time": 0, "Key": "MotionController_Right_Thumbstick_Y", "Pressed": true }] })", "1:56: Keys[0].Key: MotionController_Right_Thumbstick_Y is an axis; axes take values in Axes" },
		{ "ButtonValue", R"({ "Type": "InputSession", "Axes": [{ "Time": 0, "Key": "MotionController_Right_Grip1", "Value": 1 }] })", "1:56: Axes[0].Key: MotionController_Right_Grip1 is a button; buttons are pressed and released in Keys" },
		{ "PressedKind", R"({ "Type": "InputSession", "Keys": [{ "Time": 0, "Key": "MotionController_Left_Grip1", "Pressed": 1 }] })", "1:98: Keys[0].Pressed: expected a boolean, found a number" },
		{ "NoValue", R"({ "Type": "InputSession", "Axes": [{ "Time": 0, "Key": "MotionController_Left_Thumbstick_X" }] })", "1:36: Axes[0]: missing key \"Value\"" },
		{ "EventKey", R"({ "Type": "InputSession", "Keys": [{ "Time": 0, "Key": "MotionController_Left_Grip1", "Value": 1 }] })", "1:87: unknown key \"Value\" in a key event (keys: Time, Key, Pressed)" },
	});
}

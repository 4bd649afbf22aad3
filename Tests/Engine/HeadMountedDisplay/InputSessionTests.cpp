/*
 * Checks which recorded input sessions are refused, and how the key and axis entries of an
 * accepted one reach the pawn. Play() validates a session and reports the first problem by list,
 * index and field. While a session plays, each world tick is 1/90 s, and an entry takes effect at
 * the first frame whose time reaches it. Mappings are set up before the world is built, so that
 * the pawn's bindings receive the recorded keys.
 */
#include "Components/InputComponent.h"
#include "HMDTestTypes.h"
#include "InputSessionPlayer.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace
{
	FTestWorldOptions PawnWorld()
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AHMDTestGameMode::StaticClass();
		return Options;
	}
}

TEST(InputSessionTests, ASessionThatCannotBePlayedIsRefusedNamingTheEntry)
{
	struct FCase
	{
		// Break spoils one thing in a session that is otherwise valid, and Expected is how the
		// error has to begin.
		std::function<void(FInputSession&)> Break;
		const char* Expected;
	};
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	// The indexes follow from the base session below. It has one entry each in Head, Right and
	// Keys, so an added entry there is number 1, while Axes starts empty and its first entry is
	// number 0. The base key is at 1 s and the right hand at 2 s, which makes the added times too
	// early.
	const FCase Cases[] = {
		{ [](FInputSession& S) { S.Keys.Add({ .Time = 0.5f, .Key = "MotionController_Left_Trigger" }); }, "Keys[1].Time: 0.5 is before the previous entry's 1" },
		{ [](FInputSession& S) { S.Keys[0].Key = "MotionController_Left_Pedal"; }, "Keys[0].Key: unknown key \"MotionController_Left_Pedal\"" },
		{ [](FInputSession& S) { S.Keys[0].Key = "MotionController_Left_Thumbstick_X"; }, "Keys[0].Key: MotionController_Left_Thumbstick_X is an axis" },
		{ [](FInputSession& S) { S.Axes.Add({ .Time = 0.f, .Key = "MotionController_Left_Grip1", .Value = 1.f }); }, "Axes[0].Key: MotionController_Left_Grip1 is a button" },
		{ [NaN](FInputSession& S) { S.Axes.Add({ .Time = 0.f, .Key = "MotionController_Left_Thumbstick_X", .Value = NaN }); }, "Axes[0].Value: not a finite number" },
		{ [](FInputSession& S) { S.Right.Add({ .Time = 0.f }); }, "Right[1].Time: 0 is before the previous entry's 2" },
		{ [NaN](FInputSession& S) { S.Head[0].Location.Y = NaN; }, "Head[0].Location: not finite numbers" },
		{ [](FInputSession& S) { S.Head[0].bTracked = false; }, "Head[0].Tracked: the head is always tracked" },
		{ [](FInputSession& S) { S.Headset.EyeHeight = -1.f; }, "Headset.EyeHeight" },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Expected);
		FInputSession Session;
		Session.Headset = { .bPresent = true, .bConnected = true };
		Session.Head.Add({ .Time = 0.f, .Location = FVector(0.f, 0.f, 170.f) });
		Session.Right.Add({ .Time = 2.f });
		Session.Keys.Add({ .Time = 1.f, .Key = "MotionController_Right_Trigger" });
		// Validate() returns an empty string for a playable session. Checking this first ties the
		// refusal to what Break changed.
		ASSERT_EQ(Session.Validate(), FString()) << "the unbroken session plays";
		Case.Break(Session);

		FString Error;
		EXPECT_FALSE(FInputSessionPlayer::Get().Play(Session, Error));
		// Comparing only the start lets a case name just the field, as the eye height case does.
		EXPECT_TRUE(Error.StartsWith(Case.Expected, ESearchCase::CaseSensitive)) << *Error;
		EXPECT_FALSE(FInputSessionPlayer::Get().IsPlaying());
	}
}

TEST(InputSessionTests, AButtonPressReachesThePawnAtTheFirstFrameWhoseTimeReachesIt)
{
	FScopedInputMappings Mappings({ { "Fire", "MotionController_Right_Trigger" } }, {});
	FInputSession Session;
	Session.Keys.Add({ .Time = 0.5f, .Key = "MotionController_Right_Trigger", .bPressed = true });
	Session.Keys.Add({ .Time = 1.f, .Key = "MotionController_Right_Trigger", .bPressed = false });
	FScopedInputSession Playing(Session);
	FTestWorld World(PawnWorld());
	const AHMDTestPawn* Pawn = World.GetPawn<AHMDTestPawn>();
	ASSERT_NE(Pawn, nullptr);

	// Frame 44 is at 0.489 s and frame 45 at 0.5 s, so the press arrives exactly one frame later.
	// The release at 1 s falls on frame 90.
	World.Tick(44);
	EXPECT_TRUE(Pawn->Calls.IsEmpty()) << "frame 44 is before 0.5 s";
	World.Tick(1);
	EXPECT_EQ(Pawn->Calls, TArray<FString>({ "FirePressed" }));
	World.Tick(45);
	// The button is down for 45 frames but gives one press and one release, not a call per frame.
	EXPECT_EQ(Pawn->Calls, TArray<FString>({ "FirePressed", "FireReleased" }));
}

TEST(InputSessionTests, AnAxisHoldsItsValueUntilTheNextEntryAndSumsItsKeys)
{
	// Move = stick Y + stick X x -0.5 + trigger (a button: 1 while down) x 2.
	FScopedInputMappings Mappings({}, {
		{ "Move", "MotionController_Left_Thumbstick_Y", 1.f },
		{ "Move", "MotionController_Left_Thumbstick_X", -0.5f },
		{ "Move", "MotionController_Left_Trigger", 2.f },
	});
	FInputSession Session;
	Session.Axes.Add({ .Time = 0.1f, .Key = "MotionController_Left_Thumbstick_Y", .Value = 0.8f });
	Session.Axes.Add({ .Time = 0.2f, .Key = "MotionController_Left_Thumbstick_X", .Value = 1.f });
	Session.Axes.Add({ .Time = 0.5f, .Key = "MotionController_Left_Thumbstick_Y", .Value = 0.f });
	Session.Keys.Add({ .Time = 0.3f, .Key = "MotionController_Left_Trigger", .bPressed = true });
	Session.Keys.Add({ .Time = 0.4f, .Key = "MotionController_Left_Trigger", .bPressed = false });
	FScopedInputSession Playing(Session);
	FTestWorld World(PawnWorld());
	const AHMDTestPawn* Pawn = World.GetPawn<AHMDTestPawn>();
	ASSERT_NE(Pawn, nullptr);

	// The frames lie between entries, so rounding at a boundary cannot matter. Frame 14 has stick
	// Y alone, 0.8; frame 23 adds stick X, 0.8 - 0.5 = 0.3; frame 32 adds the trigger, 2.3; frame
	// 41 is back at 0.3. By frame 50 stick Y is 0, leaving -0.5, which still holds at frame 90
	// with no later entry.
	const struct
	{
		int32 Frame;
		float Move;
	} Cases[] = { { 5, 0.f }, { 14, 0.8f }, { 23, 0.3f }, { 32, 2.3f }, { 41, 0.3f }, { 50, -0.5f }, { 90, -0.5f } };
	int32 Frame = 0;
	for (const auto& Case : Cases)
	{
		World.Tick(Case.Frame - Frame);
		Frame = Case.Frame;
		EXPECT_NEAR(Pawn->InputComponent->GetAxisValue("Move"), Case.Move, 1e-6f) << "frame " << Case.Frame;
	}
}

/*
 * Plays recorded headset and hand poses into a game world and checks what the engine, the camera
 * and the motion controllers make of them. A test that plays poses fills an FInputSession, keeps
 * it playing through an FScopedInputSession and then builds an FTestWorld, whose engine takes its
 * XR system from the player. The order matters, because the headset has to be known when the
 * engine starts. Ticking the world moves the session clock on by 1/90 s a frame. The results are
 * read through the function library, from the pawn's components or from the player singleton that
 * the tests share.
 */
#include "Camera/CameraComponent.h"
#include "Engine/Engine.h"
#include "Engine/GameEngine.h"
#include "GameFramework/PlayerController.h"
#include "HMDTestTypes.h"
#include "HeadMountedDisplayFunctionLibrary.h"
#include "IHeadMountedDisplay.h"
#include "IXRTrackingSystem.h"
#include "InputSessionPlayer.h"
#include "MotionControllerComponent.h"
#include "ScriptedXRSystem.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
	// The game mode supplies the AHMDTestPawn, with its camera and two hands, that the tests fetch
	// through GetPawn.
	FTestWorldOptions PawnWorld()
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AHMDTestGameMode::StaticClass();
		return Options;
	}

	// The eye height of 160 is what the eye origin takes off reported heights: a head recorded at
	// 170 reads as 10.
	FInputSessionHeadset Connected(EHMDDeviceType::Type DeviceType = EHMDDeviceType::DT_OculusRift)
	{
		return { .bPresent = true, .bConnected = true, .DeviceType = DeviceType, .EyeHeight = 160.f };
	}

	/** The head pose the game reads, in tracking space. */
	void ReadHead(FRotator& OutRotation, FVector& OutLocation)
	{
		UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(OutRotation, OutLocation);
	}
}

TEST(HeadsetTests, TheSessionsHeadsetDecidesTheXRSystemAndWhatItTracks)
{
	struct FCase
	{
		const char* Name;
		FInputSessionHeadset Headset;
		bool bExpectTracking;
	};
	// Presence and connection are separate: without presence there is no XR system at all, while a
	// headset that is present but not connected has a system and a device yet tracks nothing.
	const FCase Cases[] = {
		{ "no headset", {}, false },
		{ "present, not connected", { .bPresent = true, .bConnected = false }, false },
		{ "connected rift", Connected(EHMDDeviceType::DT_OculusRift), true },
		{ "connected steam", Connected(EHMDDeviceType::DT_SteamVR), true },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FInputSession Session;
		Session.Headset = Case.Headset;
		// Every case gets the same head pose, so a zero reading below comes from the state of the
		// headset and not from missing data.
		Session.Head.Add({ .Time = 0.f, .Location = FVector(10.f, 20.f, 170.f), .Rotation = FRotator(0.f, 30.f, 0.f) });
		FScopedInputSession Playing(Session);
		FTestWorld World(PawnWorld());
		World.Tick();

		IXRTrackingSystem* XRSystem = GEngine->XRSystem.get();
		ASSERT_EQ(XRSystem != nullptr, Case.Headset.bPresent);
		if (XRSystem)
		{
			ASSERT_NE(XRSystem->GetHMDDevice(), nullptr);
			EXPECT_EQ(XRSystem->GetHMDDevice()->IsHMDConnected(), Case.Headset.bConnected);
			EXPECT_EQ(XRSystem->GetHMDDevice()->GetHMDDeviceType(), Case.Headset.DeviceType);
		}
		FRotator Rotation;
		FVector Location;
		ReadHead(Rotation, Location);
		const AHMDTestPawn* Pawn = World.GetPawn<AHMDTestPawn>();
		ASSERT_NE(Pawn, nullptr);
		if (Case.bExpectTracking)
		{
			// The default origin is the eye: heights come 160 lower.
			EXPECT_TRUE(Location.Equals(FVector(10.f, 20.f, 10.f))) << *Location.ToString();
			EXPECT_TRUE(Rotation.Equals(FRotator(0.f, 30.f, 0.f), 1e-3f)) << *Rotation.ToString();
			EXPECT_TRUE(Pawn->Camera->RelativeLocation.Equals(FVector(10.f, 20.f, 10.f)));
			EXPECT_TRUE(Pawn->Camera->RelativeRotation.Equals(FRotator(0.f, 30.f, 0.f), 1e-3f));
		}
		else
		{
			EXPECT_EQ(Location, FVector::ZeroVector);
			EXPECT_EQ(Rotation, FRotator::ZeroRotator);
			EXPECT_EQ(Pawn->Camera->RelativeLocation, FVector(0.f, 0.f, 180.f)) << "the camera keeps its own transform";
		}
	}
}

TEST(HeadsetTests, TheTrackingOriginIsRecordedAndDecidesTheReportedHeight)
{
	FInputSession Session;
	Session.Headset = Connected();
	Session.Head.Add({ .Time = 0.f, .Location = FVector(0.f, 0.f, 170.f) });
	Session.Right.Add({ .Time = 0.f, .Location = FVector(20.f, 25.f, 110.f) });
	FScopedInputSession Playing(Session);
	FTestWorld World(PawnWorld());
	const AHMDTestPawn* Pawn = World.GetPawn<AHMDTestPawn>();
	ASSERT_NE(Pawn, nullptr);
	// Eye is in force before any call sets an origin.
	EXPECT_EQ(UHeadMountedDisplayFunctionLibrary::GetTrackingOrigin(), EHMDTrackingOrigin::Eye);

	UHeadMountedDisplayFunctionLibrary::SetTrackingOrigin(EHMDTrackingOrigin::Floor);
	// The new origin is checked after a frame, since the hand components take their poses while
	// the world ticks.
	World.Tick();
	FRotator Rotation;
	FVector Location;
	ReadHead(Rotation, Location);
	EXPECT_EQ(UHeadMountedDisplayFunctionLibrary::GetTrackingOrigin(), EHMDTrackingOrigin::Floor);
	EXPECT_FLOAT_EQ(Location.Z, 170.f);
	EXPECT_FLOAT_EQ(Pawn->RightHand->RelativeLocation.Z, 110.f);

	UHeadMountedDisplayFunctionLibrary::SetTrackingOrigin(EHMDTrackingOrigin::Eye);
	World.Tick();
	ReadHead(Rotation, Location);
	// The same recorded poses, now measured from the eye: 170 - 160 = 10 for the head and 110 -
	// 160 = -50 for the hand.
	EXPECT_FLOAT_EQ(Location.Z, 10.f);
	EXPECT_FLOAT_EQ(Pawn->RightHand->RelativeLocation.Z, -50.f) << "controllers are in the same tracking space";

	// The system logs the calls that set an origin, in order; reading the origin in between leaves
	// no entry.
	const TArray<EHMDTrackingOrigin::Type> Expected = { EHMDTrackingOrigin::Floor, EHMDTrackingOrigin::Eye };
	EXPECT_EQ(FInputSessionPlayer::Get().GetXRSystem()->GetTrackingOriginCalls(), Expected);
}

TEST(HeadsetTests, WithoutAHeadsetTheTrackingOriginCallsDoNothing)
{
	// The default session has no headset, so a session is playing and there is still no XR system.
	// The request for Floor is dropped and the origin stays at Eye.
	FScopedInputSession Playing(FInputSession{});
	FTestWorld World(PawnWorld());
	UHeadMountedDisplayFunctionLibrary::SetTrackingOrigin(EHMDTrackingOrigin::Floor);
	EXPECT_EQ(UHeadMountedDisplayFunctionLibrary::GetTrackingOrigin(), EHMDTrackingOrigin::Eye);
	EXPECT_EQ(FInputSessionPlayer::Get().GetXRSystem(), nullptr);
}

TEST(HeadsetTests, PoseTracksInterpolateBetweenKeysAndHoldTheirEnds)
{
	// Location linearly, rotation along the short way round: from yaw 170 to yaw -170 passes 180, not 0.
	FInputSession Session;
	Session.Headset = Connected();
	// At 90 frames a second the two keys fall on frames 45 and 135, so frame 90 is the midpoint:
	// half of 100 along X, and height 150.
	Session.Head.Add({ .Time = 0.5f, .Location = FVector(0.f, 0.f, 100.f), .Rotation = FRotator(0.f, 170.f, 0.f) });
	Session.Head.Add({ .Time = 1.5f, .Location = FVector(100.f, 0.f, 200.f), .Rotation = FRotator(0.f, -170.f, 0.f) });
	FScopedInputSession Playing(Session);
	FTestWorld World(PawnWorld());
	UHeadMountedDisplayFunctionLibrary::SetTrackingOrigin(EHMDTrackingOrigin::Floor);

	struct FCase
	{
		int32 Frame;
		FVector Location;
		float Yaw;
	};
	const FCase Cases[] = {
		{ 9, FVector(0.f, 0.f, 100.f), 170.f },   // before the first key: it holds
		{ 45, FVector(0.f, 0.f, 100.f), 170.f },  // at the first key
		{ 90, FVector(50.f, 0.f, 150.f), 180.f }, // halfway
		{ 180, FVector(100.f, 0.f, 200.f), -170.f }, // after the last key: it holds
	};
	int32 Frame = 0;
	for (const FCase& Case : Cases)
	{
		// Case.Frame counts from the start of the session, so just the difference is ticked: 9,
		// 36, 45 and 90 frames. The cases have to stay in ascending order.
		World.Tick(Case.Frame - Frame);
		Frame = Case.Frame;
		SCOPED_TRACE(Case.Frame);
		FRotator Rotation;
		FVector Location;
		ReadHead(Rotation, Location);
		EXPECT_TRUE(Location.Equals(Case.Location, 1e-2f)) << *Location.ToString();
		EXPECT_TRUE(Rotation.Equals(FRotator(0.f, Case.Yaw, 0.f), 1e-2f)) << *Rotation.ToString();
	}
}

TEST(HeadsetTests, ALockedCameraTakesTheHeadPoseBeforeTheTicksOfItsFrame)
{
	// The head moves 1 cm along X per frame.
	FInputSession Session;
	Session.Headset = Connected();
	Session.Head.Add({ .Time = 0.f, .Location = FVector(0.f, 0.f, 100.f) });
	Session.Head.Add({ .Time = 1.f, .Location = FVector(90.f, 0.f, 100.f) });
	// The unlocked run is the control: with the same head movement its camera has to stay at X 0.
	for (const bool bLocked : { true, false })
	{
		SCOPED_TRACE(bLocked ? "locked" : "not locked");
		FScopedInputSession Playing(Session);
		FTestWorld World(PawnWorld());
		AHMDTestPawn* Pawn = World.GetPawn<AHMDTestPawn>();
		ASSERT_NE(Pawn, nullptr);
		Pawn->Camera->bLockToHmd = bLocked;
		World.Tick(3);
		ASSERT_EQ(Pawn->CameraSeenInTick.Num(), 3);
		for (int32 Frame = 1; Frame <= 3; ++Frame)
		{
			// CameraSeenInTick holds what the pawn saw during its own tick. If the pose were
			// applied after the ticks, frame 1 would see 0 instead of 1 and each later frame would
			// lag by one.
			EXPECT_NEAR(Pawn->CameraSeenInTick[Frame - 1].X, bLocked ? static_cast<float>(Frame) : 0.f, 1e-3f) << "frame " << Frame;
		}
	}
}

TEST(HeadsetTests, MotionControllersFollowTheirHandAndKeepTheLastPoseWhileUntracked)
{
	FInputSession Session;
	Session.Headset = Connected();
	Session.Right.Add({ .Time = 0.f, .Location = FVector(10.f, 20.f, 30.f), .Rotation = FRotator(0.f, 45.f, 0.f) });
	// The 999s mark a pose that must never show up, because the hand is untracked from this key
	// until the next.
	Session.Right.Add({ .Time = 0.5f, .Location = FVector(999.f, 999.f, 999.f), .bTracked = false });
	Session.Right.Add({ .Time = 1.f, .Location = FVector(40.f, 50.f, 60.f) });
	Session.Left.Add({ .Time = 0.f, .Location = FVector(1.f, 2.f, 3.f) });
	FScopedInputSession Playing(Session);
	FTestWorld World(PawnWorld());
	UHeadMountedDisplayFunctionLibrary::SetTrackingOrigin(EHMDTrackingOrigin::Floor);
	const AHMDTestPawn* Pawn = World.GetPawn<AHMDTestPawn>();
	ASSERT_NE(Pawn, nullptr);
	// Only Left and Right are ever tracked: the left component follows another controller.
	Pawn->LeftHand->Hand = EControllerHand::Pad;

	// A quarter second is halfway to the untracked key. Blending toward it would put X at 504.5,
	// so the exact 10 shows that the tracked key is held.
	World.TickSeconds(0.25f);
	EXPECT_TRUE(Pawn->RightHand->IsTracked());
	EXPECT_EQ(Pawn->RightHand->RelativeLocation, FVector(10.f, 20.f, 30.f)) << "no blend toward an untracked key";
	EXPECT_TRUE(Pawn->RightHand->RelativeRotation.Equals(FRotator(0.f, 45.f, 0.f), 1e-3f));
	EXPECT_FALSE(Pawn->LeftHand->IsTracked());
	// The session does have a left-hand track, but this component now follows Pad, so it is never
	// posed and keeps its zero location.
	EXPECT_EQ(Pawn->LeftHand->RelativeLocation, FVector::ZeroVector);

	// The clock is now at 0.75 s, between the untracked key and the tracked one at 1 s; the hand
	// neither moves early toward the latter nor falls back to zero.
	World.TickSeconds(0.5f);
	EXPECT_FALSE(Pawn->RightHand->IsTracked());
	EXPECT_EQ(Pawn->RightHand->RelativeLocation, FVector(10.f, 20.f, 30.f)) << "an untracked hand keeps its last pose";

	World.TickSeconds(0.25f);
	EXPECT_TRUE(Pawn->RightHand->IsTracked());
	EXPECT_EQ(Pawn->RightHand->RelativeLocation, FVector(40.f, 50.f, 60.f));
}

TEST(HeadsetTests, ANewEngineStartsTheSessionOverAndALevelChangeDoesNot)
{
	FInputSession Session;
	Session.Headset = Connected();
	FScopedInputSession Playing(Session);
	// The scoped session stays alive across both runs while each run builds a new engine. If the
	// clock were not started over, the second run would read 1.5 after its first 45 frames instead
	// of 0.5.
	for (int32 Run = 0; Run < 2; ++Run)
	{
		SCOPED_TRACE(Run);
		FTestWorld World(PawnWorld());
		EXPECT_EQ(GEngine->XRSystem.get(), FInputSessionPlayer::Get().GetXRSystem()) << "each engine gets the headset";
		World.Tick(45);
		EXPECT_NEAR(FInputSessionPlayer::Get().GetSessionTime(), 0.5, 1e-6);

		FString Error;
		// LoadMap replaces the world inside the same engine, so the clock goes on from 0.5 to 1.0.
		ASSERT_TRUE(World.GetEngine()->LoadMap(FString(), Error)) << *Error;
		World.Tick(45);
		EXPECT_NEAR(FInputSessionPlayer::Get().GetSessionTime(), 1.0, 1e-6) << "the clock runs on through the level change";
	}
}

TEST(HeadsetTests, LevelChangesWithoutASessionKeepOnlyTheLiveMotionControllersRegistered)
{
	// No session poses the controllers, so nothing else drops those of the worlds torn down.
	FTestWorld World(PawnWorld());
	ASSERT_NE(World.GetPawn<AHMDTestPawn>(), nullptr);
	// The count with one live pawn is the baseline. If the hands of replaced pawns stayed
	// registered, the three changes would give 4, 6 and 8.
	const int32 PerLevel = FInputSessionPlayer::Get().GetNumMotionControllerEntries();
	EXPECT_EQ(PerLevel, 2) << "the pawn's two hands";
	for (int32 Change = 1; Change <= 3; ++Change)
	{
		SCOPED_TRACE(Change);
		FString Error;
		ASSERT_TRUE(World.GetEngine()->LoadMap(FString(), Error)) << *Error;
		World.Tick();
		EXPECT_EQ(FInputSessionPlayer::Get().GetNumMotionControllerEntries(), PerLevel);
	}
}

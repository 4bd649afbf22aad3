/*
 * Plays one input session into the running engine, using real time. Play validates and copies the
 * session, builds the pose tracks, installs a scripted headset and hooks the input phase of the
 * game world; a world created later takes the hook over. Each input phase then advances the
 * session time, poses the headset, cameras and motion controllers, and finally sends the keys and
 * axis values that have come due. Tracks and event lists are read through cursors that only move
 * forward, so going back needs Restart.
 */
#include "InputSessionPlayer.h"

#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "Engine/Engine.h"
#include "Engine/GameEngine.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "IXRTrackingSystem.h"
#include "Math/UnrealMathUtility.h"
#include "MotionControllerComponent.h"
#include "ScriptedXRSystem.h"

#include <memory>

FInputSessionPlayer& FInputSessionPlayer::Get()
{
	static FInputSessionPlayer Player;
	return Player;
}

// Playing

bool FInputSessionPlayer::Play(const FInputSession& InSession, FString& OutError)
{
	// Stopping comes before validation, so a session that is refused still ends the one that was
	// playing.
	Stop();
	OutError = InSession.Validate();
	if (!OutError.IsEmpty())
	{
		return false;
	}
	Session = InSession;
	HeadTrack.Build(Session.Head);
	LeftTrack.Build(Session.Left);
	RightTrack.Build(Session.Right);
	// Subscribed once and kept across Stop; OnWorldCreated ignores new worlds while nothing is
	// playing.
	if (!WorldCreatedHandle.IsValid())
	{
		WorldCreatedHandle = FWorldDelegates::OnPostWorldCreation.AddRaw(this, &FInputSessionPlayer::OnWorldCreated);
	}
	bPlaying = true;
	Restart();
	// A world the engine already plays is played from now on, though it began play without the headset.
	if (const UGameEngine* GameEngine = Cast<UGameEngine>(GEngine))
	{
		if (UWorld* World = GameEngine->GetGameWorld())
		{
			PlayWorld(World);
		}
	}
	return true;
}

void FInputSessionPlayer::Stop()
{
	bPlaying = false;
	// The engine's tracking system is cleared only if it is still the one installed here; one that
	// something else has put in its place stays.
	if (UEngine* Current = Engine.Get(); Current && XRSystem && Current->XRSystem == XRSystem)
	{
		Current->XRSystem.reset();
	}
	XRSystem.reset();
	Engine.Reset();
	PlayWorld(nullptr);
}

// Rewinds the clock, events and tracks together and replaces the headset, but leaves the world
// hook alone; that is PlayWorld's job.
void FInputSessionPlayer::Restart()
{
	SessionTime = 0.0;
	NextKey = 0;
	NextAxis = 0;
	HeadTrack.Cursor = INDEX_NONE;
	LeftTrack.Cursor = INDEX_NONE;
	RightTrack.Cursor = INDEX_NONE;
	if (UEngine* Previous = Engine.Get(); Previous && XRSystem && Previous->XRSystem == XRSystem)
	{
		Previous->XRSystem.reset();
	}
	Engine = GEngine;
	XRSystem = Session.Headset.bPresent ? std::make_shared<FScriptedXRSystem>(Session.Headset) : nullptr;
	if (GEngine && XRSystem)
	{
		GEngine->XRSystem = XRSystem;
	}
}

void FInputSessionPlayer::OnWorldCreated(UWorld* World)
{
	if (!bPlaying)
	{
		return;
	}
	// A new engine starts the session again from time zero with a fresh headset. A new world in
	// the same engine carries on at the current session time.
	if (GEngine != Engine.Get())
	{
		Restart();
	}
	PlayWorld(World);
}

void FInputSessionPlayer::PlayWorld(UWorld* World)
{
	// The hook is taken off only a world that still exists and is not being torn down. An
	// InputPhaseHook of 0 means there is none to remove.
	if (UWorld* Previous = PlayedWorld.Get(); Previous && InputPhaseHook != 0 && !Previous->IsTearingDown())
	{
		Previous->RemovePhaseHook(InputPhaseHook);
	}
	InputPhaseHook = 0;
	PlayedWorld = World;
	if (World)
	{
		// Step compares the captured world with PlayedWorld before using it, so a hook left on an
		// earlier world does nothing.
		InputPhaseHook = World->AddPhaseHook(EWorldPhase::Input, [this, World](float RealDeltaSeconds) { Step(World, RealDeltaSeconds); });
	}
}

// The input phase

void FInputSessionPlayer::Step(UWorld* World, float RealDeltaSeconds)
{
	if (!bPlaying || World != PlayedWorld.Get())
	{
		return;
	}
	// Time advances before anything is applied. With frames of 0.2 seconds, an entry at 0.5
	// applies in the third frame, at 0.6. Poses go first, so handlers of the keys see this frame's
	// poses.
	SessionTime += RealDeltaSeconds;
	ApplyPoses(World);
	ApplyKeysAndAxes(World);
}

void FInputSessionPlayer::ApplyPoses(UWorld* World)
{
	if (FScriptedXRSystem* Headset = XRSystem.get())
	{
		bool bTracked = true;
		FQuat Rotation;
		FVector Location;
		if (HeadTrack.Evaluate(SessionTime, bTracked, Rotation, Location))
		{
			Headset->SetHeadPose(Rotation, Location);
		}
		// Evaluate returns false for an empty track and leaves its outputs alone, so bTracked
		// counts only together with its result.
		const bool bLeft = LeftTrack.Evaluate(SessionTime, bTracked, Rotation, Location);
		Headset->SetControllerPose(EControllerHand::Left, bLeft && bTracked, Rotation, Location);
		const bool bRight = RightTrack.Evaluate(SessionTime, bTracked, Rotation, Location);
		Headset->SetControllerPose(EControllerHand::Right, bRight && bTracked, Rotation, Location);
	}

	// Cameras locked to the headset: each player's view camera.
	IXRTrackingSystem* Tracking = GEngine ? GEngine->XRSystem.get() : nullptr;
	// The pose is read back from the engine's tracking system, not taken from HeadTrack, so the
	// cameras follow the tracking origin in use.
	FQuat HeadOrientation;
	FVector HeadPosition;
	if (Tracking && Tracking->IsHeadTrackingAllowed() && Tracking->GetCurrentPose(IXRTrackingSystem::HMDDeviceId, HeadOrientation, HeadPosition))
	{
		const FRotator HeadRotation = HeadOrientation.Rotator();
		for (int32 Index = 0; Index < World->PlayerControllers.Num(); ++Index)
		{
			const APlayerController* Player = World->PlayerControllers[Index];
			UCameraComponent* Camera = IsValid(Player) && Player->PlayerCameraManager ? Player->PlayerCameraManager->GetViewTargetCamera() : nullptr;
			// An unchanged pose is not set again, so a still head does not move the camera.
			if (Camera && Camera->bLockToHmd && (Camera->RelativeLocation != HeadPosition || Camera->RelativeRotation != HeadRotation))
			{
				Camera->SetRelativeLocationAndRotation(HeadPosition, HeadRotation);
			}
		}
	}

	// Motion controllers, in registration order; handlers of the moves may register or unregister others.
	bPosingMotionControllers = true;
	// The count is read again on each pass, so a controller registered by a handler is appended
	// and posed in this same walk. Indices stay valid because entries are not removed until the
	// walk ends.
	for (int32 Index = 0; Index < MotionControllers.Num(); ++Index)
	{
		UMotionControllerComponent* Controller = MotionControllers[Index].Get();
		if (!Controller)
		{
			bMotionControllersNeedCompaction = true;
			continue;
		}
		if (Controller->GetWorld() == World && Controller->IsRegistered())
		{
			Controller->PollControllerState();
		}
	}
	// The flag must be lowered first, or the compaction below would do nothing.
	bPosingMotionControllers = false;
	CompactMotionControllers();
}

void FInputSessionPlayer::ApplyKeysAndAxes(UWorld* World)
{
	// Entries due with no player to take them are spent all the same.
	APlayerController* Player = World->GetFirstPlayerController();
	// NextKey never goes back, so an entry is sent once. With keys at 0.1, 0.3 and 0.9, a frame
	// that reaches 0.5 sends two and leaves NextKey at 2.
	for (; NextKey < Session.Keys.Num() && static_cast<double>(Session.Keys[NextKey].Time) <= SessionTime; ++NextKey)
	{
		const FInputSessionKeyEvent& Entry = Session.Keys[NextKey];
		if (Player)
		{
			Player->InputKey(Entry.Key, Entry.bPressed ? IE_Pressed : IE_Released, 1.f, true);
		}
	}
	// Axes follow all due keys whatever their times: if one frame reaches both, a key at 0.4 is
	// sent before an axis value at 0.3.
	for (; NextAxis < Session.Axes.Num() && static_cast<double>(Session.Axes[NextAxis].Time) <= SessionTime; ++NextAxis)
	{
		const FInputSessionAxisEvent& Entry = Session.Axes[NextAxis];
		if (Player)
		{
			Player->InputAxis(Entry.Key, Entry.Value, 0.f, 1, true);
		}
	}
}

// Motion controllers

void FInputSessionPlayer::RegisterMotionController(UMotionControllerComponent* Component)
{
	// A torn-down world frees its controllers without unregistering them; their entries go here, or with no session
	// posing them the list would grow with every level loaded.
	bMotionControllersNeedCompaction = true;
	CompactMotionControllers();
	for (const TWeakObjectPtr<UMotionControllerComponent>& Entry : MotionControllers)
	{
		// Registering twice keeps one entry, so the component is polled once per frame.
		if (Entry.Get() == Component)
		{
			return;
		}
	}
	MotionControllers.Add(TWeakObjectPtr<UMotionControllerComponent>(Component));
}

void FInputSessionPlayer::UnregisterMotionController(UMotionControllerComponent* Component)
{
	// Only emptied here, compacted later: the input phase may be walking the list.
	for (TWeakObjectPtr<UMotionControllerComponent>& Entry : MotionControllers)
	{
		// Passing true also finds a component that is already pending kill, which a plain Get
		// would report as null.
		if (Entry.Get(true) == Component)
		{
			Entry.Reset();
			bMotionControllersNeedCompaction = true;
		}
	}
}

void FInputSessionPlayer::CompactMotionControllers()
{
	// Not while the input phase walks the list.
	if (bMotionControllersNeedCompaction && !bPosingMotionControllers)
	{
		MotionControllers.RemoveAll([](const TWeakObjectPtr<UMotionControllerComponent>& Entry) { return !Entry.IsValid(); });
		bMotionControllersNeedCompaction = false;
	}
}

// Tracks

void FInputSessionPlayer::FTrack::Build(const TArray<FInputSessionPose>& Poses)
{
	Keys.Reset();
	for (const FInputSessionPose& Pose : Poses)
	{
		FTrackKey& Key = Keys.Emplace_GetRef();
		Key.Time = Pose.Time;
		Key.Location = Pose.Location;
		// Converted once here, since Evaluate interpolates rotations as quaternions.
		Key.Rotation = Pose.Rotation.Quaternion();
		Key.bTracked = Pose.bTracked;
	}
	Cursor = INDEX_NONE;
}

bool FInputSessionPlayer::FTrack::Evaluate(double Time, bool& bOutTracked, FQuat& OutRotation, FVector& OutLocation)
{
	if (Keys.Num() == 0)
	{
		return false;
	}
	// The cursor stops at the last key whose time has been reached, or stays at -1 before the
	// first. It does not move back, so Time must not decrease between calls unless the cursor is
	// reset.
	while (Cursor + 1 < Keys.Num() && Keys[Cursor + 1].Time <= Time)
	{
		++Cursor;
	}
	// Before the first key the first holds; after the last, the last.
	const FTrackKey& Key = Keys[FMath::Max(Cursor, 0)];
	bOutTracked = Key.bTracked;
	OutRotation = Key.Rotation;
	OutLocation = Key.Location;
	// Only two tracked neighbours are interpolated. Next to an untracked key the current key's
	// pose is held until the next key's time.
	if (Cursor >= 0 && Cursor + 1 < Keys.Num() && Key.bTracked && Keys[Cursor + 1].bTracked)
	{
		const FTrackKey& Next = Keys[Cursor + 1];
		// The loop above has passed every key up to Time, so Next.Time is greater and the divisor
		// is positive even where keys share a time. With keys at 1 and 3, Time 1.5 gives 0.25, and
		// X going from 10 to 30 is 15.
		const float Alpha = static_cast<float>((Time - Key.Time) / (Next.Time - Key.Time));
		OutLocation = FMath::Lerp(Key.Location, Next.Location, Alpha);
		OutRotation = FQuat::Slerp(Key.Rotation, Next.Rotation, Alpha);
	}
	return true;
}

// Scoped playing

FScopedInputSession::FScopedInputSession(const FInputSession& Session)
{
	FString Error;
	// Play is called outside checkf because builds without checks do not evaluate the checked
	// expression.
	const bool bPlaying = FInputSessionPlayer::Get().Play(Session, Error);
	checkf(bPlaying, "the input session cannot be played: %s", *Error);
}

FScopedInputSession::~FScopedInputSession()
{
	// This stops whatever is playing: when scopes are nested, the end of the inner one leaves
	// nothing playing for the outer.
	FInputSessionPlayer::Get().Stop();
}

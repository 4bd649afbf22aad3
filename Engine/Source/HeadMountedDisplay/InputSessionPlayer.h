#pragma once

// FInputSessionPlayer: plays the run's input session. While a session plays, the engine's current world and every
// world created later are played in their input phase, on real time: the session clock advances by the frame's real delta; then the head pose (cameras
// locked to the headset take it), the controller poses (motion controllers take theirs) and the key and axis
// entries due by then, which go to the first player controller's input. The session's headset, if it has one,
// becomes the engine's XRSystem when the first world of that engine is created (or at once if it already exists);
// a new engine starts the session over. One world is played at a time: the most recently created one.
//
// A test plays a session around a fixture world:
//     FScopedInputSession Playing(Session);
//     FTestWorld World;
//     World.TickSeconds(1.f);

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "InputSession.h"
#include "Templates/UnrealTemplate.h"
#include "UObject/WeakObjectPtr.h"

class FScriptedXRSystem;
class UEngine;
class UMotionControllerComponent;
class UWorld;

class HEADMOUNTEDDISPLAY_API FInputSessionPlayer
{
public:
	static FInputSessionPlayer& Get();

	/** Starts playing a session from its beginning; false, playing nothing, with the session's problem when it is
	 *  not playable. */
	bool Play(const FInputSession& Session, FString& OutError);
	/** Stops playing: the headset leaves the engine, and worlds get no more input from the session. */
	void Stop();
	bool IsPlaying() const { return bPlaying; }
	/** Real seconds played so far. */
	double GetSessionTime() const { return SessionTime; }
	/** The session's headset (what GEngine->XRSystem holds while it plays), or null when the session has none. */
	FScriptedXRSystem* GetXRSystem() const { return XRSystem.get(); }

	// Internal, for motion controller components
	/** Registered components are posed in the input phase of their world, in registration order. */
	void RegisterMotionController(UMotionControllerComponent* Component);
	void UnregisterMotionController(UMotionControllerComponent* Component);
	/** The registrations held: those of freed controllers go at the next registration or input phase. */
	int32 GetNumMotionControllerEntries() const { return MotionControllers.Num(); }

private:
	FInputSessionPlayer() = default;

	/** A pose track with its rotations as quaternions and a cursor that follows the session clock. */
	struct FTrack
	{
		struct FTrackKey
		{
			double Time = 0.0;
			FVector Location = FVector::ZeroVector;
			FQuat Rotation = FQuat::Identity;
			bool bTracked = true;
		};
		TArray<FTrackKey> Keys;
		/** The last key reached (INDEX_NONE before the first). */
		int32 Cursor = INDEX_NONE;

		void Build(const TArray<FInputSessionPose>& Poses);
		/** The pose at the time (which never goes back): false without keys. */
		bool Evaluate(double Time, bool& bOutTracked, FQuat& OutRotation, FVector& OutLocation);
	};

	/** Starts the session over on the current engine: the clock, the cursors and a fresh headset. */
	void Restart();
	void OnWorldCreated(UWorld* World);
	/** Makes a world the one played (null for none), moving the input-phase hook there. */
	void PlayWorld(UWorld* World);
	/** One input phase of the played world. */
	void Step(UWorld* World, float RealDeltaSeconds);
	void ApplyPoses(UWorld* World);
	void ApplyKeysAndAxes(UWorld* World);
	/** Drops the entries of unregistered and freed motion controllers. */
	void CompactMotionControllers();

	FInputSession Session;
	bool bPlaying = false;
	double SessionTime = 0.0;
	FTrack HeadTrack;
	FTrack LeftTrack;
	FTrack RightTrack;
	int32 NextKey = 0;
	int32 NextAxis = 0;
	TSharedPtr<FScriptedXRSystem> XRSystem;
	/** The engine the session plays on; another one starts it over. */
	TWeakObjectPtr<UEngine> Engine;
	TWeakObjectPtr<UWorld> PlayedWorld;
	int32 InputPhaseHook = 0;
	FDelegateHandle WorldCreatedHandle;
	TArray<TWeakObjectPtr<UMotionControllerComponent>> MotionControllers;
	bool bMotionControllersNeedCompaction = false;
	bool bPosingMotionControllers = false;
};

/** Plays a session while it lives (tests, a program's run); a session that cannot be played fails a check. */
class HEADMOUNTEDDISPLAY_API FScopedInputSession
{
public:
	explicit FScopedInputSession(const FInputSession& Session);
	~FScopedInputSession();
	FScopedInputSession(const FScopedInputSession&) = delete;
	FScopedInputSession& operator=(const FScopedInputSession&) = delete;
};

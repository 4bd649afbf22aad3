#pragma once

// FRunTimeline: the run's events as lines on standard output, stamped with game time and frame: levels loaded,
// actors spawned and destroyed, level changes, sounds started and ended, effects started and finished, what the game
// reports of its play; before them the run's settings and input session, after them the run's summary.
// The summary's end-state lines come from UWorld::OnDescribeState.

#include "Containers/UnrealString.h"
#include "Delegates/Delegate.h"

class AActor;
class UWorld;
struct FAudioRecord;
struct FParticleRecord;
struct FInputSession;
struct FRunnerOptions;

class FRunTimeline
{
public:
	/** Listens for new worlds from now on, so that what a world's begin play tells is not lost. */
	explicit FRunTimeline(int32 InFps);
	~FRunTimeline();
	FRunTimeline(const FRunTimeline&) = delete;
	FRunTimeline& operator=(const FRunTimeline&) = delete;

	/** The run's settings, before the first frame. */
	void Header(const FString& MapPath, const FString& InputPath, const FRunnerOptions& Options);
	/** The input session the run plays: its headset and what it holds. */
	void Input(const FString& InputPath, const FInputSession& Session);
	/** Follows the world being played; a new world (first load or level change) is announced. */
	void Observe(UWorld* World, int32 Frame);
	/** One line at the current time. */
	void Event(const UWorld* World, const FString& Text);
	/** Totals of the run, the end state the game describes, and the hash of the final world. */
	void Summary(const UWorld& World, int32 Frames, const FString& Hash);
	/** Stops listening to the world. */
	void Detach();

private:
	/** A world is made: what its game reports before the timeline follows it (its begin play) waits for its
	 *  announcement. */
	void OnWorldCreated(UWorld* World);
	/** Stops holding back a created world's lines. */
	void ForgetCreated();
	void OnSpawned(AActor* Actor);
	void OnDestroyed(AActor* Actor);
	void OnSound(const FAudioRecord& Record);
	void OnEffect(const FParticleRecord& Record);

	int32 Fps;
	int32 CurrentFrame = 0;
	UWorld* Watched = nullptr;
	int32 TeardownHook = 0;
	FDelegateHandle CreationHandle;
	/** The world made last and not yet followed, the lines its game reported so far, and the hooks that gather them. */
	UWorld* Created = nullptr;
	TArray<FString> CreatedLines;
	FDelegateHandle CreatedGameplayHandle;
	int32 CreatedTeardownHook = 0;
	FDelegateHandle SpawnedHandle;
	FDelegateHandle DestroyedHandle;
	FDelegateHandle GameplayHandle;
	FDelegateHandle SoundHandle;
	FDelegateHandle EffectHandle;
	int32 LevelsLoaded = 0;
	int32 Spawned = 0;
	int32 Destroyed = 0;
	int32 SoundsStarted = 0;
	int32 SoundsEnded = 0;
	int32 EffectsStarted = 0;
	int32 EffectsFinished = 0;
};

/*
 * Prints a run's events as text lines while following one world at a time. OnWorldCreated attaches
 * to the newest world early and buffers its gameplay lines. Observe, given the current world each
 * frame, moves the subscriptions to a new one, prints its actors, the buffered lines and the
 * sounds and effects already recorded; after that the handlers print events as they happen. They
 * also raise the counters that Summary prints at the end. Both world pointers are raw, so teardown
 * hooks clear them when a world goes.
 */
#include "RunTimeline.h"

#include "AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Particles/ParticleRecorder.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "Sound/SoundBase.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "InputSession.h"
#include "RunnerOptions.h"
#include "UObject/Class.h"
#include "UObject/Enum.h"

#include <algorithm>
#include <cstdio>

namespace
{
	/** The actor a component belongs to, by name; the component's recorded path once it is gone. */
	template <typename ComponentType>
	FString OwnerName(const TWeakObjectPtr<ComponentType>& Component, const FString& RecordedName)
	{
		// A live component without an owner also falls back to the recorded name.
		const ComponentType* Live = Component.Get();
		const AActor* Owner = Live ? Live->GetOwner() : nullptr;
		return Owner ? Owner->GetName() : RecordedName;
	}

	template <typename AssetType>
	FString AssetName(const TWeakObjectPtr<AssetType>& Asset)
	{
		const AssetType* Live = Asset.Get();
		return Live ? Live->GetName() : FString(TEXT("(none)"));
	}

	const TCHAR* FinishText(EAudioFinishReason Reason)
	{
		switch (Reason)
		{
		case EAudioFinishReason::Ended: return TEXT("ends");
		case EAudioFinishReason::Stopped: return TEXT("is stopped");
		case EAudioFinishReason::FadedOut: return TEXT("fades out");
		default: return TEXT("ends");
		}
	}

	/** The time of a list's last entry; its entries never go back in time. */
	template <typename EntryType>
	float LastTime(const TArray<EntryType>& Entries)
	{
		// An empty list counts as 0, so it cannot raise the maximum that Input takes over the
		// session's lists.
		return Entries.Num() > 0 ? Entries.Last().Time : 0.f;
	}
}

FRunTimeline::FRunTimeline(int32 InFps)
	: Fps(InFps)
{
	CreationHandle = FWorldDelegates::OnPostWorldCreation.AddRaw(this, &FRunTimeline::OnWorldCreated);
}

FRunTimeline::~FRunTimeline()
{
	// In a run the world outlives this object, which is destroyed before the engine shuts down, so
	// the bindings that hold this pointer have to be removed here.
	FWorldDelegates::OnPostWorldCreation.Remove(CreationHandle);
	ForgetCreated();
	Detach();
}

void FRunTimeline::OnWorldCreated(UWorld* World)
{
	// Only the newest world is buffered: if another is created before the last one was observed,
	// the earlier one's lines are dropped.
	ForgetCreated();
	if (!World)
	{
		return;
	}
	Created = World;
	// Lines are held back because printing them now would put them ahead of the level's own
	// "playing" line, which Observe writes.
	CreatedGameplayHandle = World->OnGameplayEvent.AddLambda([this](const FString& Text) { CreatedLines.Add(Text); });
	CreatedTeardownHook = World->AddPhaseHook(EWorldPhase::Teardown, [this](float) {
		// Freed before it was followed: its lines go with it.
		Created = nullptr;
		// With the pointer cleared as well, a later ForgetCreated will not try to unhook from a
		// world that is gone.
		CreatedLines.Reset();
	});
}

void FRunTimeline::ForgetCreated()
{
	if (Created)
	{
		Created->OnGameplayEvent.Remove(CreatedGameplayHandle);
		Created->RemovePhaseHook(CreatedTeardownHook);
	}
	Created = nullptr;
	CreatedLines.Reset();
}

void FRunTimeline::Header(const FString& MapPath, const FString& InputPath, const FRunnerOptions& Options)
{
	std::printf("run: map %s, input %s, %d frames at %d fps, seed %u\n", *MapPath, InputPath.IsEmpty() ? "none" : *InputPath,
		Options.Frames, Options.Fps, Options.Seed);
}

void FRunTimeline::Input(const FString& InputPath, const FInputSession& Session)
{
	const FInputSessionHeadset& Headset = Session.Headset;
	const FString HeadsetText = !Headset.bPresent ? FString(TEXT("no headset"))
		: FString::Printf(TEXT("headset %s, %s, eyes at %g cm"), *StaticEnum<EHMDDeviceType::Type>()->GetNameStringByValue(Headset.DeviceType),
			Headset.bConnected ? TEXT("connected") : TEXT("not connected"), Headset.EyeHeight);
	// The length is the time of the latest entry in any list: head poses up to 2 s and a last key
	// at 3.5 s give 3.500 s.
	const float Length = std::max({ LastTime(Session.Head), LastTime(Session.Left), LastTime(Session.Right), LastTime(Session.Keys), LastTime(Session.Axes) });
	std::printf("input: %s, %.3f s: %s; poses head %d, left %d, right %d; %d key events, %d axis events\n", *InputPath, Length, *HeadsetText,
		Session.Head.Num(), Session.Left.Num(), Session.Right.Num(), Session.Keys.Num(), Session.Axes.Num());
}

void FRunTimeline::Observe(UWorld* World, int32 Frame)
{
	// Set before the early return, so that events raised by the tick that follows carry this
	// frame's number even when the world is unchanged.
	CurrentFrame = Frame;
	// Teardown sets Watched to null, so a new world that happens to reuse a freed one's address is
	// still noticed here.
	if (World == Watched)
	{
		return;
	}
	Detach();
	Watched = World;
	if (!World)
	{
		return;
	}
	++LevelsLoaded;
	int32 Count = 0;
	for (const AActor* Actor : World->GetActorList())
	{
		// Null entries in the actor list do not count: five entries with two null are told as 3
		// actors.
		Count += Actor ? 1 : 0;
	}
	Event(World, FString::Printf(TEXT("level %s playing with %d actors"), *World->GetMapName(), Count));
	for (const AActor* Actor : World->GetActorList())
	{
		if (Actor)
		{
			Event(World, FString::Printf(TEXT("  %s (%s)%s"), *Actor->GetName(), *Actor->GetClass()->GetPathName(), Actor->IsHidden() ? TEXT(" hidden") : TEXT("")));
		}
	}
	// What the game told while the level began play, at the level's start.
	if (World == Created)
	{
		// The lines are moved out first because ForgetCreated empties the buffer. It also removes
		// the buffering handler, which would otherwise go on collecting lines that the handler
		// bound below prints.
		const TArray<FString> Early = std::move(CreatedLines);
		ForgetCreated();
		for (const FString& Line : Early)
		{
			Event(World, Line);
		}
	}
	// Bound after the listing, so the actors the level started with are not counted as spawned.
	SpawnedHandle = World->OnActorSpawned.AddRaw(this, &FRunTimeline::OnSpawned);
	DestroyedHandle = World->OnActorDestroyed.AddRaw(this, &FRunTimeline::OnDestroyed);
	GameplayHandle = World->OnGameplayEvent.AddLambda([this](const FString& Text) { Event(Watched, Text); });
	// What the level's start already played is told first.
	if (FAudioDevice* Audio = World->GetAudioDevice())
	{
		for (const FAudioRecord& Record : Audio->GetRecorder().GetRecords())
		{
			OnSound(Record);
		}
		// Bound after the replay above, so a record made before this point is reported once, not
		// twice.
		SoundHandle = Audio->GetRecorder().OnRecord.AddRaw(this, &FRunTimeline::OnSound);
	}
	if (FParticleRecorder* Effects = World->GetParticleRecorder())
	{
		for (const FParticleRecord& Record : Effects->GetRecords())
		{
			OnEffect(Record);
		}
		EffectHandle = Effects->OnRecord.AddRaw(this, &FRunTimeline::OnEffect);
	}
	// The world frees itself at teardown: forget it then.
	TeardownHook = World->AddPhaseHook(EWorldPhase::Teardown, [this](float) { Watched = nullptr; });
}

void FRunTimeline::Event(const UWorld* World, const FString& Text)
{
	// The stamp is the world's own clock, while the frame number runs over the whole run. At 1.5 s
	// in frame 90 a line starts with "[    1.500s f    90]".
	const double Time = World ? World->GetTimeSeconds() : 0.0;
	std::printf("[%9.3fs f%6d] %s\n", Time, CurrentFrame, *Text);
}

void FRunTimeline::OnSpawned(AActor* Actor)
{
	++Spawned;
	Event(Watched, FString::Printf(TEXT("spawned %s (%s)"), *Actor->GetName(), *Actor->GetClass()->GetPathName()));
}

void FRunTimeline::OnDestroyed(AActor* Actor)
{
	++Destroyed;
	Event(Watched, FString::Printf(TEXT("destroyed %s"), *Actor->GetName()));
}

void FRunTimeline::OnSound(const FAudioRecord& Record)
{
	if (Record.Kind == EAudioRecordKind::Play || Record.Kind == EAudioRecordKind::FadeIn)
	{
		// A request marked as ignored is neither counted nor printed, so the started total covers
		// only sounds that were not ignored.
		if (!Record.bIgnored)
		{
			++SoundsStarted;
			Event(Watched, FString::Printf(TEXT("sound %s plays on %s"), *AssetName(Record.Sound), *OwnerName(Record.Component, Record.ComponentName)));
		}
	}
	else if (Record.Kind == EAudioRecordKind::Finished)
	{
		++SoundsEnded;
		Event(Watched, FString::Printf(TEXT("sound %s on %s %s after %.3f s"), *AssetName(Record.Sound), *OwnerName(Record.Component, Record.ComponentName),
			FinishText(Record.Reason), Record.PlaybackTime));
	}
}

void FRunTimeline::OnEffect(const FParticleRecord& Record)
{
	if (Record.Kind == EParticleRecordKind::Activated)
	{
		++EffectsStarted;
		Event(Watched, FString::Printf(TEXT("effect %s starts on %s"), *AssetName(Record.Template), *OwnerName(Record.Component, Record.ComponentName)));
	}
	else if (Record.Kind == EParticleRecordKind::Finished)
	{
		++EffectsFinished;
		Event(Watched, FString::Printf(TEXT("effect %s on %s finishes"), *AssetName(Record.Template), *OwnerName(Record.Component, Record.ComponentName)));
	}
}

void FRunTimeline::Summary(const UWorld& World, int32 Frames, const FString& Hash)
{
	int32 Live = 0;
	for (const AActor* Actor : World.GetActorList())
	{
		// Actors already marked for destruction may still be in the list, but they are not live.
		Live += (Actor && !Actor->IsPendingKillPending()) ? 1 : 0;
	}
	std::printf("summary: %d frames at %d fps, %.3f s of game time, level %s, %d levels loaded, %d actors live, %d spawned, %d destroyed\n",
		Frames, Fps, World.GetTimeSeconds(), *World.GetMapName(), LevelsLoaded, Live, Spawned, Destroyed);
	std::printf("sounds: %d started, %d ended; effects: %d started, %d finished\n", SoundsStarted, SoundsEnded, EffectsStarted, EffectsFinished);
	// The end state, as the game tells it.
	TArray<FString> State;
	// Handlers append their lines to the shared array, which is printed in the order they were
	// added.
	World.OnDescribeState.Broadcast(State);
	for (const FString& Line : State)
	{
		std::printf("%s\n", *Line);
	}
	std::printf("hash: %s\n", *Hash);
}

void FRunTimeline::Detach()
{
	// After a teardown Watched is already null, so nothing is removed from a freed world.
	// Otherwise the handles belong to this world and must be removed before Observe overwrites
	// them with those of the next.
	if (Watched)
	{
		Watched->OnActorSpawned.Remove(SpawnedHandle);
		Watched->OnActorDestroyed.Remove(DestroyedHandle);
		Watched->OnGameplayEvent.Remove(GameplayHandle);
		if (FAudioDevice* Audio = Watched->GetAudioDevice())
		{
			Audio->GetRecorder().OnRecord.Remove(SoundHandle);
		}
		if (FParticleRecorder* Effects = Watched->GetParticleRecorder())
		{
			Effects->OnRecord.Remove(EffectHandle);
		}
		Watched->RemovePhaseHook(TeardownHook);
	}
	Watched = nullptr;
}

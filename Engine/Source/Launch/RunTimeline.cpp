#include "RunTimeline.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "RunnerOptions.h"
#include "UObject/Class.h"

#include <cstdio>

void FRunTimeline::Header(const FString& MapPath, const FString& InputPath, const FRunnerOptions& Options)
{
	// Input sessions are read once their player exists; until then a run has no input.
	std::printf("run: map %s, input %s, %d frames at %d fps, seed %u\n", *MapPath,
		InputPath.IsEmpty() ? "none" : *(InputPath + TEXT(" (not played yet)")), Options.Frames, Options.Fps, Options.Seed);
}

void FRunTimeline::Observe(UWorld* World, int32 Frame)
{
	CurrentFrame = Frame;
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
	SpawnedHandle = World->OnActorSpawned.AddRaw(this, &FRunTimeline::OnSpawned);
	DestroyedHandle = World->OnActorDestroyed.AddRaw(this, &FRunTimeline::OnDestroyed);
	// The world frees itself at teardown: forget it then.
	World->AddPhaseHook(EWorldPhase::Teardown, [this](float) { Watched = nullptr; });
}

void FRunTimeline::Event(const UWorld* World, const FString& Text)
{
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

void FRunTimeline::Summary(const UWorld& World, int32 Frames, const FString& Hash)
{
	int32 Live = 0;
	for (const AActor* Actor : World.GetActorList())
	{
		Live += (Actor && !Actor->IsPendingKillPending()) ? 1 : 0;
	}
	std::printf("summary: %d frames at %d fps, %.3f s of game time, level %s, %d levels loaded, %d actors live, %d spawned, %d destroyed\n",
		Frames, Fps, World.GetTimeSeconds(), *World.GetMapName(), LevelsLoaded, Live, Spawned, Destroyed);
	std::printf("hash: %s\n", *Hash);
}

void FRunTimeline::Detach()
{
	if (Watched)
	{
		Watched->OnActorSpawned.Remove(SpawnedHandle);
		Watched->OnActorDestroyed.Remove(DestroyedHandle);
	}
	Watched = nullptr;
}

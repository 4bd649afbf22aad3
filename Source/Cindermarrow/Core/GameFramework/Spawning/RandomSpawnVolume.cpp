/*
 * Tops up a box with actors picked at random from a drop table. The looping timer armed by
 * StartSpawning calls DoSpawn, which reads the live count from the spawner component, limits its
 * rolls by it and hands each pick back to that component to place. No state of a running program
 * is kept here besides the timer handle.
 */
#include "Core/GameFramework/Spawning/RandomSpawnVolume.h"

#include "Components/BoxComponent.h"
#include "Components/SceneComponent.h"
#include "Core/GameFramework/Spawning/SpawnRandom.h"
#include "Core/GameFramework/Spawning/SpawnerComponent.h"
#include "Core/Pool/SpawnerRef.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "TimerManager.h"

ARandomSpawnVolume::ARandomSpawnVolume()
{
	USceneComponent* Root = CreateDefaultSubobject<USceneComponent>(TEXT("Spawn Point"));
	RootComponent = Root;
	SpawnBoxVolume = CreateDefaultSubobject<UBoxComponent>(TEXT("Spawn Volume"));
	SpawnBoxVolume->SetupAttachment(Root);
	SpawnBoxVolume->SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName);
	SpawnBoxVolume->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	SpawnerComponent = CreateDefaultSubobject<USpawnerComponent>(TEXT("SpawnerComponent"));
	SpawnerComponent->SetupAttachment(Root);
	RandomDrop.NumberItemsDrop = 1;
}

void ARandomSpawnVolume::StartSpawning()
{
	// The first delay of -1 tells the timer manager to use the period for the first call as well.
	GetWorldTimerManager().SetTimer(SpawnTimerHandle, this, &ARandomSpawnVolume::DoSpawn, TimeBetweenSpawns, true, -1.f);
	UWorld* World = GetWorld();
	if (World && World->OnGameplayEvent.IsBound())
	{
		World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("%s starts: up to %d every %g s"), *GetName(), MaxNumOfSpawnedActors, TimeBetweenSpawns));
	}
}

void ARandomSpawnVolume::StopSpawning()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(SpawnTimerHandle);
	}
	// The handle is reset even when there is no world whose timer could be cleared.
	SpawnTimerHandle.Invalidate();
}

void ARandomSpawnVolume::DoSpawn()
{
	if (!SpawnerComponent)
	{
		return;
	}
	// Counted once before the rolls, so one call never goes above the cap.
	const int32 Live = SpawnerComponent->GetActorsInSceneByInstruction(-1);
	// With a cap of 3, 2 live actors and 5 rolls asked for, this gives 1; at or above the cap it
	// is 0 or less and the loop does not run.
	const int32 Rolls = FMath::Min(RandomDrop.NumberItemsDrop, MaxNumOfSpawnedActors - Live);
	for (int32 Roll = 0; Roll < Rolls; ++Roll)
	{
		const TSubclassOf<AActor> Picked = RandomDrop.Roll();
		if (!Picked)
		{
			// An empty roll still uses up one of the allowed rolls, so a call may bring in fewer
			// actors than the cap leaves room for.
			continue;
		}
		const FVector Offset = SpawnRandom::PointInBox(SpawnBoxVolume);
		// The index -1 is the key under which the live count above is read, so the two must match.
		// The zero direction cancels both lift and clearance, leaving the offset alone to move the
		// actor.
		SpawnerComponent->SpawnActor(Picked, FSpawnerRef(this, -1), FVector::ZeroVector, Offset);
	}
}

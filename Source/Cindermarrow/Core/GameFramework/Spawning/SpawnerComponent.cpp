/*
 * Brings pooled actors into the level for the owning spawner and tracks how many are still out.
 * SpawnActor raises the count of the reference's instruction and NotifySpawnedActorReturned lowers
 * it. Once NotifyDoneSpawning has set the done flag, each return also checks whether all counts
 * are down to zero, and the all-destroyed event follows from that.
 */
#include "Core/GameFramework/Spawning/SpawnerComponent.h"

#include "Components/CapsuleComponent.h"
#include "Core/Audio/AudioManager.h"
#include "Core/GameFramework/ParticleManager.h"
#include "Core/GameFramework/Spawning/Spawner.h"
#include "Core/Pool/PoolManager.h"
#include "Core/Pool/SpawnerRef.h"
#include "Particles/ParticleSystem.h"
#include "Sound/SoundWave.h"

namespace
{
	/** Clearance along the spawn direction, in engine units. */
	constexpr float SpawnClearance = 10.f;
}

USpawnerComponent::USpawnerComponent()
{
	PrimaryComponentTick.bCanEverTick = false;
}

AActor* USpawnerComponent::SpawnActor(TSubclassOf<AActor> ActorClass, const FSpawnerRef& Ref, const FVector& Direction, const FVector& Offset)
{
	APoolManager* Pools = APoolManager::Instance;
	if (!Pools)
	{
		return nullptr;
	}
	AActor* Actor = Pools->GetActorFromPool(ActorClass, Ref);
	if (!Actor)
	{
		return nullptr;
	}

	// Counted before it is placed.
	ActorsInSceneByInstruction.FindOrAdd(Ref.InstructionIdx) += 1;

	// Lifted by its half height along the direction, plus the clearance.
	float Lift = 0.f;
	// A capsule root gives its half height directly; other actors are measured by the bounds of
	// their colliding components.
	if (const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(Actor->GetRootComponent()))
	{
		Lift = Capsule->GetScaledCapsuleHalfHeight();
	}
	else
	{
		FVector Origin;
		FVector Extent;
		Actor->GetActorBounds(true, Origin, Extent);
		Lift = 0.5f * Extent.Z;
	}
	// With direction (0, 0, 1) and a capsule half height of 88, the actor goes 98 units above the
	// component, plus the offset. A zero direction leaves the offset alone.
	const FVector Location = GetComponentLocation() + Direction * Lift + Direction * SpawnClearance + Offset;
	const FRotator Rotation = GetComponentRotation();
	Actor->SetActorLocationAndRotation(Location, Rotation, false, nullptr, ETeleportType::None);

	if (SpawnParticleEffect)
	{
		const USceneComponent* Root = Actor->GetRootComponent();
		AParticleManager::SpawnParticle(this, SpawnParticleEffect, Root ? Root->GetComponentLocation() : FVector::ZeroVector, Rotation, Actor, NAME_None, false);
	}
	AAudioManager::PlaySound(SpawnEnemySoundWave, this);
	if (ASpawner* Spawner = Cast<ASpawner>(GetOwner()))
	{
		// Listeners run before the caller gets the actor back and may stop or change the spawner's
		// program, so callers must check their state again after this call.
		Spawner->OnActorSpawned.Broadcast(Actor);
	}
	return Actor;
}

int32 USpawnerComponent::GetActorsInSceneByInstruction(int32 InstructionIdx) const
{
	const int32* Count = ActorsInSceneByInstruction.Find(InstructionIdx);
	return Count ? *Count : 0;
}

void USpawnerComponent::NotifyDoneSpawning()
{
	bDoneSpawning = true;
	if (ASpawner* Spawner = Cast<ASpawner>(GetOwner()))
	{
		Spawner->OnDoneSpawning.Broadcast();
	}
	// Needed here because the last actor may have come back before the program finished, in which
	// case no later return would trigger the check.
	CheckAllSpawnedActorsDestroyed();
}

void USpawnerComponent::NotifySpawnedActorReturned(int32 InstructionIdx)
{
	int32* Count = ActorsInSceneByInstruction.Find(InstructionIdx);
	if (Count && *Count > 0)
	{
		--*Count;
	}
	// Until the program has finished, counts of zero may only mean a pause between two actors, so
	// nothing is checked.
	if (bDoneSpawning)
	{
		CheckAllSpawnedActorsDestroyed();
	}
}

void USpawnerComponent::CheckAllSpawnedActorsDestroyed()
{
	// Entries stay in the map after dropping to 0, so the values are tested, not whether the map
	// is empty. An empty map passes.
	for (const TPair<int32, int32>& Entry : ActorsInSceneByInstruction)
	{
		if (Entry.Value > 0)
		{
			return;
		}
	}
	// Set before the broadcast, because a listening spawner list reads this flag while handling
	// the event.
	bAllSpawnedActorsDestroyed = true;
	if (ASpawner* Spawner = Cast<ASpawner>(GetOwner()))
	{
		Spawner->OnAllSpawnedActorsDestroyed.Broadcast();
		Spawner->OnAllSpawnedActorsDestroyed.Clear();
	}
}

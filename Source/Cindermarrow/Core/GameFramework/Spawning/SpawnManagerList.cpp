/*
 * Joins several spawners into one group by listening to their events and reading the flags on
 * their components. Each report from a member triggers a fresh walk over the whole list, so no
 * count of finished members is kept that could drift. The group's own event goes out when that
 * walk finds no member still lacking the flag.
 */
#include "Core/GameFramework/Spawning/SpawnManagerList.h"

#include "Core/GameFramework/Spawning/Spawner.h"
#include "Core/GameFramework/Spawning/SpawnerComponent.h"
#include "Engine/World.h"

namespace
{
	/** Whether every member's spawner component has the flag set; members without one count as set. A destroyed
	 *  member still answers through its component until it is gone, so its drops keep counting. */
	bool AllMembersHave(const TArray<ASpawner*>& Spawners, bool USpawnerComponent::*Flag)
	{
		for (const ASpawner* Spawner : Spawners)
		{
			// Null members are skipped here as well, so a gap in the list cannot hold the group's
			// events back.
			const USpawnerComponent* Component = Spawner ? Spawner->SpawnerComponent : nullptr;
			if (Component && !(Component->*Flag))
			{
				return false;
			}
		}
		return true;
	}

	/** The members to start or stop: present and not destroyed. */
	bool IsLiveMember(const ASpawner* Spawner)
	{
		return IsValid(Spawner) && !Spawner->IsPendingKillPending();
	}
}

ASpawnManagerList::ASpawnManagerList()
{
	PrimaryActorTick.bCanEverTick = false;
}

void ASpawnManagerList::BeginPlay()
{
	Super::BeginPlay();
	for (ASpawner* Spawner : Spawners)
	{
		if (!Spawner)
		{
			continue;
		}
		Spawner->OnDoneSpawning.AddDynamic(this, &ASpawnManagerList::CheckDoneSpawning);
		// The member's component clears this event after raising it, so this binding hears one
		// report, while the done binding above stays.
		Spawner->OnAllSpawnedActorsDestroyed.AddDynamic(this, &ASpawnManagerList::CheckAllSpawnedActorsDestroyed);
	}
}

bool ASpawnManagerList::AllSpawnedActorsDestroyed()
{
	return AllMembersHave(Spawners, &USpawnerComponent::bAllSpawnedActorsDestroyed);
}

bool ASpawnManagerList::DoneSpawning()
{
	return AllMembersHave(Spawners, &USpawnerComponent::bDoneSpawning);
}

void ASpawnManagerList::StartAllSpawnersInList() const
{
	ReportEvent(FString::Printf(TEXT("starts %d spawners"), Spawners.Num()));
	for (ASpawner* Spawner : Spawners)
	{
		if (IsLiveMember(Spawner))
		{
			Spawner->StartSpawning();
		}
	}
}

void ASpawnManagerList::StopAllSpawnersInList() const
{
	for (ASpawner* Spawner : Spawners)
	{
		if (IsLiveMember(Spawner))
		{
			Spawner->StopSpawning();
		}
	}
}

void ASpawnManagerList::CheckAllSpawnedActorsDestroyed()
{
	// The reporting member's component sets its flag before it broadcasts, so the last member to
	// report already counts in this test.
	if (AllSpawnedActorsDestroyed())
	{
		ReportEvent(TEXT("all spawned actors destroyed"));
		OnAllSpawnedActorsDestroyed.Broadcast();
		// Clearing follows the broadcast, so a listener bound during it is removed too and has to
		// bind again afterwards.
		OnAllSpawnedActorsDestroyed.Clear();
	}
}

void ASpawnManagerList::CheckDoneSpawning()
{
	// The members' done flags stay set, so a later done report from a member passes this test
	// again and reaches listeners bound since.
	if (DoneSpawning())
	{
		OnDoneSpawning.Broadcast();
		OnDoneSpawning.Clear();
	}
}

void ASpawnManagerList::ReportEvent(const FString& What) const
{
	UWorld* World = GetWorld();
	if (World && World->OnGameplayEvent.IsBound())
	{
		World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("%s: %s"), *GetName(), *What));
	}
}

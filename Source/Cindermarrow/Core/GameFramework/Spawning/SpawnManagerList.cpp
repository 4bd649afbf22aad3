#include "Core/GameFramework/Spawning/SpawnManagerList.h"

#include "Core/GameFramework/Spawning/Spawner.h"
#include "Core/GameFramework/Spawning/SpawnerComponent.h"

namespace
{
	/** Whether every member's spawner component has the flag set; members without one count as set. A destroyed
	 *  member still answers through its component until it is gone, so its drops keep counting. */
	bool AllMembersHave(const TArray<ASpawner*>& Spawners, bool USpawnerComponent::*Flag)
	{
		for (const ASpawner* Spawner : Spawners)
		{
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
	if (AllSpawnedActorsDestroyed())
	{
		OnAllSpawnedActorsDestroyed.Broadcast();
		OnAllSpawnedActorsDestroyed.Clear();
	}
}

void ASpawnManagerList::CheckDoneSpawning()
{
	if (DoneSpawning())
	{
		OnDoneSpawning.Broadcast();
		OnDoneSpawning.Clear();
	}
}

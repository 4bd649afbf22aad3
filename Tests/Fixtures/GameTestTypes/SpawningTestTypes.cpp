/*
 * Binds a listener to spawners and lists, whose events then land in its arrays and counters. Both
 * overloads share the done and destroyed handlers, so those counts add up over everything listened
 * to.
 */
#include "SpawningTestTypes.h"

#include "Core/GameFramework/Spawning/SpawnManagerList.h"
#include "Engine/World.h"

void ASpawningTestListener::Listen(ASpawner* Spawner)
{
	Spawner->OnActorSpawned.AddDynamic(this, &ASpawningTestListener::HandleSpawned);
	Spawner->OnDoneSpawning.AddDynamic(this, &ASpawningTestListener::HandleDone);
	Spawner->OnAllSpawnedActorsDestroyed.AddDynamic(this, &ASpawningTestListener::HandleAllDestroyed);
}

void ASpawningTestListener::Listen(ASpawnManagerList* List)
{
	List->OnDoneSpawning.AddDynamic(this, &ASpawningTestListener::HandleDone);
	List->OnAllSpawnedActorsDestroyed.AddDynamic(this, &ASpawningTestListener::HandleAllDestroyed);
}

void ASpawningTestListener::HandleSpawned(AActor* SpawnedActor)
{
	Spawned.Add(SpawnedActor);
	// Added together with the actor, so the same index in both arrays describes one spawn.
	SpawnTimes.Add(static_cast<double>(GetWorld()->GetTimeSeconds()));
	// The hook is optional, and calling an empty TFunction is an error.
	if (OnSpawnedHook)
	{
		OnSpawnedHook(SpawnedActor);
	}
}

ASpawningTestOverlapSpawnPoint::ASpawningTestOverlapSpawnPoint()
{
	Overlap = CreateDefaultSubobject<USphereComponent>(TEXT("Overlap"));
	Overlap->SetupAttachment(RootComponent);
}

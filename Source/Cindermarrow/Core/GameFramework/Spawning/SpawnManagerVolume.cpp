/*
 * Gathers spawn points through one overlap query at begin play and passes start and stop calls on
 * to them. Spawn points that arrive later are not added.
 */
#include "Core/GameFramework/Spawning/SpawnManagerVolume.h"

#include "Core/GameFramework/Spawning/SpawnPoint.h"

ASpawnManagerVolume::ASpawnManagerVolume()
{
	PrimaryActorTick.bCanEverTick = false;
}

void ASpawnManagerVolume::BeginPlay()
{
	Super::BeginPlay();
	TArray<AActor*> Overlapping;
	GetOverlappingActors(Overlapping, ASpawnPoint::StaticClass());
	for (AActor* Actor : Overlapping)
	{
		if (ASpawnPoint* SpawnPoint = Cast<ASpawnPoint>(Actor))
		{
			Spawners.Add(SpawnPoint);
		}
	}
	// Must come after the query above, which depends on the volume's collision being on.
	SetActorEnableCollision(false);
}

void ASpawnManagerVolume::StartAllSpawnersInVolume() const
{
	for (ASpawner* Spawner : Spawners)
	{
		if (Spawner)
		{
			Spawner->StartSpawning();
		}
	}
}

void ASpawnManagerVolume::StopAllSpawnersInVolume() const
{
	for (ASpawner* Spawner : Spawners)
	{
		if (Spawner)
		{
			Spawner->StopSpawning();
		}
	}
}

/*
 * Gives spawners a common base whose start and stop do nothing until overridden.
 */
#include "Core/GameFramework/Spawning/Spawner.h"

#include "Core/GameFramework/Spawning/SpawnerComponent.h"

ASpawner::ASpawner()
{
	PrimaryActorTick.bCanEverTick = false;
}

void ASpawner::StartSpawning()
{
}

void ASpawner::StopSpawning()
{
}

/*
 * Picks a class by comparing one draw with running upper bounds: with bounds 0.2 and 0.5, a draw
 * of 0.3 takes the second entry.
 */
#include "Core/GameFramework/Spawning/RandomDrop.h"

#include "Core/GameFramework/Spawning/SpawnRandom.h"
#include "GameFramework/Actor.h"

TSubclassOf<AActor> FRandomDrop::Roll() const
{
	const float Draw = SpawnRandom::UnitDraw();
	for (const TPair<TSubclassOf<AActor>, FDropChance>& Entry : PosibleItems)
	{
		if (Entry.Value.AccumSpawnChance > Draw)
		{
			return Entry.Key;
		}
	}
	return nullptr;
}

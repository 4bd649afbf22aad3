#pragma once

// Names and values shared across the module, each built once on first use and kept for the whole program.

#include "CoreMinimal.h"
#include "Core/Pool/SpawnerRef.h"

namespace CindermarrowConstants
{
	/** Blackboard key of the enemy's target, the player pawn. */
	CINDERMARROW_API const FName& PlayerKeyName();
	/** Blackboard key that mirrors the enemy's state. */
	CINDERMARROW_API const FName& EnemyStateKeyName();
	/** Blackboard key of the bait an enemy goes for. */
	CINDERMARROW_API const FName& BaitTargetKeyName();
	/** Name of the root mesh subobject of pickups. */
	CINDERMARROW_API const FName& RootMeshComponentName();
	/** The reference passed with every pool request that comes from no spawner. */
	CINDERMARROW_API const FSpawnerRef& EmptySpawnerRef();
}

#pragma once

#include "GameFramework/GameModeBase.h"
#include "Delegates/DelegateCombinations.h"
#include "CindermarrowGameModeBase.generated.h"

/** Raised once when the player dies; its bindings are cleared after the broadcast. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(PlayerDeath);
/** Raised each time an enemy is killed. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(AddEnemyCount);

/** The rules of a level: spawns the level services, counts kills and announces the player's death. */
UCLASS()
class CINDERMARROW_API ACindermarrowGameModeBase : public AGameModeBase
{
	GENERATED_BODY()

public:
	/** Sets the class defaults; touches no world, service or asset. */
	ACindermarrowGameModeBase();
};

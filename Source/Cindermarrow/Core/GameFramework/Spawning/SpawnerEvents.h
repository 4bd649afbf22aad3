#pragma once

// Events shared by spawners and spawner lists.

#include "CoreMinimal.h"
#include "Delegates/DelegateCombinations.h"

/** Raised when a spawner, or every member of a spawner list, has finished spawning. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(DoneSpawningEvent);
/** Raised once every actor that a spawner or spawner list brought in has gone; bindings are cleared after it. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(AllSpawnedActorsDestroyedEvent);

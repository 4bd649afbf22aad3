#include "Core/GameFramework/Spawning/SpawnPoint.h"

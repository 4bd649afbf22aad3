#include "Core/GameFramework/Spawning/SpawnManagerList.h"

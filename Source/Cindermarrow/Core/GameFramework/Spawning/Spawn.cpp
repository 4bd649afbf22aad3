#include "Core/GameFramework/Spawning/Spawn.h"

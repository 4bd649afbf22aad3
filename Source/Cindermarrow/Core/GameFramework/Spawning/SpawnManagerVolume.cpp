#include "Core/GameFramework/Spawning/SpawnManagerVolume.h"

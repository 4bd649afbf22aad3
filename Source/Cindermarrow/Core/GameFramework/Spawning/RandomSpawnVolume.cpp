#include "Core/GameFramework/Spawning/RandomSpawnVolume.h"

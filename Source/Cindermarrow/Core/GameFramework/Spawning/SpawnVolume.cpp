#include "Core/GameFramework/Spawning/SpawnVolume.h"

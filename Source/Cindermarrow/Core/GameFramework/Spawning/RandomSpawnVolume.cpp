#include "Core/GameFramework/Spawning/RandomSpawnVolume.h"

ARandomSpawnVolume::ARandomSpawnVolume()
{
}

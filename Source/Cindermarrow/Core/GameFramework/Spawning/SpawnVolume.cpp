#include "Core/GameFramework/Spawning/SpawnVolume.h"

ASpawnVolume::ASpawnVolume()
{
}

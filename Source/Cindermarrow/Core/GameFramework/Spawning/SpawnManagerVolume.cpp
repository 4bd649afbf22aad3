#include "Core/GameFramework/Spawning/SpawnManagerVolume.h"

ASpawnManagerVolume::ASpawnManagerVolume()
{
}

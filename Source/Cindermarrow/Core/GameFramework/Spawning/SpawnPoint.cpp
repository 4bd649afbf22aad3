#include "Core/GameFramework/Spawning/SpawnPoint.h"

ASpawnPoint::ASpawnPoint()
{
}

#include "Core/GameFramework/Spawning/SpawnArea.h"

ASpawnArea::ASpawnArea()
{
}

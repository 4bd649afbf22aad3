#include "Core/GameFramework/Spawning/SpawnManagerList.h"

ASpawnManagerList::ASpawnManagerList()
{
}

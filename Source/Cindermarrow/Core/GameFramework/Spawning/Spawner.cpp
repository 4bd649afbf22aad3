#include "Core/GameFramework/Spawning/Spawner.h"

ASpawner::ASpawner()
{
}

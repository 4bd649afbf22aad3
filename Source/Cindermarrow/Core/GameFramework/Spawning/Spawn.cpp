#include "Core/GameFramework/Spawning/Spawn.h"

ASpawn::ASpawn()
{
}

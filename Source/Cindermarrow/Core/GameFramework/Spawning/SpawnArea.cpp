#include "Core/GameFramework/Spawning/SpawnArea.h"

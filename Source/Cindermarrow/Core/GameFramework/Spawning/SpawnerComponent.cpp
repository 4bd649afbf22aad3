#include "Core/GameFramework/Spawning/SpawnerComponent.h"

USpawnerComponent::USpawnerComponent()
{
}

#include "Core/Characters/BasicEnemy.h"

ABasicEnemy::ABasicEnemy()
{
}

void ABasicEnemy::Enable()
{
}

void ABasicEnemy::Disable()
{
}

bool ABasicEnemy::IsEnabled()
{
	return GetController() != nullptr;
}

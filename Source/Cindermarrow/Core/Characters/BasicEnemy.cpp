#include "Core/Characters/BasicEnemy.h"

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

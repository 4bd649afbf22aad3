#include "Core/Characters/BasicEnemy.h"

ABasicEnemy::ABasicEnemy()
{
}

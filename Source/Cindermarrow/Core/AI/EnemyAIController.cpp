#include "Core/AI/EnemyAIController.h"

AEnemyAIController::AEnemyAIController()
{
}

#include "Core/AI/EnemyAIController.h"

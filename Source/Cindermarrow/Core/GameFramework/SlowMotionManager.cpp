#include "Core/GameFramework/SlowMotionManager.h"

ASlowMotionManager::ASlowMotionManager()
{
}

#include "Core/GameFramework/SlowMotionManager.h"

#include "Core/GameFramework/SlowMotionActorEnabler.h"

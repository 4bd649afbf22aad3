#include "Core/GameFramework/SlowMotionActorEnabler.h"

ASlowMotionActorEnabler::ASlowMotionActorEnabler()
{
}

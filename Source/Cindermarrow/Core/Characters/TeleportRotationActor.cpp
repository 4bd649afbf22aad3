#include "Core/Characters/TeleportRotationActor.h"

ATeleportRotationActor::ATeleportRotationActor()
{
}

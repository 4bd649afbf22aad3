#include "Core/Characters/TeleportRotationActor.h"

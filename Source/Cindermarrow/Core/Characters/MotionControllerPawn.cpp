#include "Core/Characters/MotionControllerPawn.h"

#include "Core/Characters/MotionControllerPawn.h"

AMotionControllerPawn::AMotionControllerPawn()
{
}

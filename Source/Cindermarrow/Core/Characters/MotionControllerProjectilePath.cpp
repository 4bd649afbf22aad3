#include "Core/Characters/MotionControllerProjectilePath.h"

AMotionControllerProjectilePath::AMotionControllerProjectilePath()
{
}

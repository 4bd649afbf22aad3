#include "Core/Characters/MotionControllerProjectilePath.h"

#include "Core/Characters/UserMotionController.h"

AUserMotionController::AUserMotionController()
{
}

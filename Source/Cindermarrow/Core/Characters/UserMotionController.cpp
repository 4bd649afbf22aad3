#include "Core/Characters/UserMotionController.h"

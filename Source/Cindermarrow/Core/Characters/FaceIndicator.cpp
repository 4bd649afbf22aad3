#include "Core/Characters/FaceIndicator.h"

#include "Core/Characters/ButterflyFaceIndicator.h"

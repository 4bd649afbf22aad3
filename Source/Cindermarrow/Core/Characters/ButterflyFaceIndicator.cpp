#include "Core/Characters/ButterflyFaceIndicator.h"

AButterflyFaceIndicator::AButterflyFaceIndicator()
{
}

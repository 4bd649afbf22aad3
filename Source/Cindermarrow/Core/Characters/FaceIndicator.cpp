#include "Core/Characters/FaceIndicator.h"

AFaceIndicator::AFaceIndicator()
{
}

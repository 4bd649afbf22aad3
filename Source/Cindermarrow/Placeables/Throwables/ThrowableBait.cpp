#include "Placeables/Throwables/ThrowableBait.h"

AThrowableBait::AThrowableBait()
{
}

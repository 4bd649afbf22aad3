#include "Placeables/Throwables/ThrowableSkull.h"

AThrowableSkull::AThrowableSkull()
{
}

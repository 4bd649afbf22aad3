#include "Placeables/Throwables/ThrowableStun.h"

AThrowableStun::AThrowableStun()
{
}

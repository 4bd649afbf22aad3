#include "Placeables/Throwables/ThrowableObject.h"

AThrowableObject::AThrowableObject()
{
}

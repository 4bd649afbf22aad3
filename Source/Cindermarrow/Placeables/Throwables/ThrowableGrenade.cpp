#include "Placeables/Throwables/ThrowableGrenade.h"

AThrowableGrenade::AThrowableGrenade()
{
}

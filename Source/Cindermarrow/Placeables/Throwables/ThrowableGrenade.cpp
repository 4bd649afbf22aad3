#include "Placeables/Throwables/ThrowableGrenade.h"

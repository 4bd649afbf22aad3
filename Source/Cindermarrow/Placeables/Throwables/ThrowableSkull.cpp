#include "Placeables/Throwables/ThrowableSkull.h"

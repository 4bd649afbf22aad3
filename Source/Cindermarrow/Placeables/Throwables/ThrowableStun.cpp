#include "Placeables/Throwables/ThrowableStun.h"

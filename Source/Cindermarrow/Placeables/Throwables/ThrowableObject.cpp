#include "Placeables/Throwables/ThrowableObject.h"

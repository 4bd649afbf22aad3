#include "Placeables/Throwables/ThrowableBait.h"

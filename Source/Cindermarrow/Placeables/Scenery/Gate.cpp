#include "Placeables/Scenery/Gate.h"

#include "Placeables/Scenery/FocusActor.h"

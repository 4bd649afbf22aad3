#include "Placeables/Scenery/ObjectiveMarker.h"

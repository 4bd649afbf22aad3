#include "Placeables/Scenery/ObjectiveMarkerManager.h"

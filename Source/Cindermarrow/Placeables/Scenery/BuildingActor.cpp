#include "Placeables/Scenery/BuildingActor.h"

#include "Placeables/Scenery/DestructibleActor.h"

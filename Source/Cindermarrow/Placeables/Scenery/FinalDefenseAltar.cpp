#include "Placeables/Scenery/FinalDefenseAltar.h"

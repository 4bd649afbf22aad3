#include "Placeables/Scenery/FinalDefenseAltar.h"

AFinalDefenseAltar::AFinalDefenseAltar()
{
}

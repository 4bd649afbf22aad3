#include "Placeables/Scenery/BuildingActor.h"

ABuildingActor::ABuildingActor()
{
}

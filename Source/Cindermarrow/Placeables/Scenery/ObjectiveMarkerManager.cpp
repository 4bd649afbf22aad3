#include "Placeables/Scenery/ObjectiveMarkerManager.h"

AObjectiveMarkerManager::AObjectiveMarkerManager()
{
}

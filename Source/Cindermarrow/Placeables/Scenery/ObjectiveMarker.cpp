#include "Placeables/Scenery/ObjectiveMarker.h"

AObjectiveMarker::AObjectiveMarker()
{
}

#include "Placeables/Scenery/DestructibleActor.h"

ADestructibleActor::ADestructibleActor()
{
}

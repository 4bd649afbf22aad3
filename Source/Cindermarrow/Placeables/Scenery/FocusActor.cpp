#include "Placeables/Scenery/FocusActor.h"

AFocusActor::AFocusActor()
{
}

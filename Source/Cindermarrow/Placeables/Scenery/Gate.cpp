#include "Placeables/Scenery/Gate.h"

AGate::AGate()
{
}

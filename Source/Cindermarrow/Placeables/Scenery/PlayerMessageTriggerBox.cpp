#include "Placeables/Scenery/PlayerMessageTriggerBox.h"

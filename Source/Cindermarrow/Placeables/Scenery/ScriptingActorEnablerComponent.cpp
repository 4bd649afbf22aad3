#include "Placeables/Scenery/ScriptingActorEnablerComponent.h"

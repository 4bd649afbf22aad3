#include "Placeables/Scenery/ScriptingActorEnablerComponent.h"

UScriptingActorEnablerComponent::UScriptingActorEnablerComponent()
{
}

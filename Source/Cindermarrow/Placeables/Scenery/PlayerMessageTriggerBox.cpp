#include "Placeables/Scenery/PlayerMessageTriggerBox.h"

APlayerMessageTriggerBox::APlayerMessageTriggerBox()
{
}

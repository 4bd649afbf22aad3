#include "Core/Components/GrabPointComponent.h"

UGrabPointComponent::UGrabPointComponent()
{
}

/*
 * Raises the inherited light brightness to 5000 for point lights.
 */
#include "Components/PointLightComponent.h"

UPointLightComponent::UPointLightComponent()
{
	Intensity = 5000.f;
}

#include "Camera/CameraComponent.h"

UCameraComponent::UCameraComponent()
{
	// Cameras are live as soon as their owner is: the first active one gives the player's view.
	bAutoActivate = true;
}

void UCameraComponent::GetCameraView(FVector& OutLocation, FRotator& OutRotation) const
{
	OutLocation = GetComponentLocation();
	OutRotation = GetComponentRotation();
}

void UCameraComponent::AddOrUpdateBlendable(UObject* InBlendableObject, float InWeight)
{
	PostProcessSettings.AddBlendable(InBlendableObject, InWeight);
}

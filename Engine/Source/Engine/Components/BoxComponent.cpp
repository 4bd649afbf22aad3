#include "Components/BoxComponent.h"

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps)
{
	BoxExtent = InBoxExtent;
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
	return BoxExtent * GetComponentScale().GetAbs();
}

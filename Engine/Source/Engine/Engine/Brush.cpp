/*
 * Sets up a hidden actor whose root is a brush component with static mobility.
 */
#include "Engine/Brush.h"

#include "Components/BrushComponent.h"

ABrush::ABrush()
{
	BrushComponent = CreateDefaultSubobject<UBrushComponent>(TEXT("BrushComponent0"));
	BrushComponent->Mobility = EComponentMobility::Static;
	RootComponent = BrushComponent;
	bHidden = true;
}

/*
 * Switches ticking off and leaves the rest to the engine's audio component.
 */
#include "Core/Audio/CustomAudioComponent.h"

UCustomAudioComponent::UCustomAudioComponent()
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UCustomAudioComponent::BeginPlay()
{
	Super::BeginPlay();
}

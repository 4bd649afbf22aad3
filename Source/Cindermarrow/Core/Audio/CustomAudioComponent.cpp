#include "Core/Audio/CustomAudioComponent.h"

UCustomAudioComponent::UCustomAudioComponent()
{
}

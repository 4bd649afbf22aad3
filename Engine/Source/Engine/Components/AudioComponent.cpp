#include "Components/AudioComponent.h"

#include "Sound/SoundBase.h"

void UAudioComponent::SetSound(USoundBase* NewSound)
{
	Sound = NewSound;
}

void UAudioComponent::Play(float StartTime)
{
	if (!Sound)
	{
		return;
	}
	bIsPlaying = true;
}

void UAudioComponent::Stop()
{
	bIsPlaying = false;
}

#include "Core/Audio/AudioActor.h"

AAudioActor::AAudioActor()
{
	AudioComponent = CreateDefaultSubobject<UCustomAudioComponent>(TEXT("Audio"));
	AudioComponent->bAutoActivate = false;
	RootComponent = AudioComponent;
}

#include "Core/Audio/AudioActor.h"

#include "Core/Pool/PoolManager.h"

AAudioActor::AAudioActor()
{
	PrimaryActorTick.bCanEverTick = false;
	AudioComponent = CreateDefaultSubobject<UCustomAudioComponent>(TEXT("Audio"));
	AudioComponent->bAutoActivate = false;
	RootComponent = AudioComponent;
}

void AAudioActor::BeginPlay()
{
	Super::BeginPlay();
	if (AudioComponent)
	{
		AudioComponent->OnAudioFinished.AddDynamic(this, &AAudioActor::ReturnToPool);
	}
}

void AAudioActor::ReturnToPool()
{
	DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
	// The same rule as the pool manager's own return of an audio actor.
	APoolManager::ReturnAudioActorToPool(this);
}

#include "Core/Audio/AudioManager.h"

#include "Components/AudioComponent.h"
#include "Components/SceneComponent.h"
#include "Core/Audio/AudioActor.h"
#include "Core/Pool/PoolManager.h"
#include "Sound/SoundBase.h"

AAudioManager* AAudioManager::Instance = nullptr;

void AAudioManager::BeginPlay()
{
	if (IsValid(this) && !IsTemplate() && !IsDefaultSubobject())
	{
		Instance = this;
	}
	Super::BeginPlay();
}

void AAudioManager::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (Instance == this)
	{
		Instance = nullptr;
	}
	Super::EndPlay(EndPlayReason);
}

void AAudioManager::PlaySound(USoundBase* SoundToPlay, USceneComponent* AttachTo)
{
	if (!SoundToPlay || !AttachTo || !APoolManager::Instance)
	{
		return;
	}
	AAudioActor* AudioActor = APoolManager::Instance->GetAudioActorFromPoolImpl(SoundToPlay);
	if (!AudioActor)
	{
		return;
	}
	// Snapped to the component in place and turn, but keeping its own world scale.
	const FAttachmentTransformRules Rules(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false);
	AudioActor->AttachToComponent(AttachTo, Rules);
	AudioActor->SetActorLocation(AttachTo->GetComponentLocation());
	if (AudioActor->AudioComponent)
	{
		AudioActor->AudioComponent->Play(0.f);
	}
}

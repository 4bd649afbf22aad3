#include "Core/Audio/AudioManager.h"

#include "Components/AudioComponent.h"
#include "Components/SceneComponent.h"
#include "Core/Audio/AudioActor.h"
#include "Core/Pool/PoolManager.h"
#include "Sound/SoundBase.h"

AAudioManager* AAudioManager::Instance = nullptr;

namespace
{
	/** Runs Action on the component of the track's layer, or of every layer for -1, in layer order. A track without
	 *  an entry, a layer out of range and an empty layer do nothing. Layers added by what Action sets off (a finished
	 *  handler that plays into the track) are not visited; the layer list is looked up again for each layer, as such
	 *  a handler may add tracks. Nothing is allocated. */
	template <typename ActionType>
	void ForEachLayer(AAudioManager& Manager, EAudioTrack AudioTrack, int32 Layer, ActionType&& Action)
	{
		const TArray<TWeakObjectPtr<UAudioComponent>>* Layers = Manager.TrackLayers.Find(AudioTrack);
		if (!Layers)
		{
			return;
		}
		const int32 Count = Layers->Num();
		if (Layer != -1 && (Layer < 0 || Layer >= Count))
		{
			return;
		}
		const int32 First = Layer == -1 ? 0 : Layer;
		const int32 Last = Layer == -1 ? Count - 1 : Layer;
		for (int32 Index = First; Index <= Last; ++Index)
		{
			Layers = Manager.TrackLayers.Find(AudioTrack);
			if (!Layers || Index >= Layers->Num())
			{
				return;
			}
			if (UAudioComponent* Component = (*Layers)[Index].Get())
			{
				Action(Component);
			}
		}
	}
}

AAudioManager::AAudioManager()
{
	PrimaryActorTick.bCanEverTick = false;
}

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

// Tracks

void AAudioManager::CrossFadeSounds(UAudioComponent* AudioOut, UAudioComponent* AudioIn, float Duration)
{
	if (AudioOut)
	{
		AudioOut->FadeOut(Duration, 0.f);
	}
	if (AudioIn)
	{
		AudioIn->FadeIn(Duration, 1.f, 0.f);
	}
}

void AAudioManager::CrossFadeTrackLayers(EAudioTrack AudioTrack, float FadeDuration, int32 LayerIn, int32 LayerOut)
{
	FadeOutTrack(AudioTrack, FadeDuration, LayerOut);
	FadeInTrack(AudioTrack, FadeDuration, LayerIn);
}

void AAudioManager::FadeInTrack(EAudioTrack AudioTrack, float FadeInDuration, int32 Layer)
{
	if (!Instance)
	{
		return;
	}
	ForEachLayer(*Instance, AudioTrack, Layer, [FadeInDuration](UAudioComponent* Component) { Component->AdjustVolume(FadeInDuration, 1.f); });
}

void AAudioManager::FadeOutTrack(EAudioTrack AudioTrack, float FadeOutDuration, int32 Layer)
{
	if (!Instance)
	{
		return;
	}
	if (Layer == -1)
	{
		// The whole track goes: each layer stops at the end of its fade.
		ForEachLayer(*Instance, AudioTrack, Layer, [FadeOutDuration](UAudioComponent* Component) { Component->FadeOut(FadeOutDuration, 0.f); });
		return;
	}
	// One layer goes quiet and keeps playing, so that it can come back.
	ForEachLayer(*Instance, AudioTrack, Layer, [FadeOutDuration](UAudioComponent* Component) { Component->AdjustVolume(FadeOutDuration, 0.f); });
}

void AAudioManager::MuteTrack(EAudioTrack AudioTrack, int32 Layer)
{
	if (!Instance || AudioTrack == EAudioTrack::AT_Ignore)
	{
		return;
	}
	ForEachLayer(*Instance, AudioTrack, Layer, [](UAudioComponent* Component) { Component->AdjustVolume(0.f, 0.f); });
}

void AAudioManager::Play(TArray<UAudioComponent*>& AudioComponents, EAudioTrack AudioTrack, float FadeDuration)
{
	if (!Instance)
	{
		return;
	}
	if (AudioTrack != EAudioTrack::AT_Ignore)
	{
		Instance->TrackLayers.FindOrAdd(AudioTrack);
		ForEachLayer(*Instance, AudioTrack, -1, [FadeDuration](UAudioComponent* Component) { Component->FadeOut(FadeDuration, 0.f); });
		// The earlier layers stay: the new ones take the numbers after them. Looked up again, as a handler of a fade
		// that ended at once may have added tracks.
		TArray<TWeakObjectPtr<UAudioComponent>>& Layers = Instance->TrackLayers.FindOrAdd(AudioTrack);
		for (UAudioComponent* Component : AudioComponents)
		{
			if (Component)
			{
				Layers.Add(Component);
			}
		}
	}
	for (UAudioComponent* Component : AudioComponents)
	{
		if (Component)
		{
			Component->FadeIn(FadeDuration, 1.f, 0.f);
		}
	}
}

void AAudioManager::ReleaseTrackLayersOf(const UAudioComponent* AudioComponent)
{
	if (!Instance || !AudioComponent)
	{
		return;
	}
	for (auto& Track : Instance->TrackLayers)
	{
		for (TWeakObjectPtr<UAudioComponent>& Layer : Track.Value)
		{
			if (Layer.Get(true) == AudioComponent)
			{
				Layer.Reset();
			}
		}
	}
}

// One-shot sounds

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

void AAudioManager::PlaySoundAtLocation(USoundBase* SoundToPlay, FVector Location, FRotator Rotation)
{
	if (!SoundToPlay || !APoolManager::Instance)
	{
		return;
	}
	AAudioActor* AudioActor = APoolManager::Instance->GetAudioActorFromPoolImpl(SoundToPlay);
	if (!AudioActor)
	{
		return;
	}
	AudioActor->SetActorLocationAndRotation(Location, Rotation);
	if (AudioActor->AudioComponent)
	{
		AudioActor->AudioComponent->Play(0.f);
	}
}

void AAudioManager::StopSound(USoundBase* SoundToStop, AActor* AttachedTo)
{
	if (!SoundToStop || !AttachedTo)
	{
		return;
	}
	TArray<AActor*> Children;
	AttachedTo->GetAllChildActors(Children, true);
	for (AActor* Child : Children)
	{
		const AAudioActor* AudioActor = Cast<AAudioActor>(Child);
		if (AudioActor && AudioActor->AudioComponent && AudioActor->AudioComponent->Sound == SoundToStop)
		{
			AudioActor->AudioComponent->Stop();
		}
	}
}

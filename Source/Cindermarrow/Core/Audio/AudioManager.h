#pragma once

#include "GameFramework/Actor.h"
#include "Core/Audio/AudioTrack.h"
#include "UObject/WeakObjectPtr.h"
#include "AudioManager.generated.h"

class UAudioComponent;
class USceneComponent;
class USoundBase;

/** Plays pooled one-shot sounds and runs the music and effect tracks. */
UCLASS()
class CINDERMARROW_API AAudioManager : public AActor
{
	GENERATED_BODY()

public:
	/** Never ticks. */
	AAudioManager();

	// Content operations
	/** Fades AudioOut out (it stops at the end) and AudioIn in from its start, both over Duration; either may be
	 *  null. Needs no registered manager. */
	UFUNCTION(BlueprintCallable)
	static void CrossFadeSounds(UAudioComponent* AudioOut, UAudioComponent* AudioIn, float Duration);
	/** FadeOutTrack of LayerOut, then FadeInTrack of LayerIn, with their rules (LayerOut -1 stops the whole track). */
	UFUNCTION(BlueprintCallable)
	static void CrossFadeTrackLayers(EAudioTrack AudioTrack, float FadeDuration, int32 LayerIn, int32 LayerOut);
	/** Raises the volume of the layer (every layer for -1) back to full over the duration; a stopped layer stays
	 *  stopped. */
	UFUNCTION(BlueprintCallable)
	static void FadeInTrack(EAudioTrack AudioTrack, float FadeInDuration, int32 Layer);
	/** Layer -1: fades every layer out, and each stops at the end of its fade. One layer: lowers its volume to 0
	 *  over the duration while it keeps playing, so FadeInTrack brings it back. */
	UFUNCTION(BlueprintCallable)
	static void FadeOutTrack(EAudioTrack AudioTrack, float FadeOutDuration, int32 Layer);
	/** Silences the layer (every layer for -1) at once; the sound keeps playing. */
	UFUNCTION(BlueprintCallable)
	static void MuteTrack(EAudioTrack AudioTrack, int32 Layer);

	// Native operations, reflected only
	/** Plays the sound once on a pooled audio actor attached to the component; nothing for a null sound or
	 *  component, or while no pool manager is registered. */
	UFUNCTION()
	static void PlaySound(USoundBase* SoundToPlay, USceneComponent* AttachTo);
	/** Plays the sound once on a pooled audio actor placed at the location and rotation, not attached. */
	UFUNCTION()
	static void PlaySoundAtLocation(USoundBase* SoundToPlay, FVector Location, FRotator Rotation);
	/** Stops the audio actors playing the sound that are child actors of the actor (descendants included); attached
	 *  actors, such as those PlaySound places, are not child actors. */
	UFUNCTION()
	static void StopSound(USoundBase* SoundToStop, AActor* AttachedTo);

	/** Plays the components into the track: the track's layers fade out, the components become its new layers (none
	 *  for AT_Ignore) and fade in from their start. Nothing without a registered manager. */
	static void Play(TArray<UAudioComponent*>& AudioComponents, EAudioTrack AudioTrack, float FadeDuration);
	/** Empties every layer that holds the component (the layers keep their numbers): a pooled emitter going back to
	 *  its pool no longer belongs to the tracks it played in. */
	static void ReleaseTrackLayersOf(const UAudioComponent* AudioComponent);

	/** Each track's layers in order: layer n is index n. Held weakly; a destroyed or released component leaves an
	 *  empty layer that keeps its number. Layers are only ever added while the level lasts. */
	TMap<EAudioTrack, TArray<TWeakObjectPtr<UAudioComponent>>> TrackLayers;

	/** The level's registered audio manager; null while none is registered. */
	static AAudioManager* Instance;

	/** Registers this manager as the level's one, then the engine's begin play. */
	void BeginPlay() override;
	/** Drops the registration if it is still this manager's, then the engine's end play. */
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
};

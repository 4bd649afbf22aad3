#pragma once

#include "Kismet/BlueprintAsyncActionBase.h"
#include "Core/Audio/AudioTrack.h"
#include "Delegates/DelegateCombinations.h"
#include "PlayAudioBlueprintAsyncAction.generated.h"

class ASkeletalMeshActor;
class UAnimationAsset;
class UAudioComponent;
class USoundBase;

/** An output of the latent audio node. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(DonePlayingOutputPin);

/** Latent node that plays audio components or sounds into a track and reports once they have all finished. */
UCLASS()
class CINDERMARROW_API UPlayAudioBlueprintAsyncAction : public UBlueprintAsyncActionBase
{
	GENERATED_BODY()

public:
	/** Raised once, when every collected component has finished (at once when there is none). */
	UPROPERTY(BlueprintAssignable)
	::DonePlayingOutputPin DonePlayingOutputPin;

	/** An output of the node that nothing raises. */
	UPROPERTY(BlueprintAssignable)
	::DonePlayingOutputPin CancelledPlayingOutputPin;

	// Factories: each makes an action for the engine to activate
	/** Plays the component (when not null) into the track. */
	UFUNCTION(BlueprintCallable, meta = (BlueprintInternalUseOnly = "true", WorldContext = "WorldContextObject", AdvancedDisplay = "FadeDuration"))
	static UPlayAudioBlueprintAsyncAction* PlayAudioComponent(const UObject* WorldContextObject, UAudioComponent* AudioComponent, EAudioTrack AudioTrack = EAudioTrack::AT_Ignore, float FadeDuration = 0.f);
	/** Plays the components (null ones left out) into the track. */
	UFUNCTION(BlueprintCallable, meta = (BlueprintInternalUseOnly = "true", WorldContext = "WorldContextObject", AdvancedDisplay = "FadeDuration"))
	static UPlayAudioBlueprintAsyncAction* PlayAudioComponents(const UObject* WorldContextObject, const TArray<UAudioComponent*>& AudioComponents, EAudioTrack AudioTrack = EAudioTrack::AT_Ignore, float FadeDuration = 0.f);
	/** Plays the sound on a pooled audio actor, where the pool left it, into the track. */
	UFUNCTION(BlueprintCallable, meta = (BlueprintInternalUseOnly = "true", WorldContext = "WorldContextObject", AdvancedDisplay = "FadeDuration"))
	static UPlayAudioBlueprintAsyncAction* PlaySound(const UObject* WorldContextObject, USoundBase* Sound, EAudioTrack AudioTrack = EAudioTrack::AT_Ignore, float FadeDuration = 0.f);
	/** Plays each sound on a pooled audio actor into the track; sounds the pools cannot serve are left out. */
	UFUNCTION(BlueprintCallable, meta = (BlueprintInternalUseOnly = "true", WorldContext = "WorldContextObject", AdvancedDisplay = "FadeDuration"))
	static UPlayAudioBlueprintAsyncAction* PlaySounds(const UObject* WorldContextObject, const TArray<USoundBase*>& Sounds, EAudioTrack AudioTrack = EAudioTrack::AT_Ignore, float FadeDuration = 0.f);
	/** As PlaySound; the mesh actor also starts the animation at once, not looping, when both are given. */
	UFUNCTION(BlueprintCallable, meta = (BlueprintInternalUseOnly = "true", WorldContext = "WorldContextObject", AdvancedDisplay = "AudioTrack,FadeDuration"))
	static UPlayAudioBlueprintAsyncAction* PlaySoundWithAnimation(const UObject* WorldContextObject, USoundBase* Sound, UAnimationAsset* Animation, ASkeletalMeshActor* Mesh, EAudioTrack AudioTrack = EAudioTrack::AT_Ignore, float FadeDuration = 0.f);
	/** Fades every layer of the track out, each stopping at its end; neither output is raised. */
	UFUNCTION(BlueprintCallable, meta = (BlueprintInternalUseOnly = "true", WorldContext = "WorldContextObject", AdvancedDisplay = "AudioTrack,FadeDuration"))
	static UPlayAudioBlueprintAsyncAction* StopTrackSounds(const UObject* WorldContextObject, EAudioTrack AudioTrack = EAudioTrack::AT_Music_1, float FadeDuration = 0.f);

	/** Stop-track actions fade their track out. Otherwise, without components the action is done at once; with them,
	 *  it listens for each one's end and plays them into its track. */
	void Activate() override;

private:
	/** Counts the component as finished at its first end (and stops listening to it), and raises the done output
	 *  once every collected component has finished or never started. */
	UFUNCTION()
	void CheckIfDone(UAudioComponent* AudioComponent);

	/** A new action of the factories, with its context, track and fade. */
	static UPlayAudioBlueprintAsyncAction* MakeAction(const UObject* WorldContextObject, EAudioTrack AudioTrack, float FadeDuration);
	/** Collects the audio component of a pooled audio actor for the sound; nothing for a null sound, without a pool
	 *  manager, or when none can be had. */
	void CollectPooledSound(USoundBase* Sound);

	/** The context object given to the factory; stored only. */
	UPROPERTY()
	UObject* WorldContextObject = nullptr;

	/** The components this action plays and waits for. */
	UPROPERTY()
	TArray<UAudioComponent*> AudioComponents;

	/** The track the components play into. */
	EAudioTrack AudioTrack = EAudioTrack::AT_Ignore;
	/** Seconds of the fades. */
	float FadeDuration = 0.f;
	/** A StopTrackSounds action. */
	bool bStopTrack = false;

	/** The collected components that have ended since activation; a pooled one may play for someone else later. */
	TArray<const UAudioComponent*> FinishedComponents;
	/** Set once the done output has been raised. */
	bool bDone = false;
};

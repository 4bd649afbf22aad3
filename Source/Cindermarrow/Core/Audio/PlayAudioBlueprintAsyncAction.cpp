/*
 * Builds and runs the actions behind a latent audio node. The factories only collect components
 * and settings; playback, or the fade of a whole track, starts in Activate, so each factory must
 * have filled the list before then. Activate listens to every collected component and hands the
 * list to the audio manager. Each end then arrives in CheckIfDone, which raises the done output
 * once nothing collected is left to wait for.
 */
#include "Core/Audio/PlayAudioBlueprintAsyncAction.h"

#include "Animation/SkeletalMeshActor.h"
#include "Components/AudioComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Audio/AudioActor.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Pool/PoolManager.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

// Factories

UPlayAudioBlueprintAsyncAction* UPlayAudioBlueprintAsyncAction::MakeAction(const UObject* WorldContextObject, EAudioTrack AudioTrack, float FadeDuration)
{
	UPlayAudioBlueprintAsyncAction* Action = NewObject<UPlayAudioBlueprintAsyncAction>(GetTransientPackage());
	// The cast is needed because the reflected member holds a non-const pointer; nothing here
	// changes the object.
	Action->WorldContextObject = const_cast<UObject*>(WorldContextObject);
	Action->AudioTrack = AudioTrack;
	Action->FadeDuration = FadeDuration;
	return Action;
}

void UPlayAudioBlueprintAsyncAction::CollectPooledSound(USoundBase* Sound)
{
	if (!Sound || !APoolManager::Instance)
	{
		return;
	}
	// Neither moved nor attached: the emitter sounds wherever its pool left it.
	AAudioActor* AudioActor = APoolManager::Instance->GetAudioActorFromPoolImpl(Sound);
	// A sound that gets no emitter adds nothing, so it cannot hold up the end of the action.
	if (AudioActor && AudioActor->AudioComponent)
	{
		AudioComponents.Add(AudioActor->AudioComponent);
	}
}

UPlayAudioBlueprintAsyncAction* UPlayAudioBlueprintAsyncAction::PlayAudioComponent(const UObject* WorldContextObject, UAudioComponent* AudioComponent, EAudioTrack AudioTrack, float FadeDuration)
{
	UPlayAudioBlueprintAsyncAction* Action = MakeAction(WorldContextObject, AudioTrack, FadeDuration);
	// A null component leaves the list empty, and Activate then reports done at once.
	if (AudioComponent)
	{
		Action->AudioComponents.Add(AudioComponent);
	}
	return Action;
}

UPlayAudioBlueprintAsyncAction* UPlayAudioBlueprintAsyncAction::PlayAudioComponents(const UObject* WorldContextObject, const TArray<UAudioComponent*>& AudioComponents, EAudioTrack AudioTrack, float FadeDuration)
{
	UPlayAudioBlueprintAsyncAction* Action = MakeAction(WorldContextObject, AudioTrack, FadeDuration);
	for (UAudioComponent* AudioComponent : AudioComponents)
	{
		if (AudioComponent)
		{
			Action->AudioComponents.Add(AudioComponent);
		}
	}
	return Action;
}

UPlayAudioBlueprintAsyncAction* UPlayAudioBlueprintAsyncAction::PlaySound(const UObject* WorldContextObject, USoundBase* Sound, EAudioTrack AudioTrack, float FadeDuration)
{
	UPlayAudioBlueprintAsyncAction* Action = MakeAction(WorldContextObject, AudioTrack, FadeDuration);
	// The emitter is taken from the pool here, in the factory, not when the action is activated.
	Action->CollectPooledSound(Sound);
	return Action;
}

UPlayAudioBlueprintAsyncAction* UPlayAudioBlueprintAsyncAction::PlaySounds(const UObject* WorldContextObject, const TArray<USoundBase*>& Sounds, EAudioTrack AudioTrack, float FadeDuration)
{
	UPlayAudioBlueprintAsyncAction* Action = MakeAction(WorldContextObject, AudioTrack, FadeDuration);
	for (USoundBase* Sound : Sounds)
	{
		Action->CollectPooledSound(Sound);
	}
	return Action;
}

UPlayAudioBlueprintAsyncAction* UPlayAudioBlueprintAsyncAction::PlaySoundWithAnimation(const UObject* WorldContextObject, USoundBase* Sound, UAnimationAsset* Animation, ASkeletalMeshActor* Mesh, EAudioTrack AudioTrack, float FadeDuration)
{
	UPlayAudioBlueprintAsyncAction* Action = PlaySound(WorldContextObject, Sound, AudioTrack, FadeDuration);
	// The animation starts now, before the action is activated.
	if (Mesh && Animation)
	{
		if (USkeletalMeshComponent* MeshComponent = Mesh->GetSkeletalMeshComponent())
		{
			MeshComponent->PlayAnimation(Animation, false);
		}
	}
	return Action;
}

UPlayAudioBlueprintAsyncAction* UPlayAudioBlueprintAsyncAction::StopTrackSounds(const UObject* WorldContextObject, EAudioTrack AudioTrack, float FadeDuration)
{
	UPlayAudioBlueprintAsyncAction* Action = MakeAction(WorldContextObject, AudioTrack, FadeDuration);
	Action->bStopTrack = true;
	return Action;
}

// Running

void UPlayAudioBlueprintAsyncAction::Activate()
{
	if (bStopTrack)
	{
		// Layer -1 means the whole track, whose layers stop rather than just go quiet. For
		// AT_Ignore there is nothing to fade, as the manager's Play stores no layers under it.
		AAudioManager::FadeOutTrack(AudioTrack, FadeDuration, -1);
		return;
	}
	if (AudioComponents.IsEmpty())
	{
		// Raised from within Activate itself, so handlers of the output must already be bound by
		// then.
		bDone = true;
		DonePlayingOutputPin.Broadcast();
		return;
	}
	for (UAudioComponent* AudioComponent : AudioComponents)
	{
		if (AudioComponent)
		{
			// Bound before Play, so that an end raised while Play is still running is heard too.
			AudioComponent->OnAudioFinishedNative.AddUObject(this, &UPlayAudioBlueprintAsyncAction::CheckIfDone);
		}
	}
	// Without a registered audio manager nothing starts, and the action waits.
	AAudioManager::Play(AudioComponents, AudioTrack, FadeDuration);
}

// Works by elimination: it notes the component that ended, then looks for a collected one that is
// still playing and has not ended before. With A and B playing, the end of A finds B and returns;
// the end of B finds none and raises the output.
void UPlayAudioBlueprintAsyncAction::CheckIfDone(UAudioComponent* AudioComponent)
{
	// Ends that still arrive after the output was raised must not raise it again.
	if (bDone)
	{
		return;
	}
	// Its first end is the one that counts: a pooled emitter goes back to its pool now and may play for another
	// caller before the other components end.
	if (AudioComponent && !FinishedComponents.Contains(AudioComponent))
	{
		FinishedComponents.Add(AudioComponent);
		// Drops every binding of this action on the component, including the second one that a
		// component listed twice would get.
		AudioComponent->OnAudioFinishedNative.RemoveAll(this);
	}
	for (const UAudioComponent* Collected : AudioComponents)
	{
		// A component that never started (no sound) does not hold the action up.
		if (IsValid(Collected) && Collected->IsPlaying() && !FinishedComponents.Contains(Collected))
		{
			return;
		}
	}
	// Set before the broadcast, so that a handler which makes another component end comes back
	// only as far as the check at the top.
	bDone = true;
	for (UAudioComponent* Collected : AudioComponents)
	{
		if (Collected)
		{
			// Components that never started are still bound here; a later playback of theirs no
			// longer concerns this action.
			Collected->OnAudioFinishedNative.RemoveAll(this);
		}
	}
	DonePlayingOutputPin.Broadcast();
}

#pragma once

// UAudioComponent: plays one sound at its location. Nothing is heard: a playback is a clock on the world's real time,
// run by the world's audio device, with a fade and a volume adjustment that ramp on the same clock. A sound that
// does not loop ends at its duration; every end raises the finished events once.

#include "Components/SceneComponent.h"
#include "Delegates/DelegateCombinations.h"
#include "Sound/AudioRecorder.h"
#include "AudioComponent.generated.h"

class FAudioDevice;
class UAudioComponent;
class USoundBase;

/** Raised once when a playback ends. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnAudioFinished);
/** Raised once when a playback ends, after FOnAudioFinished, with the component. */
DECLARE_MULTICAST_DELEGATE_OneParam(FOnAudioFinishedNative, UAudioComponent*);

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API UAudioComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	/** Auto-activates: a component with a sound starts playing at its owner's component initialisation. */
	UAudioComponent();

	// Settings
	/** The sound Play starts. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	USoundBase* Sound = nullptr;

	/** Whether the component destroys itself once a playback has finished (unless a finished handler played again). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bAutoDestroy = false;

	/** Scales the volume of every playback. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float VolumeMultiplier = 1.f;

	/** Stored; playback always runs at speed 1. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float PitchMultiplier = 1.f;

	// Events
	/** Raised once per end of a playback, after IsPlaying turned false. Handlers may play again. */
	UPROPERTY(BlueprintAssignable)
	FOnAudioFinished OnAudioFinished;

	/** Raised right after OnAudioFinished; bindings may be removed while it is raised. */
	FOnAudioFinishedNative OnAudioFinishedNative;

	// Playback
	/** Replaces the sound. A playback in progress restarts on the new sound without a finished event; without a new
	 *  sound it stops. */
	UFUNCTION(BlueprintCallable)
	void SetSound(USoundBase* NewSound);
	/** Starts (or restarts) the sound StartTime seconds in, at full fade volume; nothing without a sound or a world.
	 *  A restart raises no finished event for the interrupted playback. */
	UFUNCTION(BlueprintCallable)
	virtual void Play(float StartTime = 0.f);
	/** Ends a playback in progress at once, raising the finished events before it returns. */
	UFUNCTION(BlueprintCallable)
	virtual void Stop();
	/** True from Play until the playback ends. */
	UFUNCTION(BlueprintCallable)
	bool IsPlaying() const { return bIsPlaying; }

	// Volume
	/** Plays from StartTime with the fade volume rising from 0 to FadeVolumeLevel over FadeInDuration (at once for
	 *  a duration of 0 or less). */
	UFUNCTION(BlueprintCallable)
	virtual void FadeIn(float FadeInDuration, float FadeVolumeLevel = 1.f, float StartTime = 0.f);
	/** Ramps the fade volume to FadeVolumeLevel over FadeOutDuration, then stops; a duration of 0 or less stops at
	 *  once. Nothing when not playing. */
	UFUNCTION(BlueprintCallable)
	virtual void FadeOut(float FadeOutDuration, float FadeVolumeLevel);
	/** Ramps the volume adjustment to AdjustVolumeLevel over AdjustVolumeDuration and keeps playing ((0, 0) silences
	 *  at once). Nothing when not playing; a new playback starts unadjusted. */
	UFUNCTION(BlueprintCallable)
	virtual void AdjustVolume(float AdjustVolumeDuration, float AdjustVolumeLevel);
	/** Scales the volume from now on, the playback in progress included. */
	UFUNCTION(BlueprintCallable)
	void SetVolumeMultiplier(float NewVolumeMultiplier);
	/** Stored only: the speed stays 1. */
	UFUNCTION(BlueprintCallable)
	void SetPitchMultiplier(float NewPitchMultiplier);

	// Readouts (nothing is heard, so tests read these)
	/** The volume now: multiplier × fade × adjustment; 0 when not playing. */
	float GetCurrentVolume() const;
	/** Seconds into the sound now (past the duration for a looping one); 0 when not playing. */
	float GetPlaybackTime() const;
	/** True while a FadeOut runs toward its stop. */
	bool IsFadingOut() const { return bIsPlaying && bFadingOut; }

	// Activation: an audio component is active while it plays
	/** Plays when reset or not playing. */
	void Activate(bool bReset = false) override;
	/** Stops a playback. */
	void Deactivate() override;

	// Overrides
	/** A component that leaves its world while playing stops, with its finished events. */
	void OnUnregister() override;

	// Internal, for the audio device
	/** The end-of-frame check: finishes the playback when its sound or fade-out is over at the clock. */
	void UpdatePlayback(double AudioClock);

private:
	/** One ramp of a volume factor on the audio clock. */
	struct FVolumeRamp
	{
		float From = 1.f;
		float To = 1.f;
		double StartClock = 0.0;
		float Duration = 0.f;

		float ValueAt(double Clock) const;
		/** Starts from the value now toward Target; a duration of 0 or less jumps there. */
		void Retarget(double Clock, float Target, float InDuration);
		bool IsOverAt(double Clock) const { return Clock - StartClock >= Duration; }
	};

	/** Starts a playback from StartTime with the fade rising to FadeVolumeLevel over FadeInDuration. */
	void PlayInternal(float StartTime, float FadeInDuration, float FadeVolumeLevel, EAudioRecordKind Kind);
	/** Ends the playback: IsPlaying false, then OnAudioFinished, OnAudioFinishedNative and auto-destroy. */
	void FinishPlayback(EAudioFinishReason Reason);
	/** The device of the component's world, or null. */
	FAudioDevice* GetAudioDevice() const;
	/** The audio clock now (0 without a world). */
	double GetAudioClock() const;
	/** Adds a record of a call or an end, as the component is now. */
	void Record(EAudioRecordKind Kind, float StartTime, float Duration, float Level, bool bIgnored, EAudioFinishReason Reason = EAudioFinishReason::None);

	bool bIsPlaying = false;
	bool bFadingOut = false;
	/** Where in the sound the playback began, and the clock then. */
	float PlaybackStartTime = 0.f;
	double PlaybackStartClock = 0.0;
	/** The sound being played (Sound may be set directly while it plays). */
	USoundBase* PlayingSound = nullptr;
	FVolumeRamp Fade;
	FVolumeRamp Adjust;
};

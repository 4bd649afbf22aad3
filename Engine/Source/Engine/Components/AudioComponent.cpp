/*
 * Runs a playback as bookkeeping on the audio device's clock: a start stores the clock and the
 * offset, and position and volume are computed from them on demand. Play and FadeIn meet in
 * PlayInternal, which adds the component to the device's active list; UpdatePlayback, Stop and an
 * immediate FadeOut end it through FinishPlayback, which removes it and raises the events.
 * Requests are recorded while a device is reachable, refused ones as ignored. Records read the
 * live state, so an end must be recorded before that state is cleared.
 */
#include "Components/AudioComponent.h"

#include "AudioDevice.h"
#include "Engine/World.h"
#include "Math/UnrealMathUtility.h"
#include "Sound/SoundBase.h"

namespace
{
	/** Ends count as reached this close before them, so that a whole number of frames lands on them despite the
	 *  rounding of the accumulated clock. */
	constexpr double EndTolerance = 1e-4;
}

UAudioComponent::UAudioComponent()
{
	bAutoActivate = true;
}

// Volume ramps

float UAudioComponent::FVolumeRamp::ValueAt(double Clock) const
{
	// The duration test comes first so the division below never sees zero; a ramp from 0 to 1 over
	// 2 s begun at clock 10 gives alpha 0.25 at 10.5.
	if (Duration <= 0.f || IsOverAt(Clock))
	{
		return To;
	}
	const float Alpha = static_cast<float>((Clock - StartClock) / Duration);
	return FMath::Lerp(From, To, FMath::Clamp(Alpha, 0.f, 1.f));
}

void UAudioComponent::FVolumeRamp::Retarget(double Clock, float Target, float InDuration)
{
	// Must read the old ramp before its fields change, so a fade redirected halfway from 0 to 1
	// continues from 0.5 without a jump.
	From = ValueAt(Clock);
	To = FMath::Max(0.f, Target);
	StartClock = Clock;
	Duration = FMath::Max(0.f, InDuration);
	if (Duration <= 0.f)
	{
		From = To;
	}
}

// Playback

void UAudioComponent::SetSound(USoundBase* NewSound)
{
	const bool bWasPlaying = bIsPlaying;
	Sound = NewSound;
	Record(EAudioRecordKind::SetSound, 0.f, 0.f, 0.f, false);
	if (!bWasPlaying)
	{
		return;
	}
	if (NewSound)
	{
		PlayInternal(0.f, 0.f, 1.f, EAudioRecordKind::Play);
	}
	else
	{
		// Sound is already null here, yet the finished record still names the old sound through
		// PlayingSound.
		Stop();
	}
}

void UAudioComponent::Play(float StartTime)
{
	PlayInternal(StartTime, 0.f, 1.f, EAudioRecordKind::Play);
}

void UAudioComponent::FadeIn(float FadeInDuration, float FadeVolumeLevel, float StartTime)
{
	PlayInternal(StartTime, FadeInDuration, FadeVolumeLevel, EAudioRecordKind::FadeIn);
}

void UAudioComponent::PlayInternal(float StartTime, float FadeInDuration, float FadeVolumeLevel, EAudioRecordKind Kind)
{
	FAudioDevice* Device = GetAudioDevice();
	// A refused start leaves a running playback untouched; at most an ignored record is added.
	if (!Sound || !Device || IsPendingKill() || IsBeingDestroyed() || IsTemplate())
	{
		Record(Kind, StartTime, FadeInDuration, FadeVolumeLevel, true);
		return;
	}
	const double Clock = Device->GetAudioClock();
	const bool bRestart = bIsPlaying;
	PlayingSound = Sound;
	PlaybackStartTime = FMath::Max(0.f, StartTime);
	PlaybackStartClock = Clock;
	// The fade rises from silence; the adjustment of an earlier playback does not carry over.
	Fade.From = FadeInDuration > 0.f ? 0.f : FMath::Max(0.f, FadeVolumeLevel);
	Fade.To = FMath::Max(0.f, FadeVolumeLevel);
	Fade.StartClock = Clock;
	Fade.Duration = FMath::Max(0.f, FadeInDuration);
	Adjust = FVolumeRamp();
	bFadingOut = false;
	bIsPlaying = true;
	SetActiveFlag(true);
	// On a restart the device already holds the component, so adding is left to fresh starts.
	if (!bRestart)
	{
		Device->AddActiveComponent(this);
	}
	Record(Kind, StartTime, FadeInDuration, FadeVolumeLevel, false);
}

void UAudioComponent::Stop()
{
	if (!bIsPlaying)
	{
		Record(EAudioRecordKind::Stop, 0.f, 0.f, 0.f, true);
		return;
	}
	// Recorded before the finish so the request precedes its Finished record and carries the
	// volume still playing.
	Record(EAudioRecordKind::Stop, 0.f, 0.f, 0.f, false);
	FinishPlayback(EAudioFinishReason::Stopped);
}

void UAudioComponent::FadeOut(float FadeOutDuration, float FadeVolumeLevel)
{
	if (!bIsPlaying)
	{
		Record(EAudioRecordKind::FadeOut, 0.f, FadeOutDuration, FadeVolumeLevel, true);
		return;
	}
	if (FadeOutDuration <= 0.f)
	{
		Record(EAudioRecordKind::FadeOut, 0.f, FadeOutDuration, FadeVolumeLevel, false);
		FinishPlayback(EAudioFinishReason::FadedOut);
		return;
	}
	// Fading starts from the current level; UpdatePlayback ends the playback when the ramp is
	// over, even if the target is above zero.
	Fade.Retarget(GetAudioClock(), FadeVolumeLevel, FadeOutDuration);
	bFadingOut = true;
	Record(EAudioRecordKind::FadeOut, 0.f, FadeOutDuration, FadeVolumeLevel, false);
}

void UAudioComponent::AdjustVolume(float AdjustVolumeDuration, float AdjustVolumeLevel)
{
	if (!bIsPlaying)
	{
		Record(EAudioRecordKind::AdjustVolume, 0.f, AdjustVolumeDuration, AdjustVolumeLevel, true);
		return;
	}
	Adjust.Retarget(GetAudioClock(), AdjustVolumeLevel, AdjustVolumeDuration);
	Record(EAudioRecordKind::AdjustVolume, 0.f, AdjustVolumeDuration, AdjustVolumeLevel, false);
}

void UAudioComponent::SetVolumeMultiplier(float NewVolumeMultiplier)
{
	VolumeMultiplier = NewVolumeMultiplier;
	Record(EAudioRecordKind::SetVolumeMultiplier, 0.f, 0.f, NewVolumeMultiplier, false);
}

void UAudioComponent::SetPitchMultiplier(float NewPitchMultiplier)
{
	PitchMultiplier = NewPitchMultiplier;
	Record(EAudioRecordKind::SetPitchMultiplier, 0.f, 0.f, NewPitchMultiplier, false);
}

// Readouts

float UAudioComponent::GetCurrentVolume() const
{
	if (!bIsPlaying)
	{
		return 0.f;
	}
	const double Clock = GetAudioClock();
	// A negative multiplier counts as 0; multiplier 0.5, fade 0.5 and adjustment 1 give 0.25.
	return FMath::Max(0.f, VolumeMultiplier) * Fade.ValueAt(Clock) * Adjust.ValueAt(Clock);
}

float UAudioComponent::GetPlaybackTime() const
{
	if (!bIsPlaying)
	{
		return 0.f;
	}
	return PlaybackStartTime + static_cast<float>(GetAudioClock() - PlaybackStartClock);
}

// Activation

void UAudioComponent::Activate(bool bReset)
{
	if (Sound && (bReset || !bIsPlaying))
	{
		Play(0.f);
		// Play may be refused, for instance without a device, so activation is announced only if
		// it took effect.
		if (bIsPlaying)
		{
			OnComponentActivated.Broadcast(this, bReset);
		}
	}
}

void UAudioComponent::Deactivate()
{
	if (bIsPlaying)
	{
		Stop();
		OnComponentDeactivated.Broadcast(this);
	}
}

void UAudioComponent::OnUnregister()
{
	if (bIsPlaying)
	{
		// The component is leaving its world already; auto-destroy must not unregister it a second time.
		const bool bWasAutoDestroy = bAutoDestroy;
		bAutoDestroy = false;
		Stop();
		bAutoDestroy = bWasAutoDestroy;
	}
	Super::OnUnregister();
}

// The end-of-frame check and the end of a playback

void UAudioComponent::UpdatePlayback(double AudioClock)
{
	if (!bIsPlaying)
	{
		return;
	}
	// Counts from the start offset: a 2 s sound begun at 0.5 ends once 1.4999 s have passed.
	// Looping sounds skip this test and end by fade or stop. When both ends fall together, Ended
	// wins.
	const bool bEnded = PlayingSound && !PlayingSound->bLooping
		&& PlaybackStartTime + (AudioClock - PlaybackStartClock) >= PlayingSound->Duration - EndTolerance;
	if (bEnded)
	{
		FinishPlayback(EAudioFinishReason::Ended);
	}
	else if (bFadingOut && Fade.IsOverAt(AudioClock + EndTolerance))
	{
		FinishPlayback(EAudioFinishReason::FadedOut);
	}
}

void UAudioComponent::FinishPlayback(EAudioFinishReason Reason)
{
	// Comes first because volume and playback time read 0 once bIsPlaying is false, and the record
	// needs PlayingSound.
	Record(EAudioRecordKind::Finished, 0.f, 0.f, 0.f, false, Reason);
	bIsPlaying = false;
	bFadingOut = false;
	PlayingSound = nullptr;
	SetActiveFlag(false);
	if (FAudioDevice* Device = GetAudioDevice())
	{
		// Removed before the events, so a handler that plays again is added anew and not dropped
		// afterwards.
		Device->RemoveActiveComponent(this);
	}
	OnAudioFinished.Broadcast();
	OnAudioFinishedNative.Broadcast(this);
	if (bAutoDestroy && !bIsPlaying)
	{
		DestroyComponent();
	}
}

FAudioDevice* UAudioComponent::GetAudioDevice() const
{
	UWorld* World = GetWorld();
	// Null during world teardown, so new plays are refused, records are dropped and the clock
	// reads 0.
	return World && !World->IsTearingDown() ? World->GetAudioDevice() : nullptr;
}

double UAudioComponent::GetAudioClock() const
{
	const FAudioDevice* Device = GetAudioDevice();
	return Device ? Device->GetAudioClock() : 0.0;
}

void UAudioComponent::Record(EAudioRecordKind Kind, float StartTime, float Duration, float Level, bool bIgnored, EAudioFinishReason Reason)
{
	FAudioDevice* Device = GetAudioDevice();
	if (!Device)
	{
		return;
	}
	FAudioRecord Entry;
	Entry.Kind = Kind;
	Entry.Component = this;
	Entry.ComponentName = GetPathName();
	Entry.Sound = Kind == EAudioRecordKind::Finished ? PlayingSound : Sound;
	Entry.RealTime = Device->GetAudioClock();
	Entry.Frame = Device->GetWorld()->GetFrameNumber();
	Entry.StartTime = StartTime;
	Entry.Duration = Duration;
	Entry.Level = Level;
	Entry.bIgnored = bIgnored;
	Entry.Volume = GetCurrentVolume();
	Entry.Location = GetComponentLocation();
	Entry.PlaybackTime = Kind == EAudioRecordKind::Finished ? GetPlaybackTime() : 0.f;
	Entry.Reason = Reason;
	Device->GetRecorder().Add(MoveTemp(Entry));
}

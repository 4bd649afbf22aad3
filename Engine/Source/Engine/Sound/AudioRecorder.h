#pragma once

// FAudioRecorder: what the audio components of one world were told and how their playbacks ended, in order. Nothing
// is heard, so this is where tests and the runner's timeline see the sound of a level.

#include "CoreMinimal.h"
#include "Engine/EventRecorder.h"
#include "UObject/WeakObjectPtr.h"

class UAudioComponent;
class USoundBase;

/** What a record is: a call made on a component, or the end of a playback. */
enum class EAudioRecordKind : uint8
{
	Play,
	FadeIn,
	FadeOut,
	AdjustVolume,
	Stop,
	SetSound,
	SetVolumeMultiplier,
	SetPitchMultiplier,
	/** A playback ended; the finished events follow it. */
	Finished
};

/** Why a playback ended. */
enum class EAudioFinishReason : uint8
{
	None,
	/** A sound that does not loop reached its duration. */
	Ended,
	/** Stop was called while it played (also when the component was destroyed or lost its sound). */
	Stopped,
	/** A FadeOut reached its end. */
	FadedOut
};

/** One call on an audio component, or the end of one of its playbacks. */
struct ENGINE_API FAudioRecord
{
	EAudioRecordKind Kind = EAudioRecordKind::Play;
	/** The component; null once it is freed. */
	TWeakObjectPtr<UAudioComponent> Component;
	/** The component's path name when the record was made. */
	FString ComponentName;
	/** The component's sound when the record was made (the new one for SetSound). */
	TWeakObjectPtr<USoundBase> Sound;
	/** The world's real time and frame when the record was made. */
	double RealTime = 0.0;
	int32 Frame = 0;
	/** The call's arguments: Play and FadeIn's start time, the fades' duration, their level or the multiplier. */
	float StartTime = 0.f;
	float Duration = 0.f;
	float Level = 0.f;
	/** The call changed nothing (no sound, or a component that was not playing). */
	bool bIgnored = false;
	/** The component's volume right after the call (multiplier, fade and adjustment); the last one for Finished. */
	float Volume = 0.f;
	/** The component's world location when the record was made. */
	FVector Location = FVector::ZeroVector;
	/** Finished: seconds into the sound where it ended, and why. */
	float PlaybackTime = 0.f;
	EAudioFinishReason Reason = EAudioFinishReason::None;
};

class ENGINE_API FAudioRecorder : public TEventRecorder<FAudioRecord>
{
public:
	/** The world's real times at which the component's playbacks ended, in order. */
	TArray<double> EndTimesOf(const UAudioComponent* Component) const;
};

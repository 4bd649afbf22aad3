#pragma once

// UAudioComponent: plays one sound at its location. Nothing is heard; the component keeps whether it plays.

#include "Components/SceneComponent.h"
#include "AudioComponent.generated.h"

class USoundBase;

UCLASS(BlueprintType)
class ENGINE_API UAudioComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UAudioComponent() = default;

	/** The sound Play starts. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	USoundBase* Sound = nullptr;

	/** Replaces the sound; a playback in progress goes on. */
	UFUNCTION(BlueprintCallable)
	void SetSound(USoundBase* NewSound);

	/** Starts (or restarts) the sound StartTime seconds in; nothing without a sound. */
	UFUNCTION(BlueprintCallable)
	virtual void Play(float StartTime = 0.f);
	/** Ends the playback. */
	UFUNCTION(BlueprintCallable)
	virtual void Stop();
	/** True from Play until the playback ends. */
	UFUNCTION(BlueprintCallable)
	bool IsPlaying() const { return bIsPlaying; }

private:
	bool bIsPlaying = false;
};

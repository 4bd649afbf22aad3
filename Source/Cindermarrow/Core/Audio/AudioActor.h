#pragma once

#include "GameFramework/Actor.h"
#include "Core/Audio/CustomAudioComponent.h"
#include "AudioActor.generated.h"

/** A pooled sound emitter that returns to its pool when its sound ends. */
UCLASS()
class CINDERMARROW_API AAudioActor : public AActor
{
	GENERATED_BODY()

public:
	/** Never ticks; creates the audio component "Audio" as the root, silent until started. */
	AAudioActor();

	/** The emitter's only component; its sound is set by the pool that hands the actor out. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UCustomAudioComponent* AudioComponent = nullptr;

	/** The engine's begin play, then the return to the pool bound to the end of every playback. */
	void BeginPlay() override;

private:
	/** Detaches the actor, keeping where it is, and puts it back into its sound's pool, else into the audio-actor
	 *  pool; without either it stays where it is. Runs when a playback ends. */
	UFUNCTION()
	void ReturnToPool();
};

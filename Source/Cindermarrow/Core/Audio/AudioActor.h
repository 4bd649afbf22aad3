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
	/** Creates the audio component as the root, silent until started. */
	AAudioActor();

	/** The emitter's only component; its sound is set by the pool that hands the actor out. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UCustomAudioComponent* AudioComponent = nullptr;
};

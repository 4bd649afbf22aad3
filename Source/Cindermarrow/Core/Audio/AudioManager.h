#pragma once

#include "GameFramework/Actor.h"
#include "Core/Audio/AudioTrack.h"
#include "AudioManager.generated.h"

/** Plays pooled one-shot sounds and runs the music and effect tracks. */
UCLASS()
class CINDERMARROW_API AAudioManager : public AActor
{
	GENERATED_BODY()

public:
	/** Sets the class defaults; touches no world, service or asset. */
	AAudioManager();
};

#pragma once

#include "GameFramework/Actor.h"
#include "Core/Audio/AudioTrack.h"
#include "AudioManager.generated.h"

class USceneComponent;
class USoundBase;

/** Plays pooled one-shot sounds and runs the music and effect tracks. */
UCLASS()
class CINDERMARROW_API AAudioManager : public AActor
{
	GENERATED_BODY()

public:
	/** The level's registered audio manager; null while none is registered. */
	static AAudioManager* Instance;

	/** Registers this manager as the level's one, then the engine's begin play. */
	void BeginPlay() override;
	/** Drops the registration if it is still this manager's, then the engine's end play. */
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	/** Plays the sound once on a pooled audio actor attached to the component; nothing for a null sound or
	 *  component, or while no pool manager is registered. */
	UFUNCTION()
	static void PlaySound(USoundBase* SoundToPlay, USceneComponent* AttachTo);
};

#pragma once

// Types used only by the audio and particle tests: an actor carrying an audio and a particle component, and a
// listener that notes, in call order, the finished events it is bound to and what it saw when they came.

#include "GameFramework/Actor.h"
#include "EffectsTestTypes.generated.h"

class UAudioComponent;
class UParticleSystemComponent;
class USceneComponent;

/** An actor with a scene root, an audio component "Audio" and a particle component "Effect" attached to it. */
UCLASS()
class AEffectsTestActor : public AActor
{
	GENERATED_BODY()

public:
	AEffectsTestActor();

	UPROPERTY(VisibleAnywhere)
	USceneComponent* Root = nullptr;

	UPROPERTY(VisibleAnywhere)
	UAudioComponent* Audio = nullptr;

	UPROPERTY(VisibleAnywhere)
	UParticleSystemComponent* Effect = nullptr;
};

/** Notes each finished event: "audio playing=<0|1> valid=<0|1>", "native <component>", "system <component>". */
UCLASS()
class UEffectsTestListener : public UObject
{
	GENERATED_BODY()

public:
	/** What the handlers heard, in call order. */
	TArray<FString> Heard;

	/** The component the audio handler looks at and, while ReplaysLeft is above 0, plays again. */
	UPROPERTY()
	UAudioComponent* Audio = nullptr;
	int32 ReplaysLeft = 0;

	/** The particle component the system handler activates again while SystemRestartsLeft is above 0. */
	int32 SystemRestartsLeft = 0;

	/** Binds to the component's dynamic and native finished events. */
	void Watch(UAudioComponent* Component);

	UFUNCTION()
	void HandleAudioFinished();
	void HandleAudioFinishedNative(UAudioComponent* Component);
	UFUNCTION()
	void HandleSystemFinished(UParticleSystemComponent* PSystem);
};

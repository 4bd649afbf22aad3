#pragma once

// Types used only by the tests of the game's sound, effect and scripting services: a listener for the latent audio
// node's outputs, an animation to play with a sound, and owners of the scripting enabler.

#include "Animation/AnimSequenceBase.h"
#include "Components/SceneComponent.h"
#include "Core/Audio/AudioTrack.h"
#include "GameFramework/Actor.h"
#include "UObject/Object.h"
#include "AudioTestTypes.generated.h"

class UAudioComponent;
class UPlayAudioBlueprintAsyncAction;
class UScriptingActorEnablerComponent;

/** Counts a latent audio node's outputs and notes the real time of the last done. */
UCLASS()
class UAudioTestListener : public UObject
{
	GENERATED_BODY()

public:
	int32 DoneCount = 0;
	int32 CancelledCount = 0;
	/** The world's real time at the last done output; -1 before any. */
	double DoneAt = -1.0;

	/** Binds to both outputs of the action. */
	void Watch(UPlayAudioBlueprintAsyncAction* Action);

	UFUNCTION()
	void HandleDone();
	UFUNCTION()
	void HandleCancelled();

	/** What PlayNextIntoTrack plays, and into which track. */
	UPROPERTY()
	UAudioComponent* Next = nullptr;
	EAudioTrack NextTrack = EAudioTrack::AT_Ignore;

	/** Plays Next into NextTrack at once, as content that chains music on a finished event does. */
	UFUNCTION()
	void PlayNextIntoTrack();
};

/** An animation to hand to a skeletal mesh. */
UCLASS()
class UAudioTestAnimation : public UAnimSequenceBase
{
	GENERATED_BODY()
};

/** A ticking actor with a scene root and the scripting enabler 50 above it. */
UCLASS()
class AEnablerTestActor : public AActor
{
	GENERATED_BODY()

public:
	AEnablerTestActor();

	UPROPERTY(VisibleAnywhere)
	USceneComponent* Root = nullptr;

	UPROPERTY(VisibleAnywhere)
	UScriptingActorEnablerComponent* ScriptingActorEnabler = nullptr;
};

/** An enabler owner whose class can never tick. */
UCLASS()
class AEnablerTestStillActor : public AEnablerTestActor
{
	GENERATED_BODY()

public:
	AEnablerTestStillActor();
};

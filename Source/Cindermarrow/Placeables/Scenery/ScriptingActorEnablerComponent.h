#pragma once

#include "Components/SceneComponent.h"
#include "ScriptingActorEnablerComponent.generated.h"

class UParticleSystem;

/** Shows and hides its owner for level scripting, with a particle effect at the component for each switch. */
UCLASS()
class CINDERMARROW_API UScriptingActorEnablerComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	/** Never ticks; the owner starts hidden. */
	UScriptingActorEnablerComponent();

	/** Spawned at the component when the owner is shown. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* EnableEffect = nullptr;

	/** Spawned at the component when the owner is hidden. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* DisableEffect = nullptr;

	/** Whether the owner starts play hidden, without collision and not ticking. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bDisabledByDefault = true;

	/** Shows the owner, lets it tick as its class allows, switches its collision on and plays EnableEffect. */
	UFUNCTION(BlueprintCallable)
	void EnableOwnerActor();
	/** Hides the owner, switches its collision and tick off and plays DisableEffect. */
	UFUNCTION(BlueprintCallable)
	void DisableOwnerActor();
	/** DisableOwnerActor, with DisableEffect played a second time. */
	UFUNCTION(BlueprintCallable)
	void DisableOwnerActorWithParticle();

	/** The engine's begin play, then the owner's start state as bDisabledByDefault says, with its effect. */
	void BeginPlay() override;

private:
	/** Spawns the effect at the component, unturned, auto-destroying; nothing for a null effect. */
	void SpawnEffect(UParticleSystem* Effect);
};

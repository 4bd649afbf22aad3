#pragma once

#include "GameFramework/Actor.h"
#include "Core/GameFramework/SlowMotionSetting.h"
#include "SlowMotionManager.generated.h"

/**
 * The level's slow-motion service. An effect eases the world's global time dilation down to its setting's target
 * and, when its timer ends it, back up to 1; every frame the player's actors get the inverse dilation so that they
 * keep real time, and the player's post-process shows the effect and the low-health warning.
 */
UCLASS()
class CINDERMARROW_API ASlowMotionManager : public AActor
{
	GENERATED_BODY()

public:
	/** Ticks, so that the easing and the player's dilation are updated every frame. */
	ASlowMotionManager();

	/** An effect is running: the dilation eases toward its target rather than 1. */
	bool bIsActive = false;
	/** The easing value sent to the post-process; follows the dilation without the engine's clamping. */
	float EffectValue = 1.f;
	/** The running (or last) effect's setting; its speeds also govern the easing back to 1. */
	FSlowMotionSetting CurrentSetting;

	/** The level's registered slow-motion manager; null while none is registered. */
	static ASlowMotionManager* Instance;

	/** Starts an effect of Setting on the registered manager; nothing without one. */
	UFUNCTION()
	static void ActivateSlowMotionEffect(FSlowMotionSetting& Setting);

	/** Ends the running effect; the dilation eases back to 1 from the next tick. */
	UFUNCTION()
	void DeactivateSlowMotionEffect();

	/** Eases the dilation and the effect value, gives the player's actors the inverse dilation and updates the
	 *  low-health effect and the post-process; runs every tick. */
	UFUNCTION()
	void UpdateSlowMotionEffect(float DeltaTime);

	/** Takes Setting while idle, or while running only when it slows deeper; arms the timer that ends the effect. */
	void ActivateSlowMotionImpl(const FSlowMotionSetting& Setting);

	// Overrides
	/** Registers this manager as the level's one, then the engine's begin play. */
	void BeginPlay() override;
	/** The engine's tick, then the slow-motion update. */
	void Tick(float DeltaTime) override;
	/** Drops the registration if it is still this manager's, then the engine's end play. */
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
};

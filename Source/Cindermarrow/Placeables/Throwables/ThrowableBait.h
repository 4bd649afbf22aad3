#pragma once

#include "Placeables/Throwables/ThrowableObject.h"
#include "Delegates/DelegateCombinations.h"
#include "Engine/TimerHandle.h"
#include "ThrowableBait.generated.h"

class UHapticFeedbackEffect_Base;
class UParticleSystem;
class USceneComponent;
class USoundBase;

/** Raised once when the bait has been eaten; its bindings are cleared after the broadcast. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(OnEaten);

/**
 * Bait: its explosion lures the enemies it reaches, and it lingers for BaitTime before going back to its pool. Held
 * near the mouth, each pull of the trigger takes a bite that heals the player; the last bite consumes it.
 */
UCLASS()
class CINDERMARROW_API AThrowableBait : public AThrowableObject
{
	GENERATED_BODY()

public:
	/** Creates the eat point on the mesh; bait damage of 5 for its plain impacts; armed from the start. */
	AThrowableBait();

	// Eating
	/** Played on the holding hand at each bite. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UHapticFeedbackEffect_Base* EatHapticFeedbackEffect = nullptr;

	/** Particle at each bite. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* EatParticleEffect = nullptr;

	/** Sound at each bite. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundBase* EatSound = nullptr;

	/** Bites until the bait is consumed; each heals MaxHealth / TotalBites. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 TotalBites = 3;

	/** Seconds the exploded bait stays before going back to its pool; also how long a lured enemy stays lured. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float BaitTime = 3.f;

	/** The point that must be within 30 units of the player's camera for a bite. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USceneComponent* EatPoint = nullptr;

	/** Raised when the last bite is taken. */
	UPROPERTY(BlueprintAssignable)
	::OnEaten OnEatenMordelo;

	/** Content's reaction to the last bite. */
	UFUNCTION(BlueprintImplementableEvent)
	void OnEaten();

	/** Full radial damage on the stun channel, then the return after BaitTime (re-armed by a further explosion);
	 *  the bait stops where it is. */
	UFUNCTION()
	void Explode() override;

	// IPickupable
	/** A bite, when a hand holds the bait near the player's face. */
	void OnShoot() override;

	// Pooling
	/** Leaves the pool at full health, disarmed, with all its bites. */
	void Enable() override;
	/** Enters the pool: a pending return is cancelled, then the pickup's release. */
	void Disable() override;

	// Engine
	/** A placed bait starts with the bites content gave it. */
	void BeginPlay() override;

private:
	/** Bites left. */
	int32 RemainingBites = 3;
	/** The return to the pool after an explosion. */
	FTimerHandle BaitReturnTimer;

	/** The last bite: the events, then back to the pool. */
	void Consume();
	/** One line for the run's timeline, told to the world's listeners when there are any. */
	void ReportEvent(const FString& Text) const;
};

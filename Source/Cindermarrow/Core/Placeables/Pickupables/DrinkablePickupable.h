#pragma once

#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "DrinkablePickupable.generated.h"

class UHapticFeedbackEffect_Base;
class USceneComponent;

/** A drink: the trigger of the holding hand drinks it while its rim is at the player's mouth and it is tipped over;
 *  what drinking does is content's (OnDrank). */
UCLASS()
class CINDERMARROW_API ADrinkablePickupable : public APickupableObject
{
	GENERATED_BODY()

public:
	/** Creates the rim "DrinkPoint" on the mesh. */
	ADrinkablePickupable();

	/** Played on the holding hand when the player drinks. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UHapticFeedbackEffect_Base* DrinkHapticFeedbackEffect = nullptr;

	/** The rim the player drinks from. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USceneComponent* DrinkPoint = nullptr;

	/** Content's reaction to a drink, before the drink goes back to its pool. */
	UFUNCTION(BlueprintImplementableEvent)
	void OnDrank();

	/** Drinks when held tipped over with the rim within 50 units of the player's camera: the haptic, OnDrank, and
	 *  back to the pool. Nothing without a camera to measure from. */
	void OnShoot() override;
};

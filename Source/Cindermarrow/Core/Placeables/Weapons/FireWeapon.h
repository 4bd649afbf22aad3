#pragma once

#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "FireWeapon.generated.h"

class UAnimSequenceBase;

/** The base of the guns: a pickup that shoots. */
UCLASS()
class CINDERMARROW_API AFireWeapon : public APickupableObject
{
	GENERATED_BODY()

public:
	/** Hand pose for shooting; the hand takes it when it grabs the weapon. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UAnimSequenceBase* ShootAnimationAsset = nullptr;
};

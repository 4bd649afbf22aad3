#pragma once

#include "Core/Placeables/Weapons/FireWeapon.h"
#include "Revolver.generated.h"

class UPhysicsConstraintComponent;
class UPrimitiveComponent;

/** A holstered revolver whose durability wears down with hits. */
UCLASS()
class CINDERMARROW_API ARevolver : public AFireWeapon
{
	GENERATED_BODY()

public:
	/** Binds the revolver to a holster sphere and the constraint that pulls it in; called by the pawn. */
	void SetupHolster(UPrimitiveComponent* Holster, UPhysicsConstraintComponent* Constraint);

protected:
	/** The holster sphere. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	UPrimitiveComponent* ParentHolder = nullptr;

	/** The constraint that pulls the revolver into the holster. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	UPhysicsConstraintComponent* ParentHolderPhysicsConstraint = nullptr;
};

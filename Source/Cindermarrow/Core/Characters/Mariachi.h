#pragma once

#include "Core/Characters/BasicEnemy.h"
#include "Templates/SubclassOf.h"
#include "Mariachi.generated.h"

class APickupableObject;

/** An enemy that dashes and teleports toward the player and drops a pickup when it dies. */
UCLASS()
class CINDERMARROW_API AMariachi : public ABasicEnemy
{
	GENERATED_BODY()

public:
	/** Small fists (radius 15) and a ragdoll death. */
	explicit AMariachi(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** The pickup dropped at death. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<APickupableObject> DropActorClass;

	/** Distance from which it dashes, read by the line check and the service. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float DashRange = 250.f;

	/** A dash is being prepared: set by the teleport-point task, read and cleared by content's animation. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bCanLoadDash = false;

	/** DropActorClass. */
	TSubclassOf<APickupableObject> GetDropActorClass() const override;
};

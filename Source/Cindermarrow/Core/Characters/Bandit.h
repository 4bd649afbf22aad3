#pragma once

#include "Core/Characters/BasicEnemy.h"
#include "Templates/SubclassOf.h"
#include "Bandit.generated.h"

class APickupableObject;
class UAnimSequenceBase;
class UStaticMesh;

/** One weapon a bandit can carry. */
USTRUCT(BlueprintType)
struct CINDERMARROW_API FBanditWeapon
{
	GENERATED_BODY()

	/** The weapon's mesh. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UStaticMesh* WeaponMesh = nullptr;

	/** The pose that holds the weapon. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UAnimSequenceBase* HoldWeaponAnim = nullptr;

	/** The pickup dropped when the bandit dies. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<APickupableObject> DropActorClass;
};

/** An enemy that shoots pooled bullets at the player. */
UCLASS()
class CINDERMARROW_API ABandit : public ABasicEnemy
{
	GENERATED_BODY()
};

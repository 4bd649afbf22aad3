#pragma once

#include "Core/Characters/BasicEnemy.h"
#include "Templates/SubclassOf.h"
#include "Bandit.generated.h"

class APickupableObject;
class UAnimSequenceBase;
class UParticleSystem;
class UShootingComponent;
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

/** An enemy that shoots pooled bullets at the player with one of the weapons it may carry, and drops that weapon. */
UCLASS()
class CINDERMARROW_API ABandit : public ABasicEnemy
{
	GENERATED_BODY()

public:
	/** Creates the muzzle on the capsule and removes the fists (a bandit has none); the face ornament takes the body
	 *  material, and death is a ragdoll. */
	explicit ABandit(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** The muzzle the bandit's bullets leave from. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	UShootingComponent* ShootingComponent = nullptr;

	/** Muzzle effect of each shot. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* ShootEffect = nullptr;

	/** Shooting range, read by the line check and the service. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxShootRange = 0.f;

	/** A roll at or above this (0 to 100) makes a shot exact; below it the shot is jittered. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ShootingAccuracyPercentage = 50.f;

	/** The weapons the bandit may carry; one is chosen at random with the outfit. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FBanditWeapon> Weapons;

	/** Index in Weapons of the weapon carried; INDEX_NONE while there is none. */
	int32 SelectedWeaponIndex = INDEX_NONE;

	/** One shot at the target along the aim, exact or jittered by the accuracy roll; the shoot task calls it. */
	void ShootPlayer();

	/** The basic enemy's start of a life, with a full, ready magazine. */
	void Enable() override;
	/** The basic outfit, then the weapon: shown, chosen at random among Weapons, with the chosen mesh. */
	void RandomizeOutfit() override;
	/** The carried weapon's pickup, or none without a weapon. */
	TSubclassOf<APickupableObject> GetDropActorClass() const override;
};

#pragma once

#include "Core/Placeables/Weapons/FireWeapon.h"
#include "TimerManager.h"
#include "Revolver.generated.h"

class UHapticFeedbackEffect_Base;
class UParticleSystemComponent;
class UPhysicsConstraintComponent;
class UPrimitiveComponent;
class USoundWave;
class UStaticMeshComponent;

/**
 * The player's own gun. It lives in a holster sphere on the player's body, is pulled back into it by a constraint
 * drive whenever it is released, reloads when it touches or snaps into the holster, animates its hammer, cylinder and
 * cylinder lock, can fire an automatic bonus, and is knocked out of the hand after a number of bullet hits.
 */
UCLASS()
class CINDERMARROW_API ARevolver : public AFireWeapon
{
	GENERATED_BODY()

public:
	/** Creates the hammer, the cylinder lock with the cylinder on it, the reload hint (none of them colliding) and the
	 *  trail shown while flying back (off until a drop, absolute scale). */
	ARevolver();

	// Components
	/** Cocked by a trigger pull; eases back. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* Hammer = nullptr;

	/** Swings open while the revolver is empty. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* CylinderLock = nullptr;

	/** Turns one chamber per shot. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* Cylinder = nullptr;

	/** Shown while the revolver is empty. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* ReloadHint = nullptr;

	/** The trail while flying back to the holster. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UParticleSystemComponent* PSRevolverTrail = nullptr;

	// Holster drive
	/** Drive strength while held or not yet snapped. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float NormalHolderPullStrength = 10.f;

	/** Drive strength once snapped. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float SnapToHolderPullStrength = 10000.f;

	/** Strength units per second toward the snapped strength. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float HolderStrengthInterpolateSpeed = 400.f;

	// Durability
	/** Bullet hits before the revolver is knocked out of the hand. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float DurabilityOnHand = 3.f;

	/** Hits left; counted in the holster too. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	float CurrentDurabilityOnHand = 0.f;

	// Bonus
	/** Shots of the automatic bonus. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	int32 BonusNumberOfShots = 30;

	// Animation
	/** Target roll of the cylinder; one chamber further per shot. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	float CylinderRotationStep = 0.f;

	/** The cylinder lock's pose while empty. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	FRotator CylinderLockUnloadedRelativeRotation = FRotator(0.f, 0.f, 75.f);

	/** The pose the cylinder lock is moving toward. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	FRotator CylinderLockTargerRotation = FRotator::ZeroRotator;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float CylinderAnimationSpeed = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float CylinderLockAnimationSpeed = 5.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float HammerAnimationSpeed = 15.f;

	// Feedback
	/** Played on the holding hand by a reload. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UHapticFeedbackEffect_Base* ReloadFeedbackEffect = nullptr;

	/** Played at the holster when the bonus starts. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundWave* BonusSoundWave = nullptr;

	// Holster
	/** Binds the revolver to a holster sphere and the constraint that pulls it in; called by the pawn. */
	void SetupHolster(UPrimitiveComponent* Holster, UPhysicsConstraintComponent* Constraint);

	/** Marks the revolver snapped and reloads it; teleports it into the holster when immediate. Nothing without a
	 *  holster. */
	void SnapToHolder(bool bImmediate);

	/** Refills the magazine, unless bonus shots remain; an empty bonus ends with it. */
	void ReloadRevolver();

	/** Starts the automatic bonus: a full reload, then BonusNumberOfShots automatic shots. */
	void ActivateAutomaticBonus();

	/** Turns the trail off; a timer target after a snap. */
	void DeactivateTrail();

	/** The mesh begins to overlap something: a holster snaps the revolver in. */
	UFUNCTION()
	void OnComponentBeginOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	/** The mesh stops overlapping something. */
	UFUNCTION()
	void OnComponentEndOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

	// Fire weapon
	/** The gun's trigger pull, then the hammer is cocked. */
	UFUNCTION()
	void OnShoot() override;
	/** The recoil, the empty pose after the last shot, and one chamber on. */
	void PlayShootAnimations() override;

	// IPickupable
	/** The pickup's grab; binds the revolver to the hand's pawn's holster and turns the drive off while held. */
	void OnPickedUp(AUserMotionController* Hand) override;
	/** The gun's drop; the drive pulls the revolver back and it snaps in at once at the holster, else in a second. */
	void OnDropped() override;

	// Engine
	/** The gun's begin play, the holster counting, full durability and the moving parts' material. */
	void BeginPlay() override;
	/** The drive strength, scaled for slow motion, and the moving parts easing to their poses. */
	void Tick(float DeltaSeconds) override;
	/** Bullet hits wear the durability down, knocking the revolver out of a hand at zero; they always push it up. */
	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

protected:
	/** The holster sphere. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	UPrimitiveComponent* ParentHolder = nullptr;

	/** The constraint that pulls the revolver into the holster. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	UPhysicsConstraintComponent* ParentHolderPhysicsConstraint = nullptr;

private:
	/** Switches the constraint's position drives: linear on every axis, and twist and swing. */
	void SetHolderDrives(bool bEnabled) const;
	/** Shows or hides the reload hint with its children. */
	void ShowReloadHint(bool bShown) const;

	/** The snap after a drop away from the holster. */
	FTimerHandle SnapTimerHandle;
	/** The trail's end after a snap. */
	FTimerHandle TrailTimerHandle;
	/** The drive strength now; the normal strength from begin play. */
	float CurrentHolderPullStrength = 0.f;
	/** Snapped into the holster since the last drop away from it. */
	bool bSnappedToHolder = true;
	/** Holster components the mesh overlaps. */
	int32 HolderOverlapCount = 0;
};

#pragma once

#include "Core/Characters/BasicEnemy.h"
#include "GameFramework/DamageType.h"
#include "Templates/SubclassOf.h"
#include "Chihuahua.generated.h"

class UArrowComponent;
class UBoxComponent;
class UMaterialInstanceDynamic;
class USplineComponent;

/** The dog's attack state, the value of the blackboard key "ChihuahuaState". */
UENUM()
enum class EChihuahuaStateEnum : uint8
{
	ChihuahuaState_Swank = 0,
	ChihuahuaState_Charge = 1,
	ChihuahuaState_Jump = 2,
	ChihuahuaState_JumpBack = 3,
	ChihuahuaState_EnterCombat = 4
};

/** The predicted arc of the dog's last jump. */
USTRUCT(BlueprintType)
struct CINDERMARROW_API FJumpDestinationResult
{
	GENERATED_BODY()

	/** World positions of the predicted path, in order. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FVector> TracePoints;

	/** Reserved for a landing point on the navigation mesh. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector NavMeshLocation = FVector::ZeroVector;

	/** Where the predicted path hit something. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector TraceLocation = FVector::ZeroVector;

	/** The predicted path hit something. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bFoundJumpDestination = false;

	/** Reserved for a landing point on the navigation mesh. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bFoundNavMeshPoint = false;
};

/**
 * The dog: charges with arms and body that hurt the player once per charge, jumps along a predicted ballistic arc
 * onto the player with a hit where it lands, and jumps back. The behaviour tree's tasks fly the arcs this class
 * computes and switch the arms and feet.
 */
UCLASS()
class CINDERMARROW_API AChihuahua : public ABasicEnemy
{
	GENERATED_BODY()

public:
	/** The arc spline with the landing marker, the jump start arrow, the arm boxes and the landing and feet spheres,
	 *  all without collision; no fists. */
	explicit AChihuahua(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Effect at a landing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* HitGroundEffect = nullptr;

	/** Jump sound. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundBase* JumpSound = nullptr;

	/** Landing sound. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundBase* LandSound = nullptr;

	/** Reach of a charge. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ChargeRange = 2500.f;

	/** Length of a back-jump. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float BackJumpRange = 2500.f;

	/** Right arm hit box. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UBoxComponent* RightArmCollision = nullptr;

	/** Left arm hit box. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UBoxComponent* LeftArmCollision = nullptr;

	/** Start point of the jump arcs. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UArrowComponent* JumpArrow = nullptr;

	/** The arc the jumps follow, in world space. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USplineComponent* ArcSpline = nullptr;

	/** Marker at the predicted landing point. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USceneComponent* FinalPoint = nullptr;

	/** Landing-zone decoration. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* LandZone = nullptr;

	/** Landing-zone border. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* ZoneLimits = nullptr;

	/** Landing indicator; its material shows the jump's progress. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* LandIndicator = nullptr;

	/** Damage of a landing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float LandHitDamage = 30.f;

	/** For content; the landing measures with the landing sphere's radius. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float LandHitRadius = 500.f;

	/** Damage type of a landing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<UDamageType> LandHitDamageType;

	/** Damage of a body hit in a charge. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float BodyDamage = 25.f;

	/** Damage of an arm hit in a charge. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ArmDamage = 20.f;

	/** Landing damage sphere, at the landing point. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USphereComponent* LandDamageArea = nullptr;

	/** Feet sphere that crushes other enemies in the second part of a jump. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USphereComponent* FeetDamageArea = nullptr;

	/** Time scale of the jump along the arc. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float JumpSpeedMod = 1.f;

	/** Time scale of the back-jump along the arc. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float BackJumpSpeedMod = 1.f;

	/** The last predicted arc. */
	FJumpDestinationResult JumpDestination;
	/** The actor given to ActivateCombat. */
	AActor* JumpTarget = nullptr;

	/** A jump was started and waits for content's take-off to release it. */
	UPROPERTY(BlueprintReadWrite)
	bool bDoJump = false;

	/** The jump passed its turning point (for content's animation). */
	UPROPERTY(BlueprintReadWrite)
	bool bChangeJump = false;

	/** Arm pose of the charge: X the left arm, Y the right, Z set while a charge is armed. */
	UPROPERTY(BlueprintReadWrite)
	FVector ArmsConfig = FVector::ZeroVector;

	/** The running charge may still hurt the player. */
	bool bChargeHitArmed = false;
	/** Seconds travelled along ArcSpline in the jump. */
	float JumpProgress = 0.f;
	/** Seconds travelled along ArcSpline in the back-jump. */
	float BackJumpProgress = 0.f;

	/** Starts the fight with a jump at the actor; content names the parameter JumpTarget. */
	UFUNCTION(BlueprintCallable)
	void ActivateCombat(AActor* JumpTarget);

	/** The landing: hurts the player standing in the landing sphere; content's animation calls it. */
	UFUNCTION(BlueprintCallable)
	void JumpHardHit();

	/** An arm touched something during a charge. */
	UFUNCTION(BlueprintCallable)
	void OnArmOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	/** The body touched something during a charge: the player once, other enemies every time. */
	UFUNCTION(BlueprintCallable)
	void OnBodyOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	/** The feet came down on something during a jump. */
	UFUNCTION(BlueprintCallable)
	void OnFeetOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	/** Plays the jump sound attached to the dog. */
	UFUNCTION()
	void PlayJumpSound();

	/** Computes a new jump arc onto the target, or 300 units in front of the tracked point without one. */
	void TriggerJump(AActor* Target);
	/** Computes a back-jump arc, BackJumpRange behind the dog. */
	void TriggerBackJump();

	/** Whether ArcSpline can be flown: two points at least and a positive, finite duration. A jump without
	 *  destination, an arc already flown, a failed launch or a world without gravity leave one that cannot. */
	bool HasFlyableArc() const;
	/** Puts the dog where ArcSpline is at the time, sweeping. */
	void MoveAlongArc(float Time);

	/** Shows the jump's progress, 0 to 1, on the landing indicator's material; nothing without the material. */
	void SetCompletionRate(float Rate) const;

	/** Binds the arm, feet and second body overlaps and makes the landing indicator's material. */
	void BeginPlay() override;
	/** Leaves the pool with the landing marker hidden. */
	void Enable() override;

private:
	/** The dynamic material of LandIndicator. */
	UPROPERTY()
	UMaterialInstanceDynamic* MeshComponentDynamicMaterial = nullptr;

	/** Fills ArcSpline and JumpDestination with the predicted path of a launch from JumpArrow toward End. */
	void PredictArc(const FVector& End, float ArcParam);
	/** Point damage by the dog on the actor, along its heading. */
	void HitWith(AActor* OtherActor, float Amount, const FHitResult& SweepResult);
	/** The player hit of a charge, once per charge; sends the tree to the back-jump. */
	void HitPlayerInCharge(AActor* OtherActor, float Amount, const FHitResult& SweepResult);
	/** The blackboard of this life's controller, or null. */
	UBlackboardComponent* GetDogBlackboard() const;
};

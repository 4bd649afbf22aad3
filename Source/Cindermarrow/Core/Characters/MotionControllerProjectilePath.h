#pragma once

#include "GameFramework/Actor.h"
#include "Delegates/DelegateCombinations.h"

#include <optional>

#include "MotionControllerProjectilePath.generated.h"

class AMotionControllerPawn;
class AUserMotionController;
class UArrowComponent;
class UMaterialInstance;
class UMaterialInstanceDynamic;
class UParticleSystemComponent;
class USceneComponent;
class USplineComponent;
class USplineMeshComponent;
class UStaticMesh;
class UStaticMeshComponent;

/** Raised when the stick is released over a valid destination. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(ProjectilePathEvent);

/** What one frame's arc prediction found; filled anew each frame. */
USTRUCT(BlueprintType)
struct CINDERMARROW_API FProjectilePathResult
{
	GENERATED_BODY()

	/** World positions of the predicted path, first to last. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FVector> TracePoints;

	/** The prediction hit something at a non-zero location. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bFoundHitLocation = false;

	/** Where the path ends. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector HitLocation = FVector::ZeroVector;

	/** The resolved teleport floor point. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector DestinationLocation = FVector::ZeroVector;

	/** The facing the player will have after teleporting. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRotator DestinationRotation = FRotator::ZeroRotator;

	/** The destination marker is to be shown. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bShowCylinder = false;

	/** Not filled by the arc, which keeps the hit actor itself. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	AActor* HitActor = nullptr;
};

/**
 * The arc a hand points with, for teleporting and for throwing. While active it predicts a ballistic path from its
 * direction arrow, draws it as a chain of segments that grows while the arc warms up, and marks the end as valid or
 * invalid; a teleport arc also resolves a floor destination with a facing chosen by the stick.
 */
UCLASS()
class CINDERMARROW_API AMotionControllerProjectilePath : public AActor
{
	GENERATED_BODY()

public:
	/** Ticks; creates the direction arrow, the spline, the end markers, the destination marker with its facing arrow,
	 *  their particles and the play-area outline. */
	AMotionControllerProjectilePath();

	// Components
	/** Launch point and direction of the prediction. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UArrowComponent* ArcDirection = nullptr;

	/** Carries the path's points for their tangents. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USplineComponent* ArcSpline = nullptr;

	/** Placed at the end of the path. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USceneComponent* ArcEndPoint = nullptr;

	/** End marker shown when the destination is valid. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* ValidArcEndPoint = nullptr;

	/** End marker shown when it is not. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* InvalidArcEndPoint = nullptr;

	/** Destination marker. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* DestinationCylinder = nullptr;

	/** Effect of the destination marker. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UParticleSystemComponent* DestinationCylinderParticles = nullptr;

	/** Shows the facing after teleporting. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* ArrowIndicator = nullptr;

	/** Effect of the facing arrow. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UParticleSystemComponent* ArrowIndicatorParticles = nullptr;

	/** Optional play-area outline at the destination. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* RoomScaleMesh = nullptr;

	// Owners
	/** The player pawn. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	AMotionControllerPawn* MotionControllerPawn = nullptr;

	/** The hand that drives the arc: a throw arc's own hand, or the hand that last activated the teleport arc. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	AUserMotionController* UserMotionController = nullptr;

	/** The segments that draw the path, created at begin play. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	TArray<USplineMeshComponent*> SplineMeshes;

	/** Raised when the stick is released over a valid destination; the pawn teleports on it. */
	UPROPERTY()
	::ProjectilePathEvent ProjectilePathEvent;

	// Settings
	/** Begin play deactivates the arc, hiding its destination parts until the first activation. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bStartDeactivated = true;

	/** The arc may be activated at all. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bCanActivate = true;

	/** Warm-up time in seconds after each activation; a warming-up arc is never valid. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ActivationDelay = 0.33f;

	/** The squared stick deflection must exceed this to activate the arc. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ActivationThreshold = 0.7f;

	/** Dead zone on |Up| + |Right| below which the stick chooses no facing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ThumbDeadzone = 0.7f;

	/** Choose the facing by rolling the controller instead of the stick; the pawn sets it for one headset type. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bUseControllerRollToRotate = false;

	/** Mesh of each path segment. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	UStaticMesh* ArcBeamMesh = nullptr;

	/** Material of the path segments. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	UMaterialInstance* ArcBeamMaterial = nullptr;

	/** The facing arrow's dynamic material, made at begin play. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	UMaterialInstanceDynamic* DynamicArrowIndicatorMaterial = nullptr;

	/** Launch speed of the prediction in units per second; a throw arc gets the pawn's. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float LaunchVelocity = 900.f;

	/** Show the play-area outline with the destination. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	bool bShowRoomScale = false;

	/** Resolve the destination on the navigation mesh and rotation markers (teleporting) rather than on the floor
	 *  straight below the hit (throwing). */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	bool bCheckNavmesh = true;

	/** Degrees by which the chosen facing may differ from a rotation marker's on each axis. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TeleportRotationTolerance = 25.f;

	// State
	/** The arc is shown and updated. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	bool bIsActive = false;

	/** The current destination can be used. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	bool bIsValidDestination = false;

	/** Last frame's validity, for the haptic pulse on a change. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	bool bLastFrameValidDestination = false;

	/** The driving hand's controller rotation when the arc was activated. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	FRotator InitialControllerRotation = FRotator::ZeroRotator;

	/** The facing chosen by the player. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	FRotator DestinationRotationFromInput = FRotator::ZeroRotator;

	/** Dynamic material shared by the path segments, made at begin play. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	UMaterialInstanceDynamic* DynamicArcBeamMaterial = nullptr;

	/** The actor the last prediction hit; null without a hit. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	AActor* LastHitActor = nullptr;

	// Driving
	/** Feeds one frame of stick input from the hand: activates past the threshold, deactivates at or below it and
	 *  then raises ProjectilePathEvent over a valid destination, and chooses the facing while active. */
	UFUNCTION()
	void HandleEvents(AUserMotionController* Controller, float UpAxis, float RightAxis);

	/** The arc may activate and the squared deflection exceeds the threshold. */
	UFUNCTION()
	bool IsOverActivationThreshold(float UpAxis, float RightAxis) const;

	/** Where the pawn's origin goes so that the head, not the play-area centre, ends above the marker. */
	UFUNCTION(BlueprintCallable, BlueprintPure)
	FVector GetDestinationLocation() const;

	/** The facing after teleporting: the facing arrow's world rotation. */
	UFUNCTION(BlueprintCallable, BlueprintPure)
	FRotator GetDestinationRotation() const;

	/** The pawn's rotation after teleporting: the facing arrow's rotation less the head's yaw inside the play space
	 *  (by the pawn's correction percentage), so that the head faces the arrow. */
	FRotator GetTeleportRotation() const;

	// Engine
	/** Deactivates by the start-up switch, makes the dynamic materials and creates the hidden path segments. */
	void BeginPlay() override;
	/** Updates the arc once it has a pawn and a driving hand. */
	void Tick(float DeltaSeconds) override;

private:
	UFUNCTION()
	void Activate();
	UFUNCTION()
	void Deactivate();
	UFUNCTION()
	void ClearArc();
	UFUNCTION()
	void UpdateArc(float DeltaTime);
	UFUNCTION()
	void LaunchTraceProjectile(FProjectilePathResult& Result);
	UFUNCTION()
	void ResolveFinalDestination(FProjectilePathResult& Result);
	UFUNCTION()
	bool CheckTeleportRotationActor(FProjectilePathResult& Result);
	UFUNCTION()
	void UpdateDestinationComponents(FProjectilePathResult& Result, float PercentReady);
	UFUNCTION()
	void UpdateArcSpline(FProjectilePathResult& Result, float PercentReady);
	UFUNCTION()
	void UpdateArcEndpoint(FProjectilePathResult& Result);
	UFUNCTION()
	FRotator GetRotationFromInput(float UpAxis, float RightAxis);

	/** Seconds since the last activation. */
	float ActivationTime = 0.f;
	/** Whether this arc's destination particles are switched on; unset until the first update decides. */
	std::optional<bool> bDestinationParticlesActive;
};

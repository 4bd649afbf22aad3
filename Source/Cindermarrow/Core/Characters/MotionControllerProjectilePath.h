#pragma once

#include "GameFramework/Actor.h"
#include "Delegates/DelegateCombinations.h"
#include "MotionControllerProjectilePath.generated.h"

class AMotionControllerPawn;
class AUserMotionController;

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

/** The arc a hand points with, for teleporting and for throwing. */
UCLASS()
class CINDERMARROW_API AMotionControllerProjectilePath : public AActor
{
	GENERATED_BODY()

public:
	/** The player pawn. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	AMotionControllerPawn* MotionControllerPawn = nullptr;

	/** The hand that drives the arc: a throw arc's owner. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	AUserMotionController* UserMotionController = nullptr;

	/** Launch speed of the prediction, in world units per second; a throw arc gets the pawn's value. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float LaunchVelocity = 900.f;

	/** Raised when the stick is released over a valid destination; the pawn teleports on it. */
	UPROPERTY()
	::ProjectilePathEvent ProjectilePathEvent;

	/** Choose the facing by rolling the controller instead of the stick; the pawn sets it for one headset type. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bUseControllerRollToRotate = false;

	/** The driving hand's stick this frame: shows, updates or hides the arc; every tick. */
	void HandleEvents(AUserMotionController* Controller, float UpAxis, float RightAxis);
};

#pragma once

#include "GameFramework/Actor.h"
#include "InputCoreTypes.h"
#include "UserMotionController.generated.h"

class AMotionControllerPawn;
class APickupableObject;
class USkeletalMeshComponent;

/** One hand: grabs, holds, throws, shoots and punches. */
UCLASS()
class CINDERMARROW_API AUserMotionController : public AActor
{
	GENERATED_BODY()

public:
	/** The visible hand; the health bracelet sits on the right one. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USkeletalMeshComponent* HandMesh = nullptr;

	/** Which controller this hand is: Left or Right once set up. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	EControllerHand Hand = EControllerHand::Special_9;

	/** The player's other hand, set by the pawn. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	AUserMotionController* OtherHandController = nullptr;

	/** The owning pawn, set by SetupHand. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	AMotionControllerPawn* MotionControllerPawn = nullptr;

	/** Length of the grab trace; the pawn hands its own over in SetupHand. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float GrabRange = 300.f;

	/** Draw the grab trace; copied from the pawn. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bShowGrabLaser = false;

	/** The held pickup. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	APickupableObject* AttachedObject = nullptr;

	/** Lets go of the held pickup, which then falls under its own physics. */
	UFUNCTION(BlueprintCallable)
	void DropActor();

	/** Called by the pawn on a newly spawned hand before its spawn finishes: which side it is, its pawn and reach. */
	void SetupHand(AMotionControllerPawn* Pawn, EControllerHand InHand, float InGrabRange);
};

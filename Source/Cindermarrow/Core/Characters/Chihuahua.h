#pragma once

#include "Core/Characters/BasicEnemy.h"
#include "Chihuahua.generated.h"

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

/** The dog: charges, jumps onto the player and jumps back. */
UCLASS()
class CINDERMARROW_API AChihuahua : public ABasicEnemy
{
	GENERATED_BODY()
};

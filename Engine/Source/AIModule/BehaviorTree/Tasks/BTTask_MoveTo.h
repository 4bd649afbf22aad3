#pragma once

// UBTTask_MoveTo: moves the controlled pawn to the actor of an Object key or the point of a Vector key through the
// controller's path following, and succeeds when the move does (at once when the pawn is already there). A null or
// invalid goal, or no path, fails it; any other end of the move fails it too; an abort stops the move. With
// bObserveBlackboardValue, a goal key that changes during the move starts a move to the new goal.

#include "AITypes.h"
#include "BehaviorTree/Tasks/BTTask_BlackboardBase.h"
#include "BTTask_MoveTo.generated.h"

class AActor;
class AAIController;

/** What a MoveTo task keeps per tree instance. */
struct AIMODULE_API FBTMoveToTaskMemory
{
	/** The move the task waits for. */
	uint32 MoveRequestID = 0;
	/** The goal the move was made for, to see the key change. */
	const AActor* GoalActor = nullptr;
	FVector GoalLocation = FVector::ZeroVector;
};

UCLASS()
class AIMODULE_API UBTTask_MoveTo : public UBTTask_BlackboardBase
{
	GENERATED_BODY()

public:
	UBTTask_MoveTo();

	/** How near the goal counts as there, beyond the radii the reach test includes. */
	UPROPERTY(EditAnywhere, Category = Node)
	float AcceptableRadius = 5.f;
	/** Whether the pawn may face elsewhere than along the path. */
	UPROPERTY(EditAnywhere, Category = Node)
	bool bAllowStrafe = false;
	/** Whether a path that ends short of an unreachable goal is followed. */
	UPROPERTY(EditAnywhere, Category = Node)
	bool bAllowPartialPath = true;
	/** Whether a goal actor that moves is followed (new paths as it goes). */
	UPROPERTY(EditAnywhere, Category = Node)
	bool bTrackMovingGoal = true;
	/** Whether a goal point is first projected onto the navigation. */
	UPROPERTY(EditAnywhere, Category = Node)
	bool bProjectGoalLocation = true;
	/** Whether the pawn's radius adds to the reach. */
	UPROPERTY(EditAnywhere, Category = Node)
	bool bReachTestIncludesAgentRadius = true;
	/** Whether a goal actor's radius adds to the reach. */
	UPROPERTY(EditAnywhere, Category = Node)
	bool bReachTestIncludesGoalRadius = true;
	/** Whether a change of the goal key during the move re-targets it. */
	UPROPERTY(EditAnywhere, Category = Node)
	bool bObserveBlackboardValue = false;

	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	uint16 GetInstanceMemorySize() const override { return sizeof(FBTMoveToTaskMemory); }

protected:
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;

private:
	/** Starts the move to the key's goal: InProgress, Succeeded when already there, or Failed. */
	EBTNodeResult::Type PerformMoveTask(UBehaviorTreeComponent& OwnerComp, FBTMoveToTaskMemory& Memory) const;
	/** Whether the key now names another goal than the move was made for. */
	bool HasGoalChanged(const UBehaviorTreeComponent& OwnerComp, const FBTMoveToTaskMemory& Memory) const;
};

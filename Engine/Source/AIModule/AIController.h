#pragma once

// AAIController: a controller run by a behaviour tree. RunBehaviorTree sets up its blackboard from the tree's asset
// and starts the tree on a behaviour-tree component that ticks with the controller (and before the pawn). Each tick
// the control rotation turns toward the focal point when one is set, else follows the pawn, and the pawn faces it.
// Letting the pawn go stops the logic (bStopAILogicOnUnposses) and ends a move; destroying the controller destroys
// its tree and blackboard with it. Moves (MoveTo, MoveToActor, MoveToLocation) find a path on the world's navigation
// and hand it to the path-following component, which walks the pawn along it; a move that may not strafe keeps the
// controller looking along the path.

#include "AITypes.h"
#include "AI/Navigation/NavigationTypes.h"
#include "GameFramework/Controller.h"
#include "Navigation/PathFollowingComponent.h"
#include "UObject/WeakObjectPtr.h"
#include "AIController.generated.h"

class UBehaviorTree;
class UBlackboardComponent;
class UBlackboardData;
class UBrainComponent;
class UNavigationQueryFilter;

/** The focus an AI controller keeps in each priority slot: an actor, else a point. */
struct AIMODULE_API FFocusKnowledge
{
	struct FFocusItem
	{
		TWeakObjectPtr<AActor> Actor;
		FVector Position = FAISystem::InvalidLocation;
	};
	TArray<FFocusItem> Priorities;
};

UCLASS(BlueprintType, Blueprintable)
class AIMODULE_API AAIController : public AController
{
	GENERATED_BODY()

public:
	AAIController();

	/** The logic the controller runs; a behaviour-tree component once RunBehaviorTree has run. */
	UPROPERTY(BlueprintReadWrite, Category = AI)
	UBrainComponent* BrainComponent = nullptr;

	/** Whether letting the pawn go stops the logic. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = AI)
	bool bStopAILogicOnUnposses = true;

	/** Without a focal point, the control rotation follows the pawn's rotation. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = AI)
	bool bSetControlRotationFromPawnOrientation = true;

	// Logic
	/** Initialises the blackboard from the tree's blackboard (every key invalid), creates the behaviour-tree
	 *  component if needed and starts the tree, looped; its first search runs at the component's next tick. False,
	 *  creating nothing, for a null tree. */
	UFUNCTION(BlueprintCallable, Category = AI)
	virtual bool RunBehaviorTree(UBehaviorTree* BTAsset);
	/** Creates the blackboard component if needed and initialises it from the asset (every key invalid). */
	bool UseBlackboard(UBlackboardData* BlackboardAsset, UBlackboardComponent*& BlackboardComponent);
	UFUNCTION(BlueprintCallable, Category = AI)
	UBlackboardComponent* GetBlackboardComponent() { return Blackboard; }
	const UBlackboardComponent* GetBlackboardComponent() const { return Blackboard; }

	// Moves
	/** Moves the pawn to the actor, following it when it moves. AlreadyAtGoal when it is within reach (the
	 *  acceptance radius, plus both radii), Failed without a pawn, a goal or a path. A negative radius is 0. */
	EPathFollowingRequestResult::Type MoveToActor(AActor* Goal, float AcceptanceRadius = -1.f, bool bStopOnOverlap = true, bool bUsePathfinding = true, bool bCanStrafe = true, TSubclassOf<UNavigationQueryFilter> FilterClass = nullptr, bool bAllowPartialPath = true);
	/** Moves the pawn to the point (first projected onto the navigation when asked). */
	EPathFollowingRequestResult::Type MoveToLocation(const FVector& Dest, float AcceptanceRadius = -1.f, bool bStopOnOverlap = true, bool bUsePathfinding = true, bool bProjectDestinationToNavigation = false, bool bCanStrafe = true, TSubclassOf<UNavigationQueryFilter> FilterClass = nullptr, bool bAllowPartialPath = true);
	/** Finds a path for the request and starts following it; the result names the move it started. */
	virtual FPathFollowingRequestResult MoveTo(const FAIMoveRequest& MoveRequest, FNavPathSharedPtr* OutPath = nullptr);
	/** Ends the current move as Aborted. */
	UFUNCTION(BlueprintCallable, Category = AI)
	virtual void StopMovement();
	/** What the path following does now. */
	EPathFollowingStatus::Type GetMoveStatus() const;
	UPathFollowingComponent* GetPathFollowingComponent() const { return PathFollowingComponent; }
	/** A move ended: the path's focus is dropped. Called by the path following after it is idle again. */
	virtual void OnMoveCompleted(FAIRequestID RequestID, const FPathFollowingResult& Result);

	// Focus
	/** Looks at an actor (null clears the slot's actor). */
	UFUNCTION(BlueprintCallable, Category = AI)
	virtual void SetFocus(AActor* NewFocus, uint8 InPriority = EAIFocusPriority::Gameplay);
	/** Looks at a point. */
	UFUNCTION(BlueprintCallable, Category = AI)
	virtual void SetFocalPoint(FVector NewFocus, uint8 InPriority = EAIFocusPriority::Gameplay);
	/** Forgets the slot's focus. */
	UFUNCTION(BlueprintCallable, Category = AI)
	virtual void ClearFocus(uint8 InPriority);
	/** The point of the highest slot that has one (an actor's location first), else FAISystem::InvalidLocation. */
	UFUNCTION(BlueprintCallable, Category = AI)
	FVector GetFocalPoint() const;
	FVector GetFocalPointForPriority(uint8 InPriority) const;
	/** The actor of the highest slot that has one. */
	UFUNCTION(BlueprintCallable, Category = AI)
	AActor* GetFocusActor() const;
	AActor* GetFocusActorForPriority(uint8 InPriority) const;
	/** Where on an actor the controller looks: its location. */
	virtual FVector GetFocalPointOnActor(const AActor* Actor) const;
	/** Turns the control rotation toward the focal point (pitch only toward a pawn), else to the pawn's rotation,
	 *  and lets the pawn face it. */
	virtual void UpdateControlRotation(float DeltaTime, bool bUpdatePawn = true);

	// Overrides
	void Tick(float DeltaSeconds) override;
	/** Forgets the focus: a controller that ended play looks at nothing. */
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	/** Lets the pawn go, then stops the logic when bStopAILogicOnUnposses. */
	void UnPossess() override;

protected:
	/** Moves the tick order of the tree component with the pawn: it ticks before the pawn and its movement. */
	void SetPawn(APawn* InPawn) override;

	/** Walks the pawn along the paths of its moves. */
	UPROPERTY(VisibleDefaultsOnly, Category = AI)
	UPathFollowingComponent* PathFollowingComponent = nullptr;

	/** The blackboard the tree works on. */
	UPROPERTY(Transient)
	UBlackboardComponent* Blackboard = nullptr;

	FFocusKnowledge FocusInformation;

private:
	void AddBrainTickDependency(APawn* InPawn);
	void RemoveBrainTickDependency(APawn* InPawn);
};

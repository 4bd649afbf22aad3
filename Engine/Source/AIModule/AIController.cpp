/*
 * Steers a pawn on behalf of a behavior tree: it starts the tree with its blackboard, turns move
 * requests into paths, and turns the view and the pawn toward a focus. Moves go through MoveTo,
 * which hands a path to the path following component; while that component is moving without
 * strafing, Tick writes a focal point into the Move slot and then updates the control rotation
 * from the focus slots. SetPawn ties the tick order of brain, path following and pawn movement
 * together, so a change of pawn or brain has to remove the old ties before it adds new ones.
 */
#include "AIController.h"

#include "AI/Navigation/NavigationSystem.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"
#include "Navigation/PathFollowingComponent.h"
#include "Logging/LogMacros.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogAIController, Log, All);

namespace
{
	/** How far along its direction the focus of a non-strafing move lies ahead of the next corner. */
	constexpr float MoveFocusDistance = 10000.f;
}

AAIController::AAIController()
{
	// One slot per priority, with the priority itself as the index, hence the + 1. The focus
	// methods test the index against this array, so a priority beyond the last one is ignored.
	FocusInformation.Priorities.SetNum(EAIFocusPriority::LastFocusPriority + 1);
	PathFollowingComponent = CreateDefaultSubobject<UPathFollowingComponent>(TEXT("PathFollowingComponent"));
}

// Logic

bool AAIController::RunBehaviorTree(UBehaviorTree* BTAsset)
{
	if (!BTAsset)
	{
		UE_LOG(LogAIController, Warning, TEXT("%s: RunBehaviorTree was given no tree"), *GetName());
		return false;
	}
	// Null both when there is no brain and when the brain is of another kind; in either case a new
	// tree component is made further down.
	UBehaviorTreeComponent* TreeComponent = Cast<UBehaviorTreeComponent>(BrainComponent);
	if (TreeComponent)
	{
		// The old tree's observers leave the blackboard before it is laid out again.
		TreeComponent->StopTree(EBTStopMode::Safe);
	}
	// A tree without a blackboard asset runs on whatever blackboard the controller already has,
	// which may be none.
	UBlackboardComponent* BlackboardComponent = Blackboard;
	if (BTAsset->BlackboardAsset && !UseBlackboard(BTAsset->BlackboardAsset, BlackboardComponent))
	{
		// The previous tree has already been told to stop here, so a failed blackboard does not
		// bring it back.
		return false;
	}
	if (!TreeComponent)
	{
		// The fixed name is taken only when there is no brain yet. Beside an existing brain,
		// NAME_None leaves the engine to choose a free name.
		TreeComponent = NewObject<UBehaviorTreeComponent>(this, UBehaviorTreeComponent::StaticClass(), BrainComponent ? NAME_None : FName(TEXT("BTComponent")));
		TreeComponent->RegisterComponent();
		// Both helpers read BrainComponent, so the old brain's ties must go before the pointer
		// changes. Otherwise the pawn would keep waiting on a component it can no longer be untied
		// from here.
		RemoveBrainTickDependency(GetPawn());
		BrainComponent = TreeComponent;
		AddBrainTickDependency(GetPawn());
	}
	// Tree and blackboard learn of each other before StartTree, so the first nodes to run can
	// already use the link.
	TreeComponent->CacheBlackboardComponent(BlackboardComponent);
	if (BlackboardComponent)
	{
		BlackboardComponent->CacheBrainComponent(*TreeComponent);
	}
	return TreeComponent->StartTree(*BTAsset, EBTExecutionMode::Looped);
}

bool AAIController::UseBlackboard(UBlackboardData* BlackboardAsset, UBlackboardComponent*& BlackboardComponent)
{
	if (!BlackboardAsset)
	{
		// The caller still gets the current blackboard, even though the call reports failure.
		BlackboardComponent = Blackboard;
		return false;
	}
	// The component is made once and laid out again for each later asset, so pointers to it stay
	// good across trees.
	if (!Blackboard)
	{
		Blackboard = NewObject<UBlackboardComponent>(this, UBlackboardComponent::StaticClass(), FName(TEXT("BlackboardComponent")));
		Blackboard->RegisterComponent();
	}
	BlackboardComponent = Blackboard;
	if (!Blackboard->InitializeBlackboard(*BlackboardAsset))
	{
		UE_LOG(LogAIController, Warning, TEXT("%s: blackboard %s could not be set up"), *GetName(), *BlackboardAsset->GetName());
		return false;
	}
	return true;
}

// Moves

EPathFollowingRequestResult::Type AAIController::MoveToActor(AActor* Goal, float AcceptanceRadius, bool bStopOnOverlap, bool bUsePathfinding, bool bCanStrafe, TSubclassOf<UNavigationQueryFilter> FilterClass, bool bAllowPartialPath)
{
	FAIMoveRequest MoveRequest(Goal);
	MoveRequest.SetAcceptanceRadius(AcceptanceRadius).SetUsePathfinding(bUsePathfinding).SetCanStrafe(bCanStrafe).SetAllowPartialPath(bAllowPartialPath)
		.SetReachTestIncludesGoalRadius(bStopOnOverlap);
	return MoveTo(MoveRequest).Code;
}

EPathFollowingRequestResult::Type AAIController::MoveToLocation(const FVector& Dest, float AcceptanceRadius, bool bStopOnOverlap, bool bUsePathfinding, bool bProjectDestinationToNavigation, bool bCanStrafe, TSubclassOf<UNavigationQueryFilter> FilterClass, bool bAllowPartialPath)
{
	FAIMoveRequest MoveRequest(Dest);
	MoveRequest.SetAcceptanceRadius(AcceptanceRadius).SetUsePathfinding(bUsePathfinding).SetProjectGoalLocation(bProjectDestinationToNavigation)
		.SetCanStrafe(bCanStrafe).SetAllowPartialPath(bAllowPartialPath).SetReachTestIncludesAgentRadius(bStopOnOverlap);
	return MoveTo(MoveRequest).Code;
}

FPathFollowingRequestResult AAIController::MoveTo(const FAIMoveRequest& MoveRequest, FNavPathSharedPtr* OutPath)
{
	FPathFollowingRequestResult Result;
	APawn* const MyPawn = GetPawn();
	if (!MoveRequest.IsValid() || !MyPawn || !PathFollowingComponent || !PathFollowingComponent->GetMovementComponent())
	{
		UE_LOG(LogAIController, Warning, TEXT("%s: MoveTo needs a pawn with a movement component and a goal"), *GetName());
		return Result;
	}
	// A working copy, since the radius and possibly the goal are changed below. A radius of -5
	// becomes 0.
	FAIMoveRequest Request = MoveRequest;
	Request.SetAcceptanceRadius(FMath::Max(0.f, MoveRequest.GetAcceptanceRadius()));
	if (PathFollowingComponent->HasReached(Request))
	{
		// Already there: a move in progress ends, nothing starts.
		PathFollowingComponent->AbortMove(*this);
		Result.Code = EPathFollowingRequestResult::AlreadyAtGoal;
		return Result;
	}
	UNavigationSystem* NavSys = UNavigationSystem::GetCurrent<UNavigationSystem>(GetWorld());
	const FVector Start = PathFollowingComponent->GetMovementComponent()->GetActorFeetLocation();
	FVector Goal = Request.GetGoalLocation();
	FNavPathSharedPtr Path;
	if (Request.IsUsingPathfinding())
	{
		if (!NavSys)
		{
			return Result;
		}
		// Only a fixed location is moved onto the navigation data; an actor goal keeps its own
		// location.
		if (!Request.IsMoveToActorRequest() && Request.IsProjectingGoal())
		{
			FNavLocation Projected;
			if (!NavSys->ProjectPointToNavigation(Goal, Projected))
			{
				return Result;
			}
			Goal = Projected.Location;
			// The request gets the projected point too, so that the path's end and the request's
			// goal agree.
			Request.SetGoalLocation(Goal);
		}
		FPathFindingQuery Query(this, nullptr, Start, Goal);
		Query.bAllowPartialPaths = Request.IsUsingPartialPath();
		const FPathFindingResult Found = NavSys->FindPathSync(Query);
		// Failing here leaves a move already in progress untouched, unlike the already-at-goal
		// case above, which aborts it.
		if (!Found.IsSuccessful() || !Found.Path || !Found.Path->IsValid())
		{
			return Result;
		}
		Path = Found.Path;
	}
	else
	{
		// Straight at the goal.
		Path = MakeShareable(new FNavigationPath());
		// Two points, the pawn's feet and the goal. This branch never touches NavSys, so it works
		// in a world without navigation.
		Path->PathPoints.Add(FNavPathPoint(Start));
		Path->PathPoints.Add(FNavPathPoint(Goal));
	}
	Result.MoveId = PathFollowingComponent->RequestMove(Request, Path);
	if (Result.MoveId.IsValid())
	{
		Result.Code = EPathFollowingRequestResult::RequestSuccessful;
		// OutPath is written only when the move was accepted; on every other return the caller's
		// pointer keeps its old value.
		if (OutPath)
		{
			*OutPath = Path;
		}
	}
	return Result;
}

void AAIController::StopMovement()
{
	if (PathFollowingComponent)
	{
		PathFollowingComponent->AbortMove(*this);
	}
}

EPathFollowingStatus::Type AAIController::GetMoveStatus() const
{
	return PathFollowingComponent ? PathFollowingComponent->GetStatus() : EPathFollowingStatus::Idle;
}

void AAIController::OnMoveCompleted(FAIRequestID RequestID, const FPathFollowingResult& Result)
{
	// Tick fills the Move slot during a move. Without this the pawn would go on facing the last
	// corner's direction, hiding any focus of lower priority.
	ClearFocus(EAIFocusPriority::Move);
}

// Focus

void AAIController::SetFocus(AActor* NewFocus, uint8 InPriority)
{
	if (!FocusInformation.Priorities.IsValidIndex(InPriority))
	{
		return;
	}
	FFocusKnowledge::FFocusItem& Item = FocusInformation.Priorities[InPriority];
	Item.Actor = NewFocus;
	// A slot holds an actor or a point, not both. With the old point cleared, a slot whose actor
	// has gone reads as empty instead of falling back to a stale position.
	Item.Position = FAISystem::InvalidLocation;
}

void AAIController::SetFocalPoint(FVector NewFocus, uint8 InPriority)
{
	if (!FocusInformation.Priorities.IsValidIndex(InPriority))
	{
		return;
	}
	FFocusKnowledge::FFocusItem& Item = FocusInformation.Priorities[InPriority];
	// The actor is looked at before the position, so it must be cleared for the new point to
	// count.
	Item.Actor = nullptr;
	Item.Position = NewFocus;
}

void AAIController::ClearFocus(uint8 InPriority)
{
	if (!FocusInformation.Priorities.IsValidIndex(InPriority))
	{
		return;
	}
	FFocusKnowledge::FFocusItem& Item = FocusInformation.Priorities[InPriority];
	Item.Actor = nullptr;
	Item.Position = FAISystem::InvalidLocation;
}

FVector AAIController::GetFocalPoint() const
{
	// The highest priority with a valid location wins, and clearing it uncovers the next one down.
	// On an emptied array the loop starts at -1 and does not run.
	for (int32 Priority = FocusInformation.Priorities.Num() - 1; Priority >= 0; --Priority)
	{
		const FVector Point = GetFocalPointForPriority(static_cast<uint8>(Priority));
		if (FAISystem::IsValidLocation(Point))
		{
			return Point;
		}
	}
	return FAISystem::InvalidLocation;
}

FVector AAIController::GetFocalPointForPriority(uint8 InPriority) const
{
	if (!FocusInformation.Priorities.IsValidIndex(InPriority))
	{
		return FAISystem::InvalidLocation;
	}
	const FFocusKnowledge::FFocusItem& Item = FocusInformation.Priorities[InPriority];
	if (const AActor* Actor = Item.Actor.Get())
	{
		return GetFocalPointOnActor(Actor);
	}
	return Item.Position;
}

AActor* AAIController::GetFocusActor() const
{
	for (int32 Priority = FocusInformation.Priorities.Num() - 1; Priority >= 0; --Priority)
	{
		if (AActor* Actor = FocusInformation.Priorities[Priority].Actor.Get())
		{
			return Actor;
		}
		// A point at a higher priority hides actors below it, so the answer is null. This keeps
		// the actor in step with the location GetFocalPoint picks.
		if (FAISystem::IsValidLocation(FocusInformation.Priorities[Priority].Position))
		{
			return nullptr;
		}
	}
	return nullptr;
}

AActor* AAIController::GetFocusActorForPriority(uint8 InPriority) const
{
	return FocusInformation.Priorities.IsValidIndex(InPriority) ? FocusInformation.Priorities[InPriority].Actor.Get() : nullptr;
}

FVector AAIController::GetFocalPointOnActor(const AActor* Actor) const
{
	return Actor ? Actor->GetActorLocation() : FAISystem::InvalidLocation;
}

void AAIController::UpdateControlRotation(float DeltaTime, bool bUpdatePawn)
{
	APawn* const MyPawn = GetPawn();
	if (!MyPawn)
	{
		return;
	}
	// Starting from the current rotation means it holds, apart from its pitch, when there is
	// neither a focus nor the flag to follow the pawn.
	FRotator NewControlRotation = GetControlRotation();
	const FVector FocalPoint = GetFocalPoint();
	if (FAISystem::IsValidLocation(FocalPoint))
	{
		NewControlRotation = (FocalPoint - MyPawn->GetActorLocation()).Rotation();
	}
	else if (bSetControlRotationFromPawnOrientation)
	{
		NewControlRotation = MyPawn->GetActorRotation();
	}
	// The view only pitches toward another pawn.
	if (NewControlRotation.Pitch != 0.f && !Cast<APawn>(GetFocusActor()))
	{
		// With the pawn at (0, 0, 0) and a focal point at (100, 0, 100), the rotation has a pitch
		// of 45 degrees. It stays if the focus actor is a pawn, and becomes 0 for a bare point or
		// another actor.
		NewControlRotation.Pitch = 0.f;
	}
	SetControlRotation(NewControlRotation);
	// Differences within the tolerance do not turn the pawn.
	if (bUpdatePawn && !MyPawn->GetActorRotation().Equals(NewControlRotation, 1e-3f))
	{
		MyPawn->FaceRotation(NewControlRotation, DeltaTime);
	}
}

// Overrides

void AAIController::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// A move that may not strafe looks along its path.
	if (PathFollowingComponent && PathFollowingComponent->GetStatus() == EPathFollowingStatus::Moving && !PathFollowingComponent->CanStrafe() && GetPawn())
	{
		const FVector From = GetPawn()->GetActorLocation();
		const FVector Corner = PathFollowingComponent->GetCurrentTargetLocation();
		// Height is dropped, so the direction is level. It is zero when the corner lies straight
		// above or below the pawn, and the previous focal point then stays.
		const FVector Direction = FVector(Corner.X - From.X, Corner.Y - From.Y, 0.f).GetSafeNormal();
		if (!Direction.IsZero())
		{
			// From (0, 0, 50) with a corner at (300, 400, 0), the direction is (0.6, 0.8, 0) and
			// the focal point (6300, 8400, 50). Lying far past the corner, it barely shifts in
			// angle as the pawn closes in.
			SetFocalPoint(FVector(Corner.X, Corner.Y, From.Z) + Direction * MoveFocusDistance, EAIFocusPriority::Move);
		}
	}
	// Runs after the focus is set, so a new corner turns the pawn in the same frame.
	UpdateControlRotation(DeltaSeconds, true);
}

void AAIController::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// The controller stays allocated until the world goes; the focus slots go now (every read checks its slot).
	FocusInformation.Priorities.Empty();
	Super::EndPlay(EndPlayReason);
}

void AAIController::UnPossess()
{
	// Read before Super::UnPossess, which lets go of the pawn.
	const bool bHadPawn = GetPawn() != nullptr;
	Super::UnPossess();
	if (bHadPawn && bStopAILogicOnUnposses && BrainComponent)
	{
		BrainComponent->Cleanup();
	}
	if (PathFollowingComponent)
	{
		// Runs whether or not there was a pawn or the brain was cleaned up.
		PathFollowingComponent->AbortMove(*this);
	}
}

void AAIController::SetPawn(APawn* InPawn)
{
	// Until Super::SetPawn runs, GetPawn() is still the old pawn, so its ties must be removed
	// first; left in place, its ticks would keep waiting on this controller's components.
	RemoveBrainTickDependency(GetPawn());
	if (PathFollowingComponent)
	{
		if (APawn* OldPawn = GetPawn(); OldPawn && OldPawn->GetMovementComponent())
		{
			OldPawn->GetMovementComponent()->PrimaryComponentTick.RemovePrerequisite(PathFollowingComponent, PathFollowingComponent->PrimaryComponentTick);
		}
	}
	Super::SetPawn(InPawn);
	AddBrainTickDependency(GetPawn());
	if (PathFollowingComponent)
	{
		// The movement takes the path's request in the same frame.
		UPawnMovementComponent* Movement = GetPawn() ? GetPawn()->GetMovementComponent() : nullptr;
		// Null without a pawn or its movement component, which makes MoveTo refuse requests until
		// a suitable pawn arrives.
		PathFollowingComponent->SetMovementComponent(Movement);
		if (Movement)
		{
			Movement->PrimaryComponentTick.AddPrerequisite(PathFollowingComponent, PathFollowingComponent->PrimaryComponentTick);
		}
	}
}

void AAIController::AddBrainTickDependency(APawn* InPawn)
{
	if (!InPawn || !BrainComponent || !BrainComponent->PrimaryComponentTick.bCanEverTick)
	{
		return;
	}
	// The brain ticks before the pawn and its movement, so a decision takes effect in the frame it
	// is made.
	InPawn->PrimaryActorTick.AddPrerequisite(BrainComponent, BrainComponent->PrimaryComponentTick);
	if (UPawnMovementComponent* Movement = InPawn->GetMovementComponent())
	{
		Movement->PrimaryComponentTick.AddPrerequisite(BrainComponent, BrainComponent->PrimaryComponentTick);
	}
}

void AAIController::RemoveBrainTickDependency(APawn* InPawn)
{
	// Unlike the adding side, bCanEverTick is not tested, so a tie made earlier goes even if the
	// flag has changed since.
	if (!InPawn || !BrainComponent)
	{
		return;
	}
	InPawn->PrimaryActorTick.RemovePrerequisite(BrainComponent, BrainComponent->PrimaryComponentTick);
	if (UPawnMovementComponent* Movement = InPawn->GetMovementComponent())
	{
		Movement->PrimaryComponentTick.RemovePrerequisite(BrainComponent, BrainComponent->PrimaryComponentTick);
	}
}

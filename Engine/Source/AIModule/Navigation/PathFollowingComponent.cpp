/*
 * Steers an agent along a path tick by tick and settles how each move ends. RequestMove stores the
 * request and path and sets Moving; TickComponent then checks the goal actor, the reach test and
 * the block test in that order, before it advances the corner and asks the movement for a
 * velocity. Arrival, failure and aborts all go through OnPathFinished, which clears the move
 * before it tells the listeners.
 */
#include "Navigation/PathFollowingComponent.h"

#include "AIController.h"
#include "AI/Navigation/NavigationSystem.h"
#include "Components/CapsuleComponent.h"
#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/NavMovementComponent.h"

namespace
{
	/** The Blocked test: samples this far apart in time, spanning less than this distance. */
	constexpr float BlockDetectionInterval = 0.5f;
	constexpr float BlockDetectionDistance = 10.f;
	/** A corner counts as passed this near to it (in the plane). */
	constexpr float CornerReachDistance = 10.f;

	/** An actor's collision cylinder: the capsule root's size, else its bounds'. Zero for none. */
	void GetActorCylinder(const AActor* Actor, float& OutRadius, float& OutHalfHeight)
	{
		// Zeroed first, so that a null actor, a root that is no primitive and invalid bounds all
		// leave a cylinder of size zero.
		OutRadius = 0.f;
		OutHalfHeight = 0.f;
		if (!Actor)
		{
			return;
		}
		if (const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(Actor->GetRootComponent()))
		{
			Capsule->GetScaledCapsuleSize(OutRadius, OutHalfHeight);
			return;
		}
		if (const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Actor->GetRootComponent()))
		{
			const FBox Bounds = Primitive->GetWorldBounds();
			if (Bounds.IsValid)
			{
				const FVector Extent = Bounds.GetExtent();
				// The extent is half the box's size: bounds of 200 x 80 x 180 give a radius of 100
				// and a half height of 90.
				OutRadius = FMath::Max(Extent.X, Extent.Y);
				OutHalfHeight = Extent.Z;
			}
		}
	}
}

UPathFollowingComponent::UPathFollowingComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

// Moves

FAIRequestID UPathFollowingComponent::RequestMove(const FAIMoveRequest& RequestData, FNavPathSharedPtr InPath)
{
	// Checked before the running move is touched, so a refused request leaves that move going.
	if (!MovementComp || !InPath || !InPath->IsValid() || !RequestData.IsValid())
	{
		return FAIRequestID::InvalidRequest;
	}
	if (Status != EPathFollowingStatus::Idle)
	{
		// This has to come before the new values are stored, since it clears Request, Path and
		// GoalActor.
		OnPathFinished(EPathFollowingResult::Aborted);
	}
	Request = RequestData;
	GoalActor = RequestData.GetGoalActor();
	Path = InPath;
	PathGoalLocation = RequestData.GetGoalLocation();
	// The first corner is where the agent stands.
	MoveSegmentEndIndex = 1;
	CurrentRequestId = FAIRequestID(NextRequestId++);
	// When the counter reaches an id with a reserved meaning, numbering starts again at 1.
	if (!CurrentRequestId.IsValid() || CurrentRequestId == FAIRequestID::AnyRequest)
	{
		NextRequestId = 1;
		CurrentRequestId = FAIRequestID(NextRequestId++);
	}
	Status = EPathFollowingStatus::Moving;
	// Samples of an earlier move must not count against this one. With the timer at 0 the first
	// tick takes a sample, so the tenth, and the earliest Blocked, comes about 4.5 seconds later
	// (nine intervals of 0.5).
	NumBlockSamples = 0;
	NextBlockSample = 0;
	TimeToNextBlockSample = 0.f;
	return CurrentRequestId;
}

void UPathFollowingComponent::AbortMove(const UObject& Instigator, FAIRequestID RequestID)
{
	// An id kept from an earlier move does not match the current one and so cannot end a newer
	// move.
	if (Status == EPathFollowingStatus::Idle || !RequestID.IsEquivalent(CurrentRequestId))
	{
		return;
	}
	OnPathFinished(EPathFollowingResult::Aborted);
}

bool UPathFollowingComponent::HasReached(const FAIMoveRequest& TestRequest) const
{
	if (!MovementComp || !MovementComp->UpdatedComponent || !TestRequest.IsValid())
	{
		return false;
	}
	const FVector Agent = MovementComp->GetActorFeetLocation();
	float AgentRadius = 0.f;
	float AgentHalfHeight = 0.f;
	GetAgentCylinder(AgentRadius, AgentHalfHeight);
	float GoalRadius = 0.f;
	float GoalHalfHeight = 0.f;
	FVector GoalBase = TestRequest.GetGoalLocation();
	if (TestRequest.IsMoveToActorRequest())
	{
		GetActorCylinder(TestRequest.GetGoalActor(), GoalRadius, GoalHalfHeight);
		// An actor goal is taken to its bottom, to compare with the agent's feet. A plain location
		// has a half height of 0 and is used as it is.
		GoalBase.Z -= GoalHalfHeight;
	}
	// A negative acceptance radius counts as 0. With a radius of 50, an agent radius of 34 and a
	// goal radius of 40, both flags set give a reach of 124.
	float Reach = FMath::Max(0.f, TestRequest.GetAcceptanceRadius());
	if (TestRequest.IsReachTestIncludingAgentRadius())
	{
		Reach += AgentRadius;
	}
	if (TestRequest.IsReachTestIncludingGoalRadius())
	{
		Reach += GoalRadius;
	}
	// The bottoms of agent and goal within the two half heights; the plane distance within reach.
	if (FMath::Abs(GoalBase.Z - Agent.Z) > AgentHalfHeight + GoalHalfHeight)
	{
		return false;
	}
	return FVector::DistSquared2D(Agent, GoalBase) <= FMath::Square(Reach);
}

// State

FVector UPathFollowingComponent::GetCurrentTargetLocation() const
{
	if (Status == EPathFollowingStatus::Idle || !Path || !Path->PathPoints.IsValidIndex(MoveSegmentEndIndex))
	{
		// Returning the agent's own place gives TickComponent a zero direction, so no movement is
		// requested.
		return MovementComp ? MovementComp->GetActorFeetLocation() : FVector::ZeroVector;
	}
	return Path->PathPoints[MoveSegmentEndIndex].Location;
}

FVector UPathFollowingComponent::GetCurrentGoalLocation() const
{
	const AActor* Goal = GoalActor.Get();
	return Goal ? Goal->GetActorLocation() : PathGoalLocation;
}

void UPathFollowingComponent::SetMovementComponent(UNavMovementComponent* MoveComp)
{
	if (MovementComp == MoveComp)
	{
		return;
	}
	if (Status != EPathFollowingStatus::Idle)
	{
		// Runs while MovementComp is still the old one, so that StopActiveMovement reaches the
		// movement that was carrying out the move.
		OnPathFinished(EPathFollowingResult::Aborted);
	}
	MovementComp = MoveComp;
}

// Tick

void UPathFollowingComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (Status != EPathFollowingStatus::Moving)
	{
		return;
	}
	if (!IsValid(MovementComp) || !MovementComp->UpdatedComponent)
	{
		OnPathFinished(EPathFollowingResult::Aborted);
		return;
	}
	if (Request.IsMoveToActorRequest())
	{
		AActor* Goal = GoalActor.Get();
		if (!IsValid(Goal))
		{
			OnPathFinished(EPathFollowingResult::Invalid);
			return;
		}
		Request.SetGoalActor(Goal);
		// A tracked goal that walked away from the path's end gets a new path.
		if (Request.IsTrackingMovingGoal() && FVector::DistSquared(Goal->GetActorLocation(), PathGoalLocation) > FMath::Square(FMath::Max(Request.GetAcceptanceRadius(), 1.f)))
		{
			// With an acceptance radius of 50, a goal 60 away from PathGoalLocation gets here
			// (3600 > 2500). The floor of 1 keeps a radius of 0 from re-pathing on tiny shifts.
			if (!RepathToGoal())
			{
				OnPathFinished(EPathFollowingResult::Invalid);
				return;
			}
		}
	}

	const FVector AgentLocation = MovementComp->GetActorFeetLocation();
	// Tested before the block samples, so an agent standing at its goal ends with Success. While
	// the movement may not stop, the move goes on.
	if (HasReached(Request) && MovementComp->CanStopPathFollowing())
	{
		OnPathFinished(EPathFollowingResult::Success);
		return;
	}
	if (UpdateBlockDetection(DeltaTime, AgentLocation))
	{
		OnPathFinished(EPathFollowingResult::Blocked);
		return;
	}
	// Advances the corner before the target is read, so this tick already heads for the new one.
	UpdatePathSegment(AgentLocation);

	const FVector ToTarget = GetCurrentTargetLocation() - AgentLocation;
	// Height is dropped: the requested velocity lies in the plane, and a target straight above or
	// below gives none.
	const FVector Direction = FVector(ToTarget.X, ToTarget.Y, 0.f).GetSafeNormal();
	if (!Direction.IsZero())
	{
		MovementComp->HandleDirectMoveRequest(Direction * MovementComp->GetMaxSpeed(), true);
	}
}

void UPathFollowingComponent::OnUnregister()
{
	if (Status != EPathFollowingStatus::Idle)
	{
		OnPathFinished(EPathFollowingResult::Aborted);
	}
	Super::OnUnregister();
}

// Internals

void UPathFollowingComponent::OnPathFinished(EPathFollowingResult::Type Result)
{
	// Kept in a local because a listener that starts the next move overwrites CurrentRequestId,
	// while the controller must still get the finished id.
	const FAIRequestID FinishedId = CurrentRequestId;
	Status = EPathFollowingStatus::Idle;
	Path = nullptr;
	GoalActor = nullptr;
	Request = FAIMoveRequest();
	LastRequestId = FinishedId;
	LastResult = FPathFollowingResult(Result);
	if (IsValid(MovementComp))
	{
		// Comes before the broadcast; afterwards it would stop a move that a listener had just
		// started.
		MovementComp->StopActiveMovement();
	}
	// The listeners see an idle component, so that they may start the next move.
	const FPathFollowingResult Finished(Result);
	OnRequestFinished.Broadcast(FinishedId, Finished);
	if (AAIController* Controller = Cast<AAIController>(GetOwner()))
	{
		Controller->OnMoveCompleted(FinishedId, Finished);
	}
}

bool UPathFollowingComponent::RepathToGoal()
{
	const UNavigationSystem* NavSys = UNavigationSystem::GetCurrent<UNavigationSystem>(GetWorld());
	if (!NavSys || !MovementComp)
	{
		return false;
	}
	const FVector Goal = Request.GetGoalLocation();
	FPathFindingQuery Query(this, nullptr, MovementComp->GetActorFeetLocation(), Goal);
	Query.bAllowPartialPaths = Request.IsUsingPartialPath();
	const FPathFindingResult Found = NavSys->FindPathSync(Query);
	// Path and PathGoalLocation are replaced only after this check, so a failed search leaves them
	// as they were.
	if (!Found.IsSuccessful() || !Found.Path || !Found.Path->IsValid())
	{
		return false;
	}
	Path = Found.Path;
	PathGoalLocation = Goal;
	MoveSegmentEndIndex = 1;
	return true;
}

void UPathFollowingComponent::UpdatePathSegment(const FVector& AgentLocation)
{
	const TArray<FNavPathPoint>& Points = Path->PathPoints;
	// Several corners may be passed in one tick. The last point is never skipped; reaching it is
	// left to HasReached.
	while (MoveSegmentEndIndex < Points.Num() - 1)
	{
		const FVector Start = Points[MoveSegmentEndIndex - 1].Location;
		const FVector End = Points[MoveSegmentEndIndex].Location;
		const FVector Segment(End.X - Start.X, End.Y - Start.Y, 0.f);
		const float Length = Segment.Size();
		const FVector FromStart(AgentLocation.X - Start.X, AgentLocation.Y - Start.Y, 0.f);
		// Near the corner, or level with it along the segment.
		const bool bNear = FVector::DistSquared2D(AgentLocation, End) <= FMath::Square(CornerReachDistance);
		// The agent's progress along the segment against its length. For a segment from (0, 0) to
		// (100, 0), an agent at (105, 30) has progressed 105 and has passed, though it is 30 to
		// the side. Corners on the same spot have no direction, so only bNear decides for them.
		const bool bPassed = Length > KINDA_SMALL_NUMBER && (FromStart | Segment) / Length >= Length;
		if (!bNear && !bPassed)
		{
			break;
		}
		++MoveSegmentEndIndex;
	}
}

bool UPathFollowingComponent::UpdateBlockDetection(float DeltaTime, const FVector& AgentLocation)
{
	TimeToNextBlockSample -= DeltaTime;
	if (TimeToNextBlockSample > 0.f)
	{
		return false;
	}
	// Added rather than set, so that a late tick does not shift the rhythm: -0.1 becomes 0.4.
	TimeToNextBlockSample += BlockDetectionInterval;
	BlockSamples[NextBlockSample] = AgentLocation;
	NextBlockSample = (NextBlockSample + 1) % BlockDetectionSampleCount;
	NumBlockSamples = FMath::Min(NumBlockSamples + 1, BlockDetectionSampleCount);
	if (NumBlockSamples < BlockDetectionSampleCount)
	{
		return false;
	}
	for (int32 First = 0; First < BlockDetectionSampleCount; ++First)
	{
		for (int32 Second = First + 1; Second < BlockDetectionSampleCount; ++Second)
		{
			// One pair 10 cm or more apart is enough to show movement. Height counts here, so
			// climbing is not taken for being blocked.
			if (FVector::DistSquared(BlockSamples[First], BlockSamples[Second]) >= FMath::Square(BlockDetectionDistance))
			{
				return false;
			}
		}
	}
	return true;
}

void UPathFollowingComponent::GetAgentCylinder(float& OutRadius, float& OutHalfHeight) const
{
	GetActorCylinder(MovementComp && MovementComp->UpdatedComponent ? MovementComp->UpdatedComponent->GetOwner() : nullptr, OutRadius, OutHalfHeight);
}

#pragma once

// UPathFollowingComponent: walks an AI controller's pawn along a navigation path. It sits on the controller and ticks
// before the pawn's movement: each tick of a move it hands the movement component the velocity toward the next
// corner of the path, at full speed (HandleDirectMoveRequest). A move ends
// - with Success when the agent is within reach of the goal and its movement may stop there (CanStopPathFollowing);
// - with Blocked when ten samples of the agent's position, half a second apart, lie within 10 cm;
// - with Invalid when its goal actor is gone or a new path to a moved goal cannot be found;
// - with Aborted when it is aborted or replaced by a new move.
// A goal actor that moves more than the acceptance radius away from the end of the path is re-pathed to. The end is
// told to OnRequestFinished and to the owning AI controller's OnMoveCompleted, after the component is idle again.

#include "AITypes.h"
#include "AI/Navigation/NavigationTypes.h"
#include "Components/ActorComponent.h"
#include "Delegates/Delegate.h"
#include "UObject/WeakObjectPtr.h"
#include "PathFollowingComponent.generated.h"

class UNavMovementComponent;

/** What a path-following component is doing. */
namespace EPathFollowingStatus
{
	enum Type
	{
		/** No move. */
		Idle,
		/** A move waits for its path (not used: paths are found at once). */
		Waiting,
		/** A move is held (not used). */
		Paused,
		/** Following a path. */
		Moving
	};
}

/** How a move ended. */
namespace EPathFollowingResult
{
	enum Type
	{
		Success,
		Blocked,
		OffPath,
		Aborted,
		Invalid
	};
}

/** How a move ended, as its listeners get it. */
struct AIMODULE_API FPathFollowingResult
{
	EPathFollowingResult::Type Code = EPathFollowingResult::Invalid;

	FPathFollowingResult() = default;
	explicit FPathFollowingResult(EPathFollowingResult::Type InCode) : Code(InCode) {}

	bool IsSuccess() const { return Code == EPathFollowingResult::Success; }
	bool IsFailure() const { return Code != EPathFollowingResult::Success; }
	bool IsInterrupted() const { return Code == EPathFollowingResult::Aborted; }
};

UCLASS(ClassGroup = AI)
class AIMODULE_API UPathFollowingComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	/** Ticks before physics; the controller makes the pawn's movement tick after it. */
	UPathFollowingComponent();

	/** Called when a move ends, with its id and result. */
	using FMoveComplete = TMulticastDelegate<void(FAIRequestID, const FPathFollowingResult&)>;
	FMoveComplete OnRequestFinished;

	// Moves
	/** Starts following Path toward the request's goal, ending a move in progress as Aborted first. Returns the new
	 *  move's id; InvalidRequest (and nothing started) without a movement component or a valid path. */
	FAIRequestID RequestMove(const FAIMoveRequest& RequestData, FNavPathSharedPtr InPath);
	/** Ends the move named by RequestID (the current one for CurrentRequest) as Aborted; nothing without it. */
	void AbortMove(const UObject& Instigator, FAIRequestID RequestID = FAIRequestID::CurrentRequest);
	/** The reach test of the current move's rules against a goal actor or location, from where the agent is now. */
	bool HasReached(const FAIMoveRequest& Request) const;

	// State
	EPathFollowingStatus::Type GetStatus() const { return Status; }
	/** The id of the move in progress; InvalidRequest when idle. */
	FAIRequestID GetCurrentRequestId() const { return Status == EPathFollowingStatus::Idle ? FAIRequestID::InvalidRequest : CurrentRequestId; }
	/** The path being followed; null when idle. */
	FNavPathSharedPtr GetPath() const { return Path; }
	/** The index of the path corner the agent walks toward. */
	int32 GetNextPathIndex() const { return MoveSegmentEndIndex; }
	/** The corner the agent walks toward; the agent's location when idle. */
	FVector GetCurrentTargetLocation() const;
	/** The goal of the move in progress (the goal actor's location when it has one). */
	FVector GetCurrentGoalLocation() const;
	/** Whether the move in progress leaves the agent's facing alone. */
	bool CanStrafe() const { return Request.CanStrafe(); }
	/** The id and result of the last move that ended. */
	FAIRequestID GetLastRequestId() const { return LastRequestId; }
	const FPathFollowingResult& GetLastResult() const { return LastResult; }

	// Movement
	/** The movement that moves the agent; set by the controller when it possesses a pawn. */
	void SetMovementComponent(UNavMovementComponent* MoveComp);
	UNavMovementComponent* GetMovementComponent() const { return MovementComp; }

	// Overrides
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void OnUnregister() override;

private:
	/** Ends the current move with Result and tells the listeners. */
	void OnPathFinished(EPathFollowingResult::Type Result);
	/** Finds a new path from the agent to the current goal; false when there is none. */
	bool RepathToGoal();
	/** Takes the next corner once the agent has come level with the current one. */
	void UpdatePathSegment(const FVector& AgentLocation);
	/** Records a position sample every half second; true once the last ten span less than 10 cm. */
	bool UpdateBlockDetection(float DeltaTime, const FVector& AgentLocation);
	/** The agent's cylinder: its radius and half height. */
	void GetAgentCylinder(float& OutRadius, float& OutHalfHeight) const;

	UPROPERTY(Transient)
	UNavMovementComponent* MovementComp = nullptr;

	EPathFollowingStatus::Type Status = EPathFollowingStatus::Idle;
	FAIMoveRequest Request;
	TWeakObjectPtr<AActor> GoalActor;
	/** Where the path ends; re-pathing starts when a tracked goal leaves it. */
	FVector PathGoalLocation = FVector::ZeroVector;
	FNavPathSharedPtr Path;
	int32 MoveSegmentEndIndex = 0;
	FAIRequestID CurrentRequestId;
	uint32 NextRequestId = 1;
	FAIRequestID LastRequestId;
	FPathFollowingResult LastResult;

	/** Position samples for the Blocked test: a ring of the latest ones. */
	static constexpr int32 BlockDetectionSampleCount = 10;
	FVector BlockSamples[BlockDetectionSampleCount];
	int32 NumBlockSamples = 0;
	int32 NextBlockSample = 0;
	float TimeToNextBlockSample = 0.f;
};

#pragma once

// Values the AI module shares: the invalid location and rotation that mark "no value", and the priorities an AI
// controller keeps focus targets at.

#include "CoreMinimal.h"

/** The AI module's "no value" markers. */
namespace FAISystem
{
	/** An unset location: FLT_MAX in every component. */
	AIMODULE_API extern const FVector InvalidLocation;
	/** An unset rotation: FLT_MAX in every component. */
	AIMODULE_API extern const FRotator InvalidRotation;

	/** False for InvalidLocation (any component at FLT_MAX). */
	AIMODULE_API bool IsValidLocation(const FVector& Location);
	/** False for InvalidRotation (any component at FLT_MAX). */
	AIMODULE_API bool IsValidRotation(const FRotator& Rotation);
}

/** The slots an AI controller keeps focus in; a higher slot wins. */
namespace EAIFocusPriority
{
	typedef uint8 Type;
	inline constexpr Type Default = 0;
	inline constexpr Type Move = 1;
	inline constexpr Type Gameplay = 2;
	inline constexpr Type LastFocusPriority = Gameplay;
}

class AActor;

/** Names one move request of a path-following component; 0 is no request. */
struct AIMODULE_API FAIRequestID
{
	/** Stands for "whatever request is current" where a call takes an id. */
	static const FAIRequestID AnyRequest;
	static const FAIRequestID CurrentRequest;
	static const FAIRequestID InvalidRequest;

	FAIRequestID() = default;
	FAIRequestID(uint32 InID) : RequestID(InID) {}

	/** True for a real request (not InvalidRequest). */
	bool IsValid() const { return RequestID != InvalidRequest.RequestID; }
	/** True when this id names Other; AnyRequest and CurrentRequest name every request. */
	bool IsEquivalent(FAIRequestID Other) const
	{
		return RequestID == Other.RequestID || RequestID == AnyRequestID || Other.RequestID == AnyRequestID;
	}
	uint32 GetID() const { return RequestID; }
	bool operator==(const FAIRequestID& Other) const { return RequestID == Other.RequestID; }
	bool operator!=(const FAIRequestID& Other) const { return RequestID != Other.RequestID; }

private:
	static constexpr uint32 AnyRequestID = 0xFFFFFFFFu;
	uint32 RequestID = 0;
};

/** What a move is asked to do: reach an actor or a location, how near counts as there, and how to get there. */
struct AIMODULE_API FAIMoveRequest
{
	FAIMoveRequest() = default;
	explicit FAIMoveRequest(AActor* InGoalActor) { SetGoalActor(InGoalActor); }
	explicit FAIMoveRequest(const FVector& InGoalLocation) { SetGoalLocation(InGoalLocation); }

	FAIMoveRequest& SetGoalActor(AActor* InGoalActor)
	{
		GoalActor = InGoalActor;
		bMoveToActor = true;
		return *this;
	}
	FAIMoveRequest& SetGoalLocation(const FVector& InGoalLocation)
	{
		GoalLocation = InGoalLocation;
		GoalActor = nullptr;
		bMoveToActor = false;
		return *this;
	}
	FAIMoveRequest& SetAcceptanceRadius(float Radius) { AcceptanceRadius = Radius; return *this; }
	FAIMoveRequest& SetUsePathfinding(bool bPathfinding) { bUsePathfinding = bPathfinding; return *this; }
	FAIMoveRequest& SetAllowPartialPath(bool bAllowPartial) { bAllowPartialPath = bAllowPartial; return *this; }
	FAIMoveRequest& SetProjectGoalLocation(bool bProject) { bProjectGoalOnNavigation = bProject; return *this; }
	FAIMoveRequest& SetCanStrafe(bool bStrafe) { bCanStrafe = bStrafe; return *this; }
	FAIMoveRequest& SetReachTestIncludesAgentRadius(bool bInclude) { bReachTestIncludesAgentRadius = bInclude; return *this; }
	FAIMoveRequest& SetReachTestIncludesGoalRadius(bool bInclude) { bReachTestIncludesGoalRadius = bInclude; return *this; }
	FAIMoveRequest& SetTrackMovingGoal(bool bTrack) { bTrackMovingGoal = bTrack; return *this; }

	bool IsMoveToActorRequest() const { return bMoveToActor; }
	AActor* GetGoalActor() const { return GoalActor; }
	/** The goal: the actor's location for actor requests. */
	FVector GetGoalLocation() const;
	/** True for an actor request with an actor, or a valid location. */
	bool IsValid() const;

	float GetAcceptanceRadius() const { return AcceptanceRadius; }
	bool IsUsingPathfinding() const { return bUsePathfinding; }
	bool IsUsingPartialPath() const { return bAllowPartialPath; }
	bool IsProjectingGoal() const { return bProjectGoalOnNavigation; }
	bool CanStrafe() const { return bCanStrafe; }
	bool IsReachTestIncludingAgentRadius() const { return bReachTestIncludesAgentRadius; }
	bool IsReachTestIncludingGoalRadius() const { return bReachTestIncludesGoalRadius; }
	bool IsTrackingMovingGoal() const { return bTrackMovingGoal; }

private:
	AActor* GoalActor = nullptr;
	FVector GoalLocation = FAISystem::InvalidLocation;
	float AcceptanceRadius = -1.f;
	bool bMoveToActor = false;
	bool bUsePathfinding = true;
	bool bAllowPartialPath = true;
	bool bProjectGoalOnNavigation = true;
	bool bCanStrafe = false;
	bool bReachTestIncludesAgentRadius = true;
	bool bReachTestIncludesGoalRadius = true;
	bool bTrackMovingGoal = true;
};

/** How a move request was taken. */
namespace EPathFollowingRequestResult
{
	enum Type
	{
		/** No move: an invalid goal, no pawn, or no path. */
		Failed,
		/** The agent already stands at the goal; nothing moves. */
		AlreadyAtGoal,
		/** The move started. */
		RequestSuccessful
	};
}

/** The answer to a move request and the id of the move it started. */
struct AIMODULE_API FPathFollowingRequestResult
{
	FAIRequestID MoveId;
	EPathFollowingRequestResult::Type Code = EPathFollowingRequestResult::Failed;

	operator EPathFollowingRequestResult::Type() const { return Code; }
};

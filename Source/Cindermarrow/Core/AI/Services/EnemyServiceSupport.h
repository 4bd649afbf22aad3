#pragma once

// What the enemies' blackboard services share: reaching the enemy of their kind with its blackboard and target,
// distances to the target and the enemies' sight trace.

#include "CoreMinimal.h"
#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "CollisionQueryParams.h"
#include "Core/Characters/BasicEnemy.h"

class UBlackboardComponent;

namespace EnemyServiceSupport
{
	/** The enemy a tree drives, when it is of kind T and has a target, together with the tree's blackboard. */
	template <typename T>
	struct TServiceTarget
	{
		T* Enemy = nullptr;
		UBlackboardComponent* Blackboard = nullptr;

		/** Whether the service may write: an enemy of the kind, a blackboard and a target. */
		explicit operator bool() const { return Enemy && Blackboard; }
	};

	/** The controlled pawn as an enemy of kind T, with the blackboard; empty when the pawn is missing or of another
	 *  kind, when there is no blackboard or when the enemy has no TrackingReference. */
	template <typename T>
	TServiceTarget<T> Reach(UBehaviorTreeComponent& OwnerComp)
	{
		const AAIController* Controller = OwnerComp.GetAIOwner();
		T* Enemy = Controller ? Cast<T>(Controller->GetPawn()) : nullptr;
		UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
		if (!Enemy || !Blackboard || !Enemy->TrackingReference)
		{
			return {};
		}
		return { Enemy, Blackboard };
	}

	/** Distance from a point to the enemy's TrackingReference. */
	CINDERMARROW_API float DistanceToTarget(const ABasicEnemy& Enemy, const FVector& From);

	/** Distance from the enemy's location to its TrackingReference. */
	CINDERMARROW_API float DistanceToTarget(const ABasicEnemy& Enemy);

	/** The enemies' query on the sight channel: tagged, simple collision, the enemy itself ignored; valid until the
	 *  next call. */
	CINDERMARROW_API const FCollisionQueryParams& SightQueryParams(const ABasicEnemy& Enemy);

	/** The sight trace from Start to the enemy's TrackingReference: true when its blocking hit is the player pawn. */
	CINDERMARROW_API bool SeesPlayer(const ABasicEnemy& Enemy, const FVector& Start);

	/** Whether anything blocks the sight channel within Depth below the enemy's location. */
	CINDERMARROW_API bool HasGroundBelow(const ABasicEnemy& Enemy, float Depth);
}

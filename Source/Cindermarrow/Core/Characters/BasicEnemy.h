#pragma once

#include "GameFramework/Character.h"
#include "Core/Pool/PoolableActor.h"
#include "BasicEnemy.generated.h"

/** An enemy's state, mirrored in the blackboard key "EnemyState". */
UENUM()
enum class EEnemyStateEnum : uint8
{
	EnemyState_Normal = 0,
	EnemyState_Stunned = 1,
	EnemyState_Baited = 2
};

/** The base of every enemy: health, behaviour tree, targets and pooling. */
UCLASS()
class CINDERMARROW_API ABasicEnemy : public ACharacter, public IPoolableActor
{
	GENERATED_BODY()

public:
	// Pooling
	/** Leaves the pool: restarts the actor's own activity. */
	void Enable() override;
	/** Enters the pool: stops the actor's own activity. */
	void Disable() override;
	::OnActorEnabledEvent& GetOnActorEnabledEvent() override { return OnActorEnabledEvent; }
	::OnActorDisabledEvent& GetOnActorDisabledEvent() override { return OnActorDisabledEvent; }
	/** In use: whether it has a controller. */
	bool IsEnabled() override;

private:
	/** Heard once after the actor leaves its pool. */
	UPROPERTY()
	::OnActorEnabledEvent OnActorEnabledEvent;

	/** Heard once before the actor enters its pool. */
	UPROPERTY()
	::OnActorDisabledEvent OnActorDisabledEvent;
};

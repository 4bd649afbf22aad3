#pragma once

// Enemies used only by the enemy and AI tests.

#include "Core/Characters/BasicEnemy.h"
#include "EnemyTestTypes.generated.h"

/** An enemy class as content declares one: it names the enemy AI controller. It records what reaches HitActor and
 *  how often the distance check runs, and passes both on to the base. */
UCLASS()
class AEnemyTestEnemy : public ABasicEnemy
{
	GENERATED_BODY()

public:
	explicit AEnemyTestEnemy(const FObjectInitializer& ObjectInitializer);

	int32 HitCalls = 0;
	UPrimitiveComponent* LastHitComponent = nullptr;
	AActor* LastOtherActor = nullptr;
	FVector LastNormalImpulse = FVector::ZeroVector;
	int32 CheckZKillCalls = 0;
	int32 KillsHeard = 0;

	void HitActor(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit) override;
	void CheckZKill() override;
	/** Listens to the game mode's kill count. */
	UFUNCTION()
	void HandleKill() { ++KillsHeard; }
	/** Runs the distance check as content's first call does. */
	void StartCheckZKill() { CheckZKill(); }
};

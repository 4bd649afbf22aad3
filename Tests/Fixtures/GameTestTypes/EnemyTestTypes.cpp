/*
 * Wraps the enemy's hit and distance-check hooks with recorders, leaving the base behaviour in
 * place.
 */
#include "EnemyTestTypes.h"

#include "Core/AI/EnemyAIController.h"

AEnemyTestEnemy::AEnemyTestEnemy(const FObjectInitializer& ObjectInitializer)
	: ABasicEnemy(ObjectInitializer)
{
	AIControllerClass = AEnemyAIController::StaticClass();
}

void AEnemyTestEnemy::HitActor(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit)
{
	// The record is written before the base call, so it already stands while the base reacts to
	// the hit.
	++HitCalls;
	LastHitComponent = HitComponent;
	LastOtherActor = OtherActor;
	LastNormalImpulse = NormalImpulse;
	Super::HitActor(HitComponent, OtherActor, OtherComponent, NormalImpulse, Hit);
}

void AEnemyTestEnemy::CheckZKill()
{
	++CheckZKillCalls;
	Super::CheckZKill();
}

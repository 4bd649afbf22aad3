/*
 * Delivers a melee blow in one of two ways, by raising bAttacks for the animated kinds or by
 * applying damage at once when the fist overlaps a player or an altar. A miss succeeds as well, so
 * success does not prove a hit.
 */
#include "Core/AI/Tasks/BTTask_MeleeAttack.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Components/SphereComponent.h"
#include "Core/Characters/Mariachi.h"
#include "Core/Characters/Mexican.h"
#include "Core/Characters/MotionControllerPawn.h"
#include "Core/Damage/EnemyPunchDamageType.h"
#include "Kismet/GameplayStatics.h"
#include "Placeables/Scenery/FinalDefenseAltar.h"

EBTNodeResult::Type UBTTask_MeleeAttack::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	AAIController* Controller = OwnerComp.GetAIOwner();
	ABasicEnemy* Enemy = Controller ? Cast<ABasicEnemy>(Controller->GetPawn()) : nullptr;
	if (!Enemy)
	{
		return EBTNodeResult::Failed;
	}
	// Their blow is animated; content applies it.
	if (Cast<AMexican>(Enemy) || Cast<AMariachi>(Enemy))
	{
		Enemy->bAttacks = true;
		return EBTNodeResult::Succeeded;
	}
	if (!Enemy->RPunch)
	{
		return EBTNodeResult::Succeeded;
	}
	TArray<AActor*> Players;
	TArray<AActor*> Altars;
	Enemy->RPunch->GetOverlappingActors(Players, AMotionControllerPawn::StaticClass());
	Enemy->RPunch->GetOverlappingActors(Altars, AFinalDefenseAltar::StaticClass());
	// The blow lands on what the enemy fights, whichever of the two the fist touches.
	if (Players.Num() > 0 || Altars.Num() > 0)
	{
		UGameplayStatics::ApplyDamage(Enemy->DamageReference, Enemy->PunchDamageAmount, nullptr, Enemy, UEnemyPunchDamageType::StaticClass());
	}
	return EBTNodeResult::Succeeded;
}

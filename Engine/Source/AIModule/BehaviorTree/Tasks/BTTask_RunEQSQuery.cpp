/*
 * Runs the query to its end inside ExecuteTask and stores item 0 in the blackboard, so the task
 * never stays in progress and needs no tick or abort of its own.
 */
#include "BehaviorTree/Tasks/BTTask_RunEQSQuery.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "EnvironmentQuery/EnvQuery.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"

UBTTask_RunEQSQuery::UBTTask_RunEQSQuery()
{
	NodeName = TEXT("Run EQS Query");
	BlackboardKey.AddObjectFilter(this, TEXT("BlackboardKey"), AActor::StaticClass());
	BlackboardKey.AddVectorFilter(this, TEXT("BlackboardKey"));
}

EBTNodeResult::Type UBTTask_RunEQSQuery::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	AAIController* Controller = OwnerComp.GetAIOwner();
	if (!QueryTemplate || !Blackboard || !BlackboardKey.IsSet())
	{
		return EBTNodeResult::Failed;
	}
	// Controller may be null here, in which case the component's owner stands in as querier.
	UObject* Querier = Controller && Controller->GetPawn() ? static_cast<UObject*>(Controller->GetPawn()) : static_cast<UObject*>(OwnerComp.GetOwner());
	const TSharedPtr<FEnvQueryResult> Result = FEnvQueryRequest(QueryTemplate, Querier).Execute(RunMode);
	if (!Result || !Result->IsSuccessful())
	{
		return EBTNodeResult::Failed;
	}
	const FBlackboard::FKey KeyID = BlackboardKey.GetSelectedKeyID();
	if (BlackboardKey.SelectedKeyType.Get() == UBlackboardKeyType_Object::StaticClass())
	{
		AActor* Actor = Result->GetItemAsActor(0);
		// An item without an actor fails here before SetValue is reached, so the key keeps its
		// value; a refused write fails too.
		return Actor && Blackboard->SetValue<UBlackboardKeyType_Object>(KeyID, static_cast<UObject*>(Actor)) ? EBTNodeResult::Succeeded : EBTNodeResult::Failed;
	}
	// The filters leave Vector as the only other key type.
	return Blackboard->SetValue<UBlackboardKeyType_Vector>(KeyID, Result->GetItemAsLocation(0)) ? EBTNodeResult::Succeeded : EBTNodeResult::Failed;
}

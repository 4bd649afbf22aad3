/*
 * Implements tree nodes, a pawn, a query context and a blackboard observer that tests steer and
 * inspect. Node and pawn callbacks append to a journal held in a function-local static, while
 * tests set conditions, hooks and context data in the same shared state before the tree or query
 * reads them. That state lasts for the whole process, so it needs a Reset between tests, or one
 * test's entries and switches carry over into the next.
 */
#include "AITestTypes.h"

#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Actor.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Point.h"

namespace
{
	const TCHAR* ResultName(EBTNodeResult::Type Result)
	{
		switch (Result)
		{
		case EBTNodeResult::Succeeded: return TEXT("Succeeded");
		case EBTNodeResult::Failed: return TEXT("Failed");
		case EBTNodeResult::Aborted: return TEXT("Aborted");
		case EBTNodeResult::InProgress: return TEXT("InProgress");
		}
		return TEXT("?");
	}
}

TArray<FString>& FAITestState::Journal()
{
	static TArray<FString> Entries;
	return Entries;
}

void FAITestState::Record(const FString& Node, const FString& Event)
{
	Journal().Add(Node + TEXT(":") + Event);
}

// The colon is part of the prefix, so asking for "Move" finds "Move:Tick" and returns "Tick", but
// skips "Move2:Tick".
TArray<FString> FAITestState::EventsOf(const FString& Node)
{
	TArray<FString> Result;
	const FString Prefix = Node + TEXT(":");
	for (const FString& Entry : Journal())
	{
		if (Entry.StartsWith(Prefix, ESearchCase::CaseSensitive))
		{
			Result.Add(Entry.RightChop(Prefix.Len()));
		}
	}
	return Result;
}

int32 FAITestState::Count(const FString& Node, const FString& Event)
{
	int32 Count = 0;
	for (const FString& Entry : EventsOf(Node))
	{
		// Compares the whole event, so counting "Tick" leaves out "TickNode 0.5000".
		Count += Entry.Equals(Event) ? 1 : 0;
	}
	return Count;
}

TMap<FString, bool>& FAITestState::Conditions()
{
	static TMap<FString, bool> Switches;
	return Switches;
}

TArray<AActor*>& FAITestState::ContextActors()
{
	static TArray<AActor*> Actors;
	return Actors;
}

TArray<FVector>& FAITestState::ContextPoints()
{
	static TArray<FVector> Points;
	return Points;
}

TMap<FString, TFunction<void(UBehaviorTreeComponent&)>>& FAITestState::OnExecute()
{
	static TMap<FString, TFunction<void(UBehaviorTreeComponent&)>> Hooks;
	return Hooks;
}

void FAITestState::Reset()
{
	Journal().Empty();
	Conditions().Empty();
	ContextActors().Empty();
	ContextPoints().Empty();
	OnExecute().Empty();
}

// Task

UAITestTask::UAITestTask()
{
	// Tasks do not tick by default; without this flag TickTask would not be called.
	bNotifyTick = true;
}

EBTNodeResult::Type UAITestTask::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	// Lives in the node object and so adds up over agents, whereas the tick counter below is in
	// the agent's node memory and restarts at zero.
	++SharedExecutions;
	*CastInstanceNodeMemory<int32>(NodeMemory) = 0;
	FAITestState::Record(GetNodeName(), TEXT("Execute"));
	// Hook points into the map, so the hook must not add to or empty OnExecute while it runs.
	if (const TFunction<void(UBehaviorTreeComponent&)>* Hook = FAITestState::OnExecute().Find(GetNodeName()))
	{
		(*Hook)(OwnerComp);
	}
	// The finish arrives before this call has returned, and Result is still returned afterwards,
	// so the tree is given both.
	if (bFinishInsideExecute)
	{
		FinishLatentTask(OwnerComp, LatentResult);
	}
	// Touches its memory after the hook, which may have stopped the tree: the memory must still be there.
	*CastInstanceNodeMemory<int32>(NodeMemory) = 0;
	return Result;
}

EBTNodeResult::Type UAITestTask::AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FAITestState::Record(GetNodeName(), TEXT("Abort"));
	return Super::AbortTask(OwnerComp, NodeMemory);
}

void UAITestTask::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	FAITestState::Record(GetNodeName(), TEXT("Tick"));
	int32& Ticks = *CastInstanceNodeMemory<int32>(NodeMemory);
	++Ticks;
	// With TicksToFinish 3, ticks one and two leave the task running and the third finishes it.
	if (TicksToFinish > 0 && Ticks >= TicksToFinish)
	{
		FinishLatentTask(OwnerComp, LatentResult);
	}
}

void UAITestTask::OnTaskFinished(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTNodeResult::Type TaskResult)
{
	FAITestState::Record(GetNodeName(), FString(TEXT("Finished ")) + ResultName(TaskResult));
}

UAITestInstancedTask::UAITestInstancedTask()
{
	bCreateNodeInstance = true;
}

void AAITestPawn::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	FAITestState::Record(TEXT("Pawn"), TEXT("Tick"));
}

// Service

void UAITestService::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	// The interval is part of the event text, so a lookup with Count needs all four decimals, as
	// in "TickNode 0.5000".
	FAITestState::Record(GetNodeName(), FString::Printf(TEXT("TickNode %.4f"), DeltaSeconds));
	if (!WriteBoolKey.IsNone())
	{
		if (UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent())
		{
			Blackboard->SetValueAsBool(WriteBoolKey, true);
		}
	}
	if (bCallBaseTick)
	{
		Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
	}
}

void UAITestService::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FAITestState::Record(GetNodeName(), TEXT("Relevant"));
}

void UAITestService::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FAITestState::Record(GetNodeName(), TEXT("Ceased"));
}

// Decorator

bool UAITestDecorator::CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const
{
	FAITestState::Record(GetNodeName(), TEXT("Evaluate"));
	return FAITestState::Conditions().FindRef(GetNodeName());
}

// Context

void UAITestContext::ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const
{
	// Actors win when both lists are filled; with both empty, ContextData is left as it came.
	if (!FAITestState::ContextActors().IsEmpty())
	{
		UEnvQueryItemType_Actor::SetContextHelper(ContextData, FAITestState::ContextActors());
	}
	else if (!FAITestState::ContextPoints().IsEmpty())
	{
		UEnvQueryItemType_Point::SetContextHelper(ContextData, FAITestState::ContextPoints());
	}
}

// Observer

EBlackboardNotificationResult::Type UAITestObserver::OnKeyChanged(const UBlackboardComponent& Blackboard, FBlackboard::FKey KeyID)
{
	++Notifications;
	// Read during the callback, so a test can tell whether the new value is already stored when
	// observers are told; KeyID must name an Int key.
	SeenValue = Blackboard.GetValue<UBlackboardKeyType_Int>(KeyID);
	return bRemoveAfterFirst ? EBlackboardNotificationResult::RemoveObserver : EBlackboardNotificationResult::ContinueObserving;
}

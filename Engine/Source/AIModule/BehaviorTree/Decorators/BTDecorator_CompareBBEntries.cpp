/*
 * Evaluates two keys of one blackboard against each other and watches both while relevant.
 * OnBecomeRelevant registers one delegate for the keys, a change of either leads to
 * OnBlackboardKeyValueChange, and that asks for an abort if the result changed; OnCeaseRelevant
 * ends the watch.
 */
#include "BehaviorTree/Decorators/BTDecorator_CompareBBEntries.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"

UBTDecorator_CompareBBEntries::UBTDecorator_CompareBBEntries()
{
	NodeName = TEXT("Compare Blackboard entries");
}

bool UBTDecorator_CompareBBEntries::CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const
{
	const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	if (!Blackboard || !BlackboardKeyA.IsSet() || !BlackboardKeyB.IsSet())
	{
		return false;
	}
	const UBlackboardKeyType* KeyTypeA = Blackboard->GetKeyTypeObject(BlackboardKeyA.GetSelectedKeyID());
	const UBlackboardKeyType* KeyTypeB = Blackboard->GetKeyTypeObject(BlackboardKeyB.GetSelectedKeyID());
	// CompareValues reads both values as its own type's data, so the classes must match exactly.
	// The check comes before Operator is applied: an Int against a Float is false even under
	// NotEqual.
	if (!KeyTypeA || !KeyTypeB || KeyTypeA->GetClass() != KeyTypeB->GetClass())
	{
		return false;
	}
	const bool bEqual = KeyTypeA->CompareValues(Blackboard->GetKeyRawData(BlackboardKeyA.GetSelectedKeyID()),
		Blackboard->GetKeyRawData(BlackboardKeyB.GetSelectedKeyID())) == EBlackboardCompare::Equal;
	return Operator == EBlackBoardEntryComparison::Equal ? bEqual : !bEqual;
}

void UBTDecorator_CompareBBEntries::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	if (!Blackboard)
	{
		return;
	}
	const FOnBlackboardChangeNotification Observer = FOnBlackboardChangeNotification::CreateUObject(this, &UBTDecorator_CompareBBEntries::OnBlackboardKeyValueChange);
	Blackboard->RegisterObserver(BlackboardKeyA.GetSelectedKeyID(), this, Observer);
	// One registration covers both selectors when they name the same key.
	if (BlackboardKeyB.GetSelectedKeyID() != BlackboardKeyA.GetSelectedKeyID())
	{
		Blackboard->RegisterObserver(BlackboardKeyB.GetSelectedKeyID(), this, Observer);
	}
}

void UBTDecorator_CompareBBEntries::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	if (UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent())
	{
		// One call drops the registrations of both keys, as both were made with this decorator as
		// owner.
		Blackboard->UnregisterObserversFrom(this);
	}
}

EBlackboardNotificationResult::Type UBTDecorator_CompareBBEntries::OnBlackboardKeyValueChange(const UBlackboardComponent& Blackboard, FBlackboard::FKey ChangedKeyID)
{
	UBehaviorTreeComponent* BehaviorComp = Cast<UBehaviorTreeComponent>(Blackboard.GetBrainComponent());
	if (!BehaviorComp)
	{
		return EBlackboardNotificationResult::RemoveObserver;
	}
	// ChangedKeyID needs no check, since only the two compared keys were registered.
	ConditionalFlowAbort(*BehaviorComp, EBTDecoratorAbortRequest::ConditionResultChanged);
	return EBlackboardNotificationResult::ContinueObserving;
}

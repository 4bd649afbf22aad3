/*
 * Tests a blackboard key by the operation its key type names, and asks for a flow abort when the
 * key changes. The base class registers and removes the observer; its delegate reaches the
 * override here. Both the tree's own evaluation and a caller with just a blackboard end in
 * EvaluateOnBlackboard, so they share one set of rules.
 */
#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Class.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Enum.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Rotator.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"

UBTDecorator_Blackboard::UBTDecorator_Blackboard()
{
	NodeName = TEXT("Blackboard Based Condition");
	// The filters name the key types that EvaluateOnBlackboard can test; text keys are left out
	// because that switch has no test for them.
	BlackboardKey.AddBoolFilter(this, TEXT("BlackboardKey"));
	BlackboardKey.AddObjectFilter(this, TEXT("BlackboardKey"), UObject::StaticClass());
	BlackboardKey.AddClassFilter(this, TEXT("BlackboardKey"), UObject::StaticClass());
	BlackboardKey.AddVectorFilter(this, TEXT("BlackboardKey"));
	BlackboardKey.AddRotatorFilter(this, TEXT("BlackboardKey"));
	BlackboardKey.AddIntFilter(this, TEXT("BlackboardKey"));
	BlackboardKey.AddFloatFilter(this, TEXT("BlackboardKey"));
	BlackboardKey.AddEnumFilter(this, TEXT("BlackboardKey"), nullptr);
}

bool UBTDecorator_Blackboard::CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const
{
	const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	return Blackboard && EvaluateOnBlackboard(*Blackboard);
}

bool UBTDecorator_Blackboard::EvaluateOnBlackboard(const UBlackboardComponent& BlackboardComp) const
{
	const FBlackboard::FKey KeyID = BlackboardKey.GetSelectedKeyID();
	const UBlackboardKeyType* KeyType = BlackboardComp.GetKeyTypeObject(KeyID);
	const uint8* RawData = BlackboardComp.GetKeyRawData(KeyID);
	// The type object interprets the raw bytes, so neither is of use alone.
	if (!KeyType || !RawData)
	{
		return false;
	}
	switch (KeyType->GetTestOperation())
	{
	case EBlackboardKeyOperation::Basic:
		return KeyType->TestBasicOperation(RawData, BasicOperation);
	case EBlackboardKeyOperation::Arithmetic:
		return KeyType->TestArithmeticOperation(RawData, ArithmeticOperation, IntValue, FloatValue);
	case EBlackboardKeyOperation::Text:
		break;
	}
	return false;
}

EBlackboardNotificationResult::Type UBTDecorator_Blackboard::OnBlackboardKeyValueChange(const UBlackboardComponent& Blackboard, FBlackboard::FKey ChangedKeyID)
{
	UBehaviorTreeComponent* BehaviorComp = Cast<UBehaviorTreeComponent>(Blackboard.GetBrainComponent());
	if (!BehaviorComp)
	{
		// Without a behavior tree component there is no flow to abort, so the observer is dropped.
		return EBlackboardNotificationResult::RemoveObserver;
	}
	if (ChangedKeyID == BlackboardKey.GetSelectedKeyID())
	{
		// With a key going from 5 to 7 under a test for more than 3, the result stays true, so
		// ResultChange sees nothing new while ValueChange still asks for a restart.
		ConditionalFlowAbort(*BehaviorComp, NotifyObserver == EBTBlackboardRestart::ValueChange
			? EBTDecoratorAbortRequest::ConditionPassing : EBTDecoratorAbortRequest::ConditionResultChanged);
	}
	return EBlackboardNotificationResult::ContinueObserving;
}

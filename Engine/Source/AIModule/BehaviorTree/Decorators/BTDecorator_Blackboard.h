#pragma once

// UBTDecorator_Blackboard: a condition on one key. Bool, Object, Class, Vector and Rotator keys are tested for set
// or not set; Int, Float and Enum keys are compared with IntValue (Int, Enum) or FloatValue (Float). A key that does
// not resolve, or a blackboard missing, makes the condition false.

#include "BehaviorTree/Decorators/BTDecorator_BlackboardBase.h"
#include "BTDecorator_Blackboard.generated.h"

UCLASS()
class AIMODULE_API UBTDecorator_Blackboard : public UBTDecorator_BlackboardBase
{
	GENERATED_BODY()

public:
	UBTDecorator_Blackboard();

	/** The test for keys that are only set or not set. */
	UPROPERTY(EditAnywhere, Category = Blackboard)
	TEnumAsByte<EBasicKeyOperation::Type> BasicOperation = EBasicKeyOperation::Set;

	/** The comparison for numeric keys. */
	UPROPERTY(EditAnywhere, Category = Blackboard)
	TEnumAsByte<EArithmeticKeyOperation::Type> ArithmeticOperation = EArithmeticKeyOperation::Equal;

	/** The number Int and Enum keys are compared with. */
	UPROPERTY(EditAnywhere, Category = Blackboard)
	int32 IntValue = 0;

	/** The number Float keys are compared with. */
	UPROPERTY(EditAnywhere, Category = Blackboard)
	float FloatValue = 0.f;

	/** React to every change of the key's value, or only to a change of the condition's result. */
	UPROPERTY(EditAnywhere, Category = FlowControl)
	TEnumAsByte<EBTBlackboardRestart::Type> NotifyObserver = EBTBlackboardRestart::ResultChange;

	bool CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const override;
	/** The condition on a given blackboard. */
	bool EvaluateOnBlackboard(const UBlackboardComponent& BlackboardComp) const;

protected:
	EBlackboardNotificationResult::Type OnBlackboardKeyValueChange(const UBlackboardComponent& Blackboard, FBlackboard::FKey ChangedKeyID) override;
};

#pragma once

// UBTDecorator_BlackboardBase: a decorator about one blackboard key. While relevant it observes the key and reacts
// to changes as its flow-abort mode allows.

#include "BehaviorTree/BTDecorator.h"
#include "BTDecorator_BlackboardBase.generated.h"

class UBlackboardComponent;

UCLASS(Abstract)
class AIMODULE_API UBTDecorator_BlackboardBase : public UBTDecorator
{
	GENERATED_BODY()

public:
	UBTDecorator_BlackboardBase() = default;

	/** The key the condition is about. */
	UPROPERTY(EditAnywhere, Category = Blackboard)
	FBlackboardKeySelector BlackboardKey;

	/** The key this decorator observes. */
	FName GetSelectedBlackboardKey() const { return BlackboardKey.SelectedKeyName; }

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	/** The observed key changed inside a blackboard write. */
	virtual EBlackboardNotificationResult::Type OnBlackboardKeyValueChange(const UBlackboardComponent& Blackboard, FBlackboard::FKey ChangedKeyID);
};

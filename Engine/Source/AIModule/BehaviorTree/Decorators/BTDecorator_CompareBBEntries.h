#pragma once

// UBTDecorator_CompareBBEntries: compares two blackboard keys of the same type. Keys of different types, or keys
// that do not resolve, make the condition false. Objects compare by identity, vectors and rotators within 1e-4 (two
// unset vectors are equal). While relevant it observes both keys and reacts to a change of its result.

#include "BehaviorTree/BTDecorator.h"
#include "BTDecorator_CompareBBEntries.generated.h"

class UBlackboardComponent;

/** The comparison a CompareBBEntries decorator makes. */
UENUM()
namespace EBlackBoardEntryComparison
{
	enum Type : uint8
	{
		Equal,
		NotEqual
	};
}

UCLASS()
class AIMODULE_API UBTDecorator_CompareBBEntries : public UBTDecorator
{
	GENERATED_BODY()

public:
	UBTDecorator_CompareBBEntries();

	/** Equal or not equal. */
	UPROPERTY(EditAnywhere, Category = Blackboard)
	TEnumAsByte<EBlackBoardEntryComparison::Type> Operator = EBlackBoardEntryComparison::Equal;

	UPROPERTY(EditAnywhere, Category = Blackboard)
	FBlackboardKeySelector BlackboardKeyA;

	UPROPERTY(EditAnywhere, Category = Blackboard)
	FBlackboardKeySelector BlackboardKeyB;

	bool CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const override;

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	/** Either key changed inside a blackboard write. */
	EBlackboardNotificationResult::Type OnBlackboardKeyValueChange(const UBlackboardComponent& Blackboard, FBlackboard::FKey ChangedKeyID);
};

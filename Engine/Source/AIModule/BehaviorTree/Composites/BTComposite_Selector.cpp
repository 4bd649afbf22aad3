/*
 * Works out the next child from the previous child's index and result alone, keeping no memory
 * between calls.
 */
#include "BehaviorTree/Composites/BTComposite_Selector.h"

UBTComposite_Selector::UBTComposite_Selector()
{
	NodeName = TEXT("Selector");
}

int32 UBTComposite_Selector::GetNextChildHandler(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, int32 PrevChild, EBTNodeResult::Type& InOutResult) const
{
	if (PrevChild == BTSpecialChild::NotInitialized)
	{
		if (GetChildrenNum() > 0)
		{
			return 0;
		}
		InOutResult = EBTNodeResult::Failed;
		return BTSpecialChild::ReturnToParent;
	}
	if (InOutResult == EBTNodeResult::Failed && PrevChild + 1 < GetChildrenNum())
	{
		return PrevChild + 1;
	}
	// InOutResult goes up as it came, Failed only once no child is left.
	return BTSpecialChild::ReturnToParent;
}

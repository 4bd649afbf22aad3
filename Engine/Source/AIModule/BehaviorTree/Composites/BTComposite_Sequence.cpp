/*
 * Picks each next child from the last child's index and result, and settles what the parent is
 * told.
 */
#include "BehaviorTree/Composites/BTComposite_Sequence.h"

UBTComposite_Sequence::UBTComposite_Sequence()
{
	NodeName = TEXT("Sequence");
}

int32 UBTComposite_Sequence::GetNextChildHandler(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, int32 PrevChild, EBTNodeResult::Type& InOutResult) const
{
	if (PrevChild == BTSpecialChild::NotInitialized)
	{
		if (GetChildrenNum() > 0)
		{
			return 0;
		}
		// With no children nothing can fail, so an empty sequence succeeds, where an empty
		// selector fails.
		InOutResult = EBTNodeResult::Succeeded;
		return BTSpecialChild::ReturnToParent;
	}
	if (InOutResult == EBTNodeResult::Succeeded && PrevChild + 1 < GetChildrenNum())
	{
		return PrevChild + 1;
	}
	if (InOutResult != EBTNodeResult::Succeeded)
	{
		InOutResult = EBTNodeResult::Failed;
	}
	return BTSpecialChild::ReturnToParent;
}

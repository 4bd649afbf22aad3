/*
 * Maps each class to the animation rules set for it alone, and gathers those for one mesh along
 * the inheritance chain at query time.
 */
#include "Animation/AnimationRules.h"

#include "UObject/Class.h"

FAnimationRules& FAnimationRules::Get()
{
	static FAnimationRules Instance;
	return Instance;
}

void FAnimationRules::SetClassRules(const UClass* Class, TArray<FAnimationRule> Rules)
{
	if (Rules.IsEmpty())
	{
		// Dropping the entry lets the query's empty-map test return early again.
		RulesByClass.Remove(Class);
		return;
	}
	RulesByClass.Add(Class, MoveTemp(Rules));
}

void FAnimationRules::GetRulesForMesh(const UClass* Class, FName MeshName, TArray<FAnimationRule>& OutRules) const
{
	OutRules.Reset();
	if (RulesByClass.IsEmpty())
	{
		return;
	}
	TArray<const UClass*> Chain;
	for (const UClass* Each = Class; Each; Each = Each->GetSuperClass())
	{
		// Inserting at the front puts the root first: C from B from A gives A, B, C.
		Chain.Insert(Each, 0);
	}
	for (const UClass* Each : Chain)
	{
		if (const TArray<FAnimationRule>* Rules = RulesByClass.Find(Each))
		{
			for (const FAnimationRule& Rule : *Rules)
			{
				if (Rule.MeshName == MeshName)
				{
					OutRules.Add(Rule);
				}
			}
		}
	}
}

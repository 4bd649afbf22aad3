#pragma once

// FAnimationRules: the animation rules of every data class, which their skeletal meshes follow from begin play on.
// A mesh follows the rules naming it of its owner's class and of that class's bases, the bases' first; the first rule
// whose property is true is the one that plays.

#include "Animation/AnimationRule.h"
#include "CoreMinimal.h"

class UClass;

class ENGINE_API FAnimationRules
{
public:
	/** The rules of the program. */
	static FAnimationRules& Get();

	/** Sets the rules Class adds to those of its bases (a data class's own, as content writes them). */
	void SetClassRules(const UClass* Class, TArray<FAnimationRule> Rules);
	/** The rules for the mesh of that name on an object of Class, its bases' first. */
	void GetRulesForMesh(const UClass* Class, FName MeshName, TArray<FAnimationRule>& OutRules) const;

private:
	FAnimationRules() = default;

	TMap<const UClass*, TArray<FAnimationRule>> RulesByClass;
};

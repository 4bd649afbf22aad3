/*
 * Finds blendables by object with a linear search, so a repeated add changes the weight and keeps
 * the entry's place in the order.
 */
#include "Engine/Scene.h"

void FPostProcessSettings::AddBlendable(UObject* InBlendableObject, float InWeight)
{
	if (!InBlendableObject)
	{
		return;
	}
	for (FWeightedBlendable& Blendable : WeightedBlendables.Array)
	{
		if (Blendable.Object == InBlendableObject)
		{
			Blendable.Weight = InWeight;
			return;
		}
	}
	FWeightedBlendable& Added = WeightedBlendables.Array.Emplace_GetRef();
	Added.Object = InBlendableObject;
	Added.Weight = InWeight;
}


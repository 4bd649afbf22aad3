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
	WeightedBlendables.Array.Add(FWeightedBlendable(InWeight, InBlendableObject));
}

void FPostProcessSettings::RemoveBlendable(UObject* InBlendableObject)
{
	WeightedBlendables.Array.RemoveAll([InBlendableObject](const FWeightedBlendable& Blendable) { return Blendable.Object == InBlendableObject; });
}

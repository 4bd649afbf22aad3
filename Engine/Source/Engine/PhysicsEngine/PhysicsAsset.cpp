/*
 * Looks up a bone's body by linear search over Bodies; the returned pointer holds only until that
 * array changes.
 */
#include "PhysicsEngine/PhysicsAsset.h"

int32 UPhysicsAsset::FindBodyIndex(FName BoneName) const
{
	return Bodies.IndexOfByPredicate([BoneName](const FPhysicsAssetBody& Body) { return Body.BoneName == BoneName; });
}

const FPhysicsAssetBody* UPhysicsAsset::FindBody(FName BoneName) const
{
	const int32 Index = FindBodyIndex(BoneName);
	return Index == INDEX_NONE ? nullptr : &Bodies[Index];
}

#include "Components/MeshComponent.h"

#include "Containers/NestedScratch.h"
#include "Materials/MaterialInterface.h"

namespace
{
	/** The lists of a socket update: a simulated body updates its sockets once per bone each frame. */
	struct FSocketUpdateLists
	{
		TArray<USceneComponent*> Children;
		TArray<USceneComponent*> Below;
	};
}

void UMeshComponent::UpdateSocketChildTransforms(ETeleportType Teleport)
{
	// A child mesh updates its own sockets inside this loop, on the next level's lists.
	TNestedScratch<FSocketUpdateLists> Lists;
	TArray<USceneComponent*>& Children = Lists.Get().Children;
	Children.Reset();
	Children.Append(GetAttachChildren());
	TArray<USceneComponent*>& Below = Lists.Get().Below;
	for (USceneComponent* Child : Children)
	{
		if (!Child || Child->GetAttachSocketName().IsNone())
		{
			continue;
		}
		Child->GetChildrenComponents(true, Below);
		Child->OnUpdateTransform(EUpdateTransformFlags::PropagateFromParent, Teleport);
		for (USceneComponent* Descendant : Below)
		{
			Descendant->OnUpdateTransform(EUpdateTransformFlags::PropagateFromParent, Teleport);
		}
	}
}

UMaterialInterface* UMeshComponent::GetMaterial(int32 ElementIndex) const
{
	if (OverrideMaterials.IsValidIndex(ElementIndex) && OverrideMaterials[ElementIndex])
	{
		return OverrideMaterials[ElementIndex];
	}
	return GetMeshMaterial(ElementIndex);
}

void UMeshComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
	SetMaterialOverride(OverrideMaterials, ElementIndex, Material);
}

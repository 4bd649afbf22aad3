#include "Components/MeshComponent.h"

#include "Materials/MaterialInterface.h"

void UMeshComponent::UpdateSocketChildTransforms(ETeleportType Teleport)
{
	for (USceneComponent* Child : TArray<USceneComponent*>(GetAttachChildren()))
	{
		if (!Child || Child->GetAttachSocketName().IsNone())
		{
			continue;
		}
		TArray<USceneComponent*> Below;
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

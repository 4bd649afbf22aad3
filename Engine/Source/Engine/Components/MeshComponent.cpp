#include "Components/MeshComponent.h"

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

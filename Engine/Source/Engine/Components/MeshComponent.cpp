#include "Components/MeshComponent.h"

#include "Materials/MaterialInterface.h"

#include <memory>

namespace
{
	/** The lists of the socket updates under way, one per nesting level (a child mesh updates its own sockets), kept
	 *  for reuse: a simulated body updates its sockets once per bone each frame. */
	class FSocketUpdateLists
	{
	public:
		FSocketUpdateLists()
		{
			if (Depth == Levels.Num())
			{
				Levels.Add(std::make_unique<FLevel>());
			}
			Level = Levels[Depth++].get();
			Level->Children.Reset();
			Level->Below.Reset();
		}
		~FSocketUpdateLists() { --Depth; }
		FSocketUpdateLists(const FSocketUpdateLists&) = delete;
		FSocketUpdateLists& operator=(const FSocketUpdateLists&) = delete;
		TArray<USceneComponent*>& Children() { return Level->Children; }
		TArray<USceneComponent*>& Below() { return Level->Below; }

	private:
		struct FLevel
		{
			TArray<USceneComponent*> Children;
			TArray<USceneComponent*> Below;
		};
		static inline TArray<std::unique_ptr<FLevel>> Levels;
		static inline int32 Depth = 0;
		FLevel* Level = nullptr;
	};
}

void UMeshComponent::UpdateSocketChildTransforms(ETeleportType Teleport)
{
	FSocketUpdateLists Lists;
	TArray<USceneComponent*>& Children = Lists.Children();
	Children.Append(GetAttachChildren());
	TArray<USceneComponent*>& Below = Lists.Below();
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

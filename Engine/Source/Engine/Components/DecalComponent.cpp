/*
 * Sets the decal's material, wrapping it on demand in a dynamic instance that replaces it, so
 * repeated calls return the same instance. A failed creation leaves the material unchanged.
 */
#include "Components/DecalComponent.h"

#include "Materials/MaterialInstanceDynamic.h"

UMaterialInstanceDynamic* UDecalComponent::CreateDynamicMaterialInstance()
{
	if (UMaterialInstanceDynamic* Existing = Cast<UMaterialInstanceDynamic>(DecalMaterial))
	{
		return Existing;
	}
	UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(DecalMaterial, this);
	if (Instance)
	{
		SetDecalMaterial(Instance);
	}
	return Instance;
}

void UDecalComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
	if (ElementIndex == 0)
	{
		SetDecalMaterial(Material);
	}
}

#pragma once

// UMeshComponent: a primitive drawn from a mesh asset (static or skeletal). It answers for the asset's material
// slots, and keeps children attached to its sockets where the current asset puts them.

#include "Components/PrimitiveComponent.h"
#include "MeshComponent.generated.h"

UCLASS(Abstract, BlueprintType)
class ENGINE_API UMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UMeshComponent() = default;

	/** Materials set on this component by element, overriding the mesh's; null entries leave the mesh's. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<UMaterialInterface*> OverrideMaterials;

	// Material slots
	/** The slot names of the current mesh, one per material index; empty without a mesh. */
	virtual TArray<FName> GetMaterialSlotNames() const { return {}; }
	/** The current mesh's material of the slot; null without a mesh or for an empty slot. */
	virtual UMaterialInterface* GetMeshMaterial(int32 ElementIndex) const { return nullptr; }
	/** Number of material slots of the current mesh. */
	int32 GetNumMaterials() const override { return GetMaterialSlotNames().Num(); }
	/** The override of the element, else the mesh's material of the slot, else null. */
	UMaterialInterface* GetMaterial(int32 ElementIndex) const override;
	/** Sets the element's override (null clears it); a negative element does nothing. */
	void SetMaterial(int32 ElementIndex, UMaterialInterface* Material) override;
	/** Index of the slot of that name, or INDEX_NONE. */
	UFUNCTION(BlueprintCallable)
	int32 GetMaterialIndex(FName MaterialSlotName) const { return GetMaterialSlotNames().Find(MaterialSlotName); }
	/** True when the current mesh has a slot of that name. */
	UFUNCTION(BlueprintCallable)
	bool IsMaterialSlotNameValid(FName MaterialSlotName) const { return GetMaterialIndex(MaterialSlotName) != INDEX_NONE; }

protected:
	/** Tells the children attached to a socket (and theirs) that their world transform changed: the mesh or pose moved the socket. */
	void UpdateSocketChildTransforms(ETeleportType Teleport = ETeleportType::TeleportPhysics);
};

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

	// Material slots
	/** The slot names of the current mesh, one per material index; empty without a mesh. */
	virtual TArray<FName> GetMaterialSlotNames() const { return {}; }
	/** Number of material slots of the current mesh. */
	UFUNCTION(BlueprintCallable)
	int32 GetNumMaterials() const { return GetMaterialSlotNames().Num(); }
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

#pragma once

// UDecalComponent: projects a material onto the surfaces inside its box. Nothing is drawn: the component keeps its
// material and size.

#include "Components/SceneComponent.h"
#include "DecalComponent.generated.h"

class UMaterialInstanceDynamic;
class UMaterialInterface;

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API UDecalComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UDecalComponent() = default;

	/** The material projected. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UMaterialInterface* DecalMaterial = nullptr;

	/** Half the size of the projection box, in its local axes (X is the projection depth). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector DecalSize = FVector(128.f, 256.f, 256.f);

	/** Replaces the projected material (null: none). */
	UFUNCTION(BlueprintCallable)
	void SetDecalMaterial(UMaterialInterface* NewDecalMaterial) { DecalMaterial = NewDecalMaterial; }
	/** The projected material, or null. */
	UFUNCTION(BlueprintCallable)
	UMaterialInterface* GetDecalMaterial() const { return DecalMaterial; }
	/** The decal's dynamic instance: the material itself when it is one, else a new one of it, made the decal
	 *  material; null without a material. */
	UFUNCTION(BlueprintCallable)
	UMaterialInstanceDynamic* CreateDynamicMaterialInstance();

	/** Element 0 is the decal material; other elements have none. */
	UMaterialInterface* GetMaterial(int32 ElementIndex) const { return ElementIndex == 0 ? DecalMaterial : nullptr; }
	/** Element 0 sets the decal material; other elements do nothing. */
	void SetMaterial(int32 ElementIndex, UMaterialInterface* Material);
};

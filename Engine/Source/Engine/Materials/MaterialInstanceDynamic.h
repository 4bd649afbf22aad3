#pragma once

// UMaterialInstanceDynamic: a material instance made in play, whose parameters game code sets while it runs. A read
// gives the value set here, else the parent's, else 0; unknown names are harmless.

#include "Materials/MaterialInstance.h"
#include "MaterialInstanceDynamic.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UMaterialInstanceDynamic : public UMaterialInstance
{
	GENERATED_BODY()

public:
	UMaterialInstanceDynamic() = default;

	/** A new instance of the parent, outered to InOuter (the transient package when null); null for a null parent. */
	static UMaterialInstanceDynamic* Create(UMaterialInterface* ParentMaterial, UObject* InOuter);
	static UMaterialInstanceDynamic* Create(UMaterialInterface* ParentMaterial, UObject* InOuter, FName Name);

	/** Sets (or adds) the scalar parameter of this instance. */
	UFUNCTION(BlueprintCallable)
	void SetScalarParameterValue(FName ParameterName, float Value);
	/** The scalar parameter: set here, else the parent's, else 0. */
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetScalarParameterValue"))
	float K2_GetScalarParameterValue(FName ParameterName) const;
	/** Sets (or adds) the vector parameter of this instance. */
	UFUNCTION(BlueprintCallable)
	void SetVectorParameterValue(FName ParameterName, const FLinearColor& Value);
	/** The vector parameter: set here, else the parent's, else transparent black. */
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetVectorParameterValue"))
	FLinearColor K2_GetVectorParameterValue(FName ParameterName) const;
};

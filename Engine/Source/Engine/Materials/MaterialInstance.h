#pragma once

// UMaterialInstance: a material made from a parent (a material or another instance) by overriding some of its
// parameters; the rest come from the parent.

#include "Materials/MaterialInterface.h"
#include "MaterialInstance.generated.h"

UCLASS(Abstract, BlueprintType)
class ENGINE_API UMaterialInstance : public UMaterialInterface
{
	GENERATED_BODY()

public:
	UMaterialInstance() = default;

	/** Where parameters this instance does not override come from. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UMaterialInterface* Parent = nullptr;

	/** The scalar parameters this instance overrides. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TArray<FScalarParameterValue> ScalarParameterValues;

	/** The vector parameters this instance overrides. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TArray<FVectorParameterValue> VectorParameterValues;

	UMaterial* GetMaterial() override;
	bool GetScalarParameterValue(FName ParameterName, float& OutValue) const override;
	bool GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue) const override;
};

#pragma once

// UMaterial: a base material asset: the defaults of its parameters.

#include "Materials/MaterialInterface.h"
#include "Material.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UMaterial : public UMaterialInterface
{
	GENERATED_BODY()

public:
	UMaterial() = default;

	/** The scalar parameters the material offers, with their defaults. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TArray<FScalarParameterValue> ScalarParameters;

	/** The vector parameters the material offers, with their defaults. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TArray<FVectorParameterValue> VectorParameters;

	UMaterial* GetMaterial() override { return this; }
	bool GetScalarParameterValue(FName ParameterName, float& OutValue) const override;
	bool GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue) const override;
};

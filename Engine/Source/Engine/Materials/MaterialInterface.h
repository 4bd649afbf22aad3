#pragma once

// UMaterialInterface: what primitives, decals and post-process settings take as a material. Nothing is drawn, so a
// material is its named parameters: scalars and colours, each with a value or a default from further up.

#include "UObject/Object.h"
#include "MaterialInterface.generated.h"

class UMaterial;

/** A named scalar parameter and its value. */
USTRUCT(BlueprintType)
struct ENGINE_API FScalarParameterValue
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName ParameterName;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ParameterValue = 0.f;
};

/** A named vector (colour) parameter and its value. */
USTRUCT(BlueprintType)
struct ENGINE_API FVectorParameterValue
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName ParameterName;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FLinearColor ParameterValue = FLinearColor(0.f, 0.f, 0.f, 0.f);
};

UCLASS(Abstract, BlueprintType)
class ENGINE_API UMaterialInterface : public UObject
{
	GENERATED_BODY()

public:
	UMaterialInterface() = default;

	/** The base material at the root of the parent chain; null for an instance without one. */
	virtual UMaterial* GetMaterial() { return nullptr; }
	/** The scalar parameter's value here or, failing that, further up; false when no one has it. */
	virtual bool GetScalarParameterValue(FName ParameterName, float& OutValue) const { return false; }
	/** The vector parameter's value here or, failing that, further up; false when no one has it. */
	virtual bool GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue) const { return false; }

protected:
	/** The value of the parameter in the list; false when it is not there. */
	template <typename ParameterType, typename ValueType>
	static bool FindParameterValue(const TArray<ParameterType>& Values, FName ParameterName, ValueType& OutValue)
	{
		for (const ParameterType& Value : Values)
		{
			if (Value.ParameterName == ParameterName)
			{
				OutValue = Value.ParameterValue;
				return true;
			}
		}
		return false;
	}
	/** Sets the parameter's value in the list, adding it when new. */
	template <typename ParameterType, typename ValueType>
	static void SetParameterValue(TArray<ParameterType>& Values, FName ParameterName, const ValueType& NewValue)
	{
		for (ParameterType& Value : Values)
		{
			if (Value.ParameterName == ParameterName)
			{
				Value.ParameterValue = NewValue;
				return;
			}
		}
		ParameterType& Added = Values[Values.AddDefaulted()];
		Added.ParameterName = ParameterName;
		Added.ParameterValue = NewValue;
	}
};

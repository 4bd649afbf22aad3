#include "Materials/MaterialInstanceDynamic.h"

#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* ParentMaterial, UObject* InOuter)
{
	return Create(ParentMaterial, InOuter, NAME_None);
}

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* ParentMaterial, UObject* InOuter, FName Name)
{
	if (!ParentMaterial)
	{
		return nullptr;
	}
	UObject* Outer = InOuter ? InOuter : GetTransientPackage();
	UMaterialInstanceDynamic* Instance = NewObject<UMaterialInstanceDynamic>(Outer, UMaterialInstanceDynamic::StaticClass(), Name);
	Instance->Parent = ParentMaterial;
	return Instance;
}

void UMaterialInstanceDynamic::SetScalarParameterValue(FName ParameterName, float Value)
{
	for (FScalarParameterValue& Existing : ScalarParameterValues)
	{
		if (Existing.ParameterName == ParameterName)
		{
			Existing.ParameterValue = Value;
			return;
		}
	}
	FScalarParameterValue& Added = ScalarParameterValues[ScalarParameterValues.AddDefaulted()];
	Added.ParameterName = ParameterName;
	Added.ParameterValue = Value;
}

float UMaterialInstanceDynamic::K2_GetScalarParameterValue(FName ParameterName) const
{
	float Value = 0.f;
	GetScalarParameterValue(ParameterName, Value);
	return Value;
}

void UMaterialInstanceDynamic::SetVectorParameterValue(FName ParameterName, const FLinearColor& Value)
{
	for (FVectorParameterValue& Existing : VectorParameterValues)
	{
		if (Existing.ParameterName == ParameterName)
		{
			Existing.ParameterValue = Value;
			return;
		}
	}
	FVectorParameterValue& Added = VectorParameterValues[VectorParameterValues.AddDefaulted()];
	Added.ParameterName = ParameterName;
	Added.ParameterValue = Value;
}

FLinearColor UMaterialInstanceDynamic::K2_GetVectorParameterValue(FName ParameterName) const
{
	FLinearColor Value(0.f, 0.f, 0.f, 0.f);
	GetVectorParameterValue(ParameterName, Value);
	return Value;
}

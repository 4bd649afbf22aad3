/*
 * Creates instances at run time and lets game code override their parameters. Setters write to
 * this instance's own lists, so the parent and its other instances keep their values. The K2
 * getters use the inherited lookup, which walks up the parents, and turn a miss into a zero value.
 */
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
	UMaterialInterface::SetParameterValue(ScalarParameterValues, ParameterName, Value);
}

float UMaterialInstanceDynamic::K2_GetScalarParameterValue(FName ParameterName) const
{
	// Preset because a failed lookup leaves Value untouched; its result is ignored below, so this
	// 0 is what an unknown name returns.
	float Value = 0.f;
	GetScalarParameterValue(ParameterName, Value);
	return Value;
}

void UMaterialInstanceDynamic::SetVectorParameterValue(FName ParameterName, const FLinearColor& Value)
{
	UMaterialInterface::SetParameterValue(VectorParameterValues, ParameterName, Value);
}

FLinearColor UMaterialInstanceDynamic::K2_GetVectorParameterValue(FName ParameterName) const
{
	// Alpha is 0 too, so a miss differs from opaque black.
	FLinearColor Value(0.f, 0.f, 0.f, 0.f);
	GetVectorParameterValue(ParameterName, Value);
	return Value;
}

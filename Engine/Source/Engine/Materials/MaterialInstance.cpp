#include "Materials/MaterialInstance.h"

#include "Materials/Material.h"

UMaterial* UMaterialInstance::GetMaterial()
{
	return Parent ? Parent->GetMaterial() : nullptr;
}

bool UMaterialInstance::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
	return FindScalar(ScalarParameterValues, ParameterName, OutValue)
		|| (Parent && Parent->GetScalarParameterValue(ParameterName, OutValue));
}

bool UMaterialInstance::GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue) const
{
	return FindVector(VectorParameterValues, ParameterName, OutValue)
		|| (Parent && Parent->GetVectorParameterValue(ParameterName, OutValue));
}

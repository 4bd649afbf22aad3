#include "Materials/Material.h"

bool UMaterial::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
	return FindScalar(ScalarParameters, ParameterName, OutValue);
}

bool UMaterial::GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue) const
{
	return FindVector(VectorParameters, ParameterName, OutValue);
}

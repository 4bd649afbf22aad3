/*
 * Answers parameter reads from the material's own lists, where the search ends: an unlisted name
 * gives false.
 */
#include "Materials/Material.h"

bool UMaterial::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
	return FindParameterValue(ScalarParameters, ParameterName, OutValue);
}

bool UMaterial::GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue) const
{
	return FindParameterValue(VectorParameters, ParameterName, OutValue);
}

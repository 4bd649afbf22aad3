/*
 * Resolves reads through the parent chain, with the nearest override winning.
 */
#include "Materials/MaterialInstance.h"

#include "Materials/Material.h"

UMaterial* UMaterialInstance::GetMaterial()
{
	return Parent ? Parent->GetMaterial() : nullptr;
}

bool UMaterialInstance::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
	// The short circuit matters: the parent is asked only after a miss here, so it cannot
	// overwrite an override already in OutValue.
	return FindParameterValue(ScalarParameterValues, ParameterName, OutValue)
		|| (Parent && Parent->GetScalarParameterValue(ParameterName, OutValue));
}

bool UMaterialInstance::GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue) const
{
	return FindParameterValue(VectorParameterValues, ParameterName, OutValue)
		|| (Parent && Parent->GetVectorParameterValue(ParameterName, OutValue));
}

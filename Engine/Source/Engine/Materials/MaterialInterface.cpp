/*
 * Searches parameter lists from the front by name, so the first of any duplicates wins; on a miss
 * the result is false and OutValue keeps what the caller put in it.
 */
#include "Materials/MaterialInterface.h"

bool UMaterialInterface::FindScalar(const TArray<FScalarParameterValue>& Values, FName ParameterName, float& OutValue)
{
	for (const FScalarParameterValue& Value : Values)
	{
		if (Value.ParameterName == ParameterName)
		{
			OutValue = Value.ParameterValue;
			return true;
		}
	}
	return false;
}

bool UMaterialInterface::FindVector(const TArray<FVectorParameterValue>& Values, FName ParameterName, FLinearColor& OutValue)
{
	for (const FVectorParameterValue& Value : Values)
	{
		if (Value.ParameterName == ParameterName)
		{
			OutValue = Value.ParameterValue;
			return true;
		}
	}
	return false;
}

#pragma once

#include "EnvironmentQuery/Items/EnvQueryItemType_VectorBase.h"
#include "EnvQueryItemType_Point.generated.h"

/** Points in the world. */
UCLASS()
class AIMODULE_API UEnvQueryItemType_Point : public UEnvQueryItemType_VectorBase
{
	GENERATED_BODY()

public:
	UEnvQueryItemType_Point() = default;

	/** Makes the context provide one point. */
	static void SetContextHelper(FEnvQueryContextData& ContextData, const FVector& SinglePoint);
	/** Makes the context provide these points. */
	static void SetContextHelper(FEnvQueryContextData& ContextData, const TArray<FVector>& MultiplePoints);
};

#pragma once

// UEnvQuery: an environment-query asset: a generator and the tests its items go through, in order.

#include "UObject/Object.h"
#include "EnvQuery.generated.h"

class UEnvQueryGenerator;
class UEnvQueryTest;

UCLASS(BlueprintType)
class AIMODULE_API UEnvQuery : public UObject
{
	GENERATED_BODY()

public:
	UEnvQuery() = default;

	/** Makes the items; a query without one finds nothing. */
	UPROPERTY(EditAnywhere, Instanced)
	UEnvQueryGenerator* Generator = nullptr;

	/** Filter and score the items, in order. */
	UPROPERTY(EditAnywhere, Instanced)
	TArray<UEnvQueryTest*> Tests;
};

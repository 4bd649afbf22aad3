#pragma once

#include "EnvironmentQuery/EnvQueryTypes.h"
#include "UObject/Object.h"
#include "EnvQueryGenerator.generated.h"

/** Makes a query's items. */
UCLASS(Abstract, EditInlineNew)
class AIMODULE_API UEnvQueryGenerator : public UObject
{
	GENERATED_BODY()

public:
	UEnvQueryGenerator() = default;

	/** Adds the items to the query instance. */
	virtual void GenerateItems(FEnvQueryInstance& QueryInstance) const {}

	/** The kind of items made. */
	TSubclassOf<UEnvQueryItemType> ItemType;
};

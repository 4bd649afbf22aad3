#pragma once

#include "EnvironmentQuery/Items/EnvQueryItemType_VectorBase.h"
#include "EnvQueryItemType_Actor.generated.h"

class AActor;

/** Actors, located where they stand. */
UCLASS()
class AIMODULE_API UEnvQueryItemType_Actor : public UEnvQueryItemType_VectorBase
{
	GENERATED_BODY()

public:
	UEnvQueryItemType_Actor() = default;

	/** Makes the context provide one actor; a null actor provides nothing. */
	static void SetContextHelper(FEnvQueryContextData& ContextData, const AActor* SingleActor);
	/** Makes the context provide these actors, leaving out null ones. */
	static void SetContextHelper(FEnvQueryContextData& ContextData, const TArray<AActor*>& MultipleActors);
};

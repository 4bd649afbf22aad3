#pragma once

#include "GameFramework/Actor.h"
#include "TriggerBase.generated.h"

/** An actor whose only purpose is to raise overlap events. */
UCLASS(Abstract, ConversionRoot)
class ENGINE_API ATriggerBase : public AActor
{
	GENERATED_BODY()

public:
	ATriggerBase() = default;
};

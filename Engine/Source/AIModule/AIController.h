#pragma once

#include "GameFramework/Controller.h"
#include "AIController.generated.h"

/** A controller run by a behaviour tree. */
UCLASS(BlueprintType, Blueprintable)
class AIMODULE_API AAIController : public AController
{
	GENERATED_BODY()

public:
	AAIController() = default;
};

#pragma once

#include "GameFramework/Actor.h"
#include "Controller.generated.h"

/** Possesses a pawn and directs it. */
UCLASS(Abstract, NotPlaceable)
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()

public:
	AController() = default;
};

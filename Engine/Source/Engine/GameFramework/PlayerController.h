#pragma once

#include "GameFramework/Controller.h"
#include "PlayerController.generated.h"

/** The controller of the local player. */
UCLASS(Config=Game, BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController() = default;
};

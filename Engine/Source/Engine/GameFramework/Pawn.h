#pragma once

#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

class AController;

/** An actor that a controller can possess. */
UCLASS(Config=Game, BlueprintType, Blueprintable)
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn() = default;

	/** The controller possessing this pawn, or null. */
	UPROPERTY()
	AController* Controller = nullptr;

	AController* GetController() const { return Controller; }
};

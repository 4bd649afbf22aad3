#pragma once

#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

/** An actor that a controller can possess. */
UCLASS(Config=Game, BlueprintType, Blueprintable)
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn() = default;
};

#pragma once

#include "GameFramework/Pawn.h"
#include "Character.generated.h"

/** A pawn with a capsule, a mesh and walking movement. */
UCLASS(Config=Game, BlueprintType, Blueprintable)
class ENGINE_API ACharacter : public APawn
{
	GENERATED_BODY()

public:
	ACharacter() = default;
};

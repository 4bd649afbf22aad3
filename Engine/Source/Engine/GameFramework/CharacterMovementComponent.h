#pragma once

#include "GameFramework/PawnMovementComponent.h"
#include "CharacterMovementComponent.generated.h"

/** Walking, falling and flying movement of a character. */
UCLASS(Config, BlueprintType)
class ENGINE_API UCharacterMovementComponent : public UPawnMovementComponent
{
	GENERATED_BODY()

public:
	UCharacterMovementComponent() = default;
};

#pragma once

// APlayerStartPIE: the start of a play session launched from the editor; the engine's choice takes it over any other.

#include "GameFramework/PlayerStart.h"
#include "PlayerStartPIE.generated.h"

UCLASS(NotPlaceable, Transient)
class ENGINE_API APlayerStartPIE : public APlayerStart
{
	GENERATED_BODY()

public:
	APlayerStartPIE() = default;
};

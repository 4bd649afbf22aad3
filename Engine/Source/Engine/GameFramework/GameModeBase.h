#pragma once

#include "GameFramework/Info.h"
#include "GameModeBase.generated.h"

/** The rules of the level: which classes join it and where players start. */
UCLASS(Config=Game, NotPlaceable, BlueprintType, Blueprintable, Transient)
class ENGINE_API AGameModeBase : public AInfo
{
	GENERATED_BODY()

public:
	AGameModeBase() = default;
};

#pragma once

#include "UObject/Object.h"
#include "GameInstance.generated.h"

/** State that lives across levels for the whole run. */
UCLASS(Config=Game, Transient, BlueprintType, Blueprintable)
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	UGameInstance() = default;
};

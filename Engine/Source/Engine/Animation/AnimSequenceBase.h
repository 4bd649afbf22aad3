#pragma once

#include "UObject/Object.h"
#include "AnimSequenceBase.generated.h"

/** The base of animation assets that play over time and carry notifies. */
UCLASS(Abstract, BlueprintType)
class ENGINE_API UAnimSequenceBase : public UObject
{
	GENERATED_BODY()

public:
	UAnimSequenceBase() = default;
};

#pragma once

#include "UObject/Object.h"
#include "DamageType.generated.h"

/** Describes a kind of damage; compared by class. */
UCLASS(Const, Blueprintable, BlueprintType)
class ENGINE_API UDamageType : public UObject
{
	GENERATED_BODY()

public:
	UDamageType() = default;
};

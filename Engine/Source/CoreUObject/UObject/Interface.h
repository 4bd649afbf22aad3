#pragma once

// UInterface: the reflected side of every interface; classes implement the native "I" side.

#include "UObject/Object.h"
#include "Interface.generated.h"

UCLASS(Abstract)
class COREUOBJECT_API UInterface : public UObject
{
	GENERATED_BODY()

public:
	UInterface() = default;
	explicit UInterface(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};

#pragma once

#include "UObject/Object.h"
#include "BTNode.generated.h"

/** A node of a behaviour tree. */
UCLASS(Abstract, Config=Game)
class AIMODULE_API UBTNode : public UObject
{
	GENERATED_BODY()

public:
	UBTNode() = default;
};

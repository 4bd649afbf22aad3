#pragma once

#include "Engine/TriggerBase.h"
#include "TriggerBox.generated.h"

/** A box-shaped trigger. */
UCLASS()
class ENGINE_API ATriggerBox : public ATriggerBase
{
	GENERATED_BODY()

public:
	ATriggerBox() = default;
};

#pragma once

#include "GameFramework/Info.h"
#include "WorldSettings.generated.h"

/** Per-level settings: kill height and time dilation bounds. */
UCLASS(NotPlaceable)
class ENGINE_API AWorldSettings : public AInfo
{
	GENERATED_BODY()

public:
	AWorldSettings() = default;
};

#pragma once

#include "Engine/Brush.h"
#include "Volume.generated.h"

/** A brush that marks a region of the level. */
UCLASS(Abstract)
class ENGINE_API AVolume : public ABrush
{
	GENERATED_BODY()

public:
	AVolume() = default;
};

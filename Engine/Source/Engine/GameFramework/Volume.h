#pragma once

// AVolume: a brush that marks a region of the level; its brush "BrushComponent0" has no collision unless content
// sets a profile.

#include "Engine/Brush.h"
#include "Volume.generated.h"

UCLASS(Abstract)
class ENGINE_API AVolume : public ABrush
{
	GENERATED_BODY()

public:
	AVolume() = default;

	/** True when the point is inside the brush box. */
	bool EncompassesPoint(FVector Point, float SphereRadius = 0.f, float* OutDistanceToPoint = nullptr) const;
};

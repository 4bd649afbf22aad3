#pragma once

// ANavMeshBoundsVolume: marks where the level's navigation mesh is built. Placed in maps; its brush box (the brush
// component's BrushExtent, placed by the actor's transform) is the region. A map without one has no navigation data.

#include "GameFramework/Volume.h"
#include "NavMeshBoundsVolume.generated.h"

UCLASS(Placeable)
class ENGINE_API ANavMeshBoundsVolume : public AVolume
{
	GENERATED_BODY()

public:
	/** The brush neither collides, overlaps nor counts as navigation geometry itself. */
	ANavMeshBoundsVolume();
};

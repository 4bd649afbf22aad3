#pragma once

// The random draws spawners make: uniform numbers from the world's generator, and points of a spawn box.

#include "CoreMinimal.h"

class UBoxComponent;

namespace SpawnRandom
{
	/** A uniform number in [0, 1], both ends included, from the world's generator. */
	CINDERMARROW_API float UnitDraw();

	/** A random offset over the central half of the box along each of its axes (scaled by the box's world scale,
	 *  turned by its world rotation), to be added to the spawner component's location. Draws X, Y, then Z; the zero
	 *  vector, with no draw, without a box. */
	CINDERMARROW_API FVector PointInBox(const UBoxComponent* Box);
}

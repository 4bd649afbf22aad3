#pragma once

// FNavMeshBuildSettings: the agent a navigation mesh serves and the voxels it is built from, in centimetres and
// degrees. The "Navigation" section of the engine configuration sets the ones every build uses.

#include "CoreMinimal.h"

#include <cmath>

struct FNavMeshBuildSettings
{
	/** How far the mesh keeps from walls and ledges. */
	float AgentRadius = 34.f;
	/** The headroom the agent needs. */
	float AgentHeight = 144.f;
	/** The highest step the agent climbs. */
	float AgentMaxStepHeight = 35.f;
	/** The steepest walkable slope, in degrees. */
	float AgentMaxSlope = 44.f;
	/** The horizontal size of a voxel. */
	float CellSize = 19.f;
	/** The vertical size of a voxel. */
	float CellHeight = 10.f;

	/** How far around the bounds geometry still shapes the mesh: the agent radius plus a few cells across, a step
	 *  below and the agent's height above. */
	FVector GetGeometryMargin() const
	{
		const float Across = (std::ceil(AgentRadius / CellSize) + 3.f) * CellSize;
		return FVector(Across, Across, FMath::Max(AgentHeight, AgentMaxStepHeight));
	}

	bool operator==(const FNavMeshBuildSettings& Other) const = default;
};

/*
 * Sets brush defaults at construction so that navigation gathering takes the box as a region and
 * not as geometry.
 */
#include "AI/Navigation/NavMeshBoundsVolume.h"

#include "Components/BrushComponent.h"
#include "Engine/CollisionProfile.h"

ANavMeshBoundsVolume::ANavMeshBoundsVolume()
{
	UBrushComponent* Brush = GetBrushComponent();
	Brush->BodyInstance.CollisionProfileName = UCollisionProfile::NoCollision_ProfileName;
	Brush->bGenerateOverlapEvents = false;
	Brush->bCanEverAffectNavigation = false;
}

/*
 * Builds the inputs of a path prediction and clears its outputs. The constructor chosen fixes the
 * trace mode through two flags, and fields it does not set keep their header defaults, such as a
 * SimFrequency of 20.
 */
#include "Kismet/GameplayStaticsTypes.h"

FPredictProjectilePathParams::FPredictProjectilePathParams(float InProjectileRadius, FVector InStartLocation, FVector InLaunchVelocity, float InMaxSimTime)
	: StartLocation(InStartLocation)
	, LaunchVelocity(InLaunchVelocity)
	, ProjectileRadius(InProjectileRadius)
	, MaxSimTime(InMaxSimTime)
{
}

FPredictProjectilePathParams::FPredictProjectilePathParams(float InProjectileRadius, FVector InStartLocation, FVector InLaunchVelocity, float InMaxSimTime, ECollisionChannel InTraceChannel, AActor* ActorToIgnore)
	: StartLocation(InStartLocation)
	, LaunchVelocity(InLaunchVelocity)
	, bTraceWithCollision(true)
	, ProjectileRadius(InProjectileRadius)
	, MaxSimTime(InMaxSimTime)
	, bTraceWithChannel(true)
	, TraceChannel(InTraceChannel)
{
	// Null means no actor to ignore, so the list stays empty rather than holding a null entry.
	if (ActorToIgnore)
	{
		ActorsToIgnore.Add(ActorToIgnore);
	}
}

// bTraceWithChannel keeps its default of false, which is what selects ObjectTypes over
// TraceChannel.
FPredictProjectilePathParams::FPredictProjectilePathParams(float InProjectileRadius, FVector InStartLocation, FVector InLaunchVelocity, float InMaxSimTime, const TArray<TEnumAsByte<EObjectTypeQuery>>& InObjectTypes, AActor* ActorToIgnore)
	: StartLocation(InStartLocation)
	, LaunchVelocity(InLaunchVelocity)
	, bTraceWithCollision(true)
	, ProjectileRadius(InProjectileRadius)
	, MaxSimTime(InMaxSimTime)
	, ObjectTypes(InObjectTypes)
{
	if (ActorToIgnore)
	{
		ActorsToIgnore.Add(ActorToIgnore);
	}
}

void FPredictProjectilePathResult::Reset()
{
	// TArray::Reset keeps the allocation, so a reused result can refill its path without growing
	// again.
	PathData.Reset();
	LastTraceDestination.Reset();
	HitResult = FHitResult();
}

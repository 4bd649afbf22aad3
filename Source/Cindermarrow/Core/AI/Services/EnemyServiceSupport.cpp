/*
 * Gives the enemy services their distance and trace helpers. Both traces share the sight channel
 * and one set of query parameters, which SightQueryParams points at the asking enemy just before
 * each trace.
 */
#include "Core/AI/Services/EnemyServiceSupport.h"

#include "Core/Characters/MotionControllerPawn.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"

namespace
{
	const FName SightTraceTag(TEXT("CM_Trace"));
	/** The project's enemy sight channel (24). */
	constexpr ECollisionChannel SightChannel = ECC_GameTraceChannel11;
}

namespace EnemyServiceSupport
{
	float DistanceToTarget(const ABasicEnemy& Enemy, const FVector& From)
	{
		// Needs a TrackingReference; Reach hands out only enemies that have one.
		return FVector::Dist(From, Enemy.TrackingReference->GetActorLocation());
	}

	float DistanceToTarget(const ABasicEnemy& Enemy)
	{
		return DistanceToTarget(Enemy, Enemy.GetActorLocation());
	}

	const FCollisionQueryParams& SightQueryParams(const ABasicEnemy& Enemy)
	{
		// One set serves every sight query, so naming the enemy to ignore allocates nothing after the first.
		static FCollisionQueryParams Params = [] {
			FCollisionQueryParams Made(SightTraceTag, false);
			Made.bTraceAsyncScene = true;
			Made.bReturnPhysicalMaterial = false;
			return Made;
		}();
		// The set still holds the enemy of the last call. Without clearing, ignored enemies would
		// pile up and later traces would pass through them.
		Params.ClearIgnoredActors();
		Params.AddIgnoredActor(&Enemy);
		return Params;
	}

	bool SeesPlayer(const ABasicEnemy& Enemy, const FVector& Start)
	{
		const UWorld* World = Enemy.GetWorld();
		if (!World)
		{
			return false;
		}
		FHitResult Hit;
		const bool bBlocked = World->LineTraceSingleByChannel(Hit, Start, Enemy.TrackingReference->GetActorLocation(), SightChannel, SightQueryParams(Enemy));
		// Whatever blocks first decides: a wall before the player gives false, and so does a trace
		// that hits nothing.
		return bBlocked && Cast<AMotionControllerPawn>(Hit.GetActor()) != nullptr;
	}

	bool HasGroundBelow(const ABasicEnemy& Enemy, float Depth)
	{
		const UWorld* World = Enemy.GetWorld();
		if (!World)
		{
			return false;
		}
		const FVector Start = Enemy.GetActorLocation();
		FHitResult Hit;
		return World->LineTraceSingleByChannel(Hit, Start, Start - FVector(0.f, 0.f, Depth), SightChannel, SightQueryParams(Enemy));
	}
}


#pragma once

// The parameters and results of UGameplayStatics::PredictProjectilePath.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Kismet/KismetSystemLibrary.h"
#include "GameplayStaticsTypes.generated.h"

class AActor;

/** What a projectile path prediction simulates and what it traces against. */
USTRUCT(BlueprintType)
struct ENGINE_API FPredictProjectilePathParams
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector StartLocation = FVector::ZeroVector;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector LaunchVelocity = FVector::ZeroVector;
	/** Whether segments are traced; without it the whole time is simulated. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bTraceWithCollision = false;
	/** 0 traces lines, otherwise spheres of this radius are swept. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ProjectileRadius = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxSimTime = 2.f;
	/** Trace on TraceChannel rather than for ObjectTypes. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bTraceWithChannel = false;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TEnumAsByte<ECollisionChannel> TraceChannel = ECC_WorldStatic;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TEnumAsByte<EObjectTypeQuery>> ObjectTypes;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<AActor*> ActorsToIgnore;
	/** Steps per second of simulated time. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float SimFrequency = 20.f;
	/** 0 means the world's gravity. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float OverrideGravityZ = 0.f;
	/** Accepted; nothing is drawn. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TEnumAsByte<EDrawDebugTrace::Type> DrawDebugType = EDrawDebugTrace::None;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float DrawDebugTime = 1.f;
	/** Accepted; complex traces use the simple shapes. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bTraceComplex = false;

	FPredictProjectilePathParams() = default;
	/** No collision: the whole time is simulated. */
	FPredictProjectilePathParams(float InProjectileRadius, FVector InStartLocation, FVector InLaunchVelocity, float InMaxSimTime);
	/** Traces on a channel. */
	FPredictProjectilePathParams(float InProjectileRadius, FVector InStartLocation, FVector InLaunchVelocity, float InMaxSimTime, ECollisionChannel InTraceChannel, AActor* ActorToIgnore = nullptr);
	/** Traces for object types. */
	FPredictProjectilePathParams(float InProjectileRadius, FVector InStartLocation, FVector InLaunchVelocity, float InMaxSimTime, const TArray<TEnumAsByte<EObjectTypeQuery>>& InObjectTypes, AActor* ActorToIgnore = nullptr);
};

/** One point of a predicted path. */
USTRUCT(BlueprintType)
struct ENGINE_API FPredictProjectilePathPointData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector Location = FVector::ZeroVector;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector Velocity = FVector::ZeroVector;
	/** Seconds since the start. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Time = 0.f;

	FPredictProjectilePathPointData() = default;
	FPredictProjectilePathPointData(const FVector& InLocation, const FVector& InVelocity, float InTime) : Location(InLocation), Velocity(InVelocity), Time(InTime) {}
	void Reset() { *this = FPredictProjectilePathPointData(); }
	void Set(const FVector& InLocation, const FVector& InVelocity, float InTime) { *this = FPredictProjectilePathPointData(InLocation, InVelocity, InTime); }
};

/** A predicted path: its points from the start, the last point traced toward, and the hit (zeroed without one). */
USTRUCT(BlueprintType)
struct ENGINE_API FPredictProjectilePathResult
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly)
	TArray<FPredictProjectilePathPointData> PathData;
	UPROPERTY(BlueprintReadOnly)
	FPredictProjectilePathPointData LastTraceDestination;
	UPROPERTY(BlueprintReadOnly)
	FHitResult HitResult;

	void Reset();
	void AddPoint(const FVector& Location, const FVector& Velocity, float Time) { PathData.Add(FPredictProjectilePathPointData(Location, Velocity, Time)); }
};

#pragma once

// FHitResult: what a trace, sweep or physics contact reports about one hit.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtr.h"
#include "HitResult.generated.h"

class AActor;
class UPrimitiveComponent;

USTRUCT(BlueprintType)
struct ENGINE_API FHitResult
{
	GENERATED_BODY()

	/** True when the hit was a blocking one (not only an overlap). */
	UPROPERTY()
	bool bBlockingHit = false;
	/** True when the query started inside the hit geometry. */
	UPROPERTY()
	bool bStartPenetrating = false;
	/** Fraction of the way from TraceStart to TraceEnd at the hit, 1 when nothing was hit. */
	UPROPERTY()
	float Time = 1.f;
	/** Distance from TraceStart to Location. */
	UPROPERTY()
	float Distance = 0.f;
	/** Where the moving shape ended up (its centre for sweeps). */
	UPROPERTY()
	FVector Location = FVector::ZeroVector;
	/** The contact point on the hit geometry. */
	UPROPERTY()
	FVector ImpactPoint = FVector::ZeroVector;
	/** Normal of the moving shape at the hit (equals ImpactNormal for line traces). */
	UPROPERTY()
	FVector Normal = FVector::ZeroVector;
	/** Surface normal of the hit geometry. */
	UPROPERTY()
	FVector ImpactNormal = FVector::ZeroVector;
	UPROPERTY()
	FVector TraceStart = FVector::ZeroVector;
	UPROPERTY()
	FVector TraceEnd = FVector::ZeroVector;
	/** How far the shapes overlap when the query started penetrating. */
	UPROPERTY()
	float PenetrationDepth = 0.f;
	/** Body index of the hit component (a bone on skeletal meshes), -1 when not relevant. */
	UPROPERTY()
	int32 Item = INDEX_NONE;
	/** The hit bone of a skeletal mesh, or None. */
	UPROPERTY()
	FName BoneName;
	/** Face of a triangle mesh, -1 when not relevant. */
	UPROPERTY()
	int32 FaceIndex = INDEX_NONE;
	/** The actor hit. */
	UPROPERTY()
	TWeakObjectPtr<AActor> Actor;
	/** The component hit. */
	UPROPERTY()
	TWeakObjectPtr<UPrimitiveComponent> Component;

	FHitResult() = default;
	/** An empty result with Time set, as the engine's constructors give it. */
	explicit FHitResult(float InTime) : Time(InTime) {}
	FHitResult(const FVector& Start, const FVector& End) : TraceStart(Start), TraceEnd(End) {}

	/** Clears everything but the trace ends. */
	void Reset(float InTime = 1.f, bool bPreserveTraceData = true);

	AActor* GetActor() const { return Actor.Get(); }
	UPrimitiveComponent* GetComponent() const { return Component.Get(); }
	/** True for a blocking hit that did not start penetrating. */
	bool IsValidBlockingHit() const { return bBlockingHit && !bStartPenetrating; }
};

/*
 * Turns Blueprint line traces into world collision queries. Both traces first write an unhit
 * result, then resolve the world and translate the Blueprint channel or object types into engine
 * terms. If either step fails they return false without tracing; otherwise they share one builder
 * for the query parameters.
 */
#include "Kismet/KismetSystemLibrary.h"

#include "CollisionQueryParams.h"
#include "Components/ActorComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

namespace
{
	// Asks the engine with ReturnNull, so an unresolvable context yields null for the caller to
	// test. Before GEngine exists, the context object's own GetWorld is used.
	UWorld* WorldOfContext(const UObject* WorldContextObject)
	{
		return GEngine ? GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::ReturnNull) : (WorldContextObject ? WorldContextObject->GetWorld() : nullptr);
	}

	/** The query parameters of a Blueprint trace: the ignored actors, and the context's actor when asked. */
	FCollisionQueryParams MakeTraceParams(const UObject* WorldContextObject, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, bool bIgnoreSelf)
	{
		FCollisionQueryParams Params(FName(TEXT("LineTraceSingle")), bTraceComplex);
		Params.AddIgnoredActors(ActorsToIgnore);
		if (bIgnoreSelf)
		{
			const AActor* Self = Cast<AActor>(WorldContextObject);
			if (!Self)
			{
				const UActorComponent* Component = Cast<UActorComponent>(WorldContextObject);
				// A component is resolved by its owner alone, with no fallback to its outers.
				// Other objects, such as one nested inside an actor, use the nearest actor in
				// their outer chain.
				Self = Component ? Component->GetOwner() : (WorldContextObject ? WorldContextObject->GetTypedOuter<AActor>() : nullptr);
			}
			Params.AddIgnoredActor(Self);
		}
		return Params;
	}
}

bool UKismetSystemLibrary::LineTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	// Set before the early return, so a caller reusing OutHit never reads an earlier trace's hit
	// after a failure.
	OutHit = FHitResult(Start, End);
	UWorld* World = WorldOfContext(WorldContextObject);
	// True selects the trace-type table rather than the object-type one; ECC_MAX is treated below
	// as no matching channel.
	const ECollisionChannel Channel = UCollisionProfile::Get()->ConvertToCollisionChannel(true, static_cast<int32>(TraceChannel));
	if (!World || Channel == ECC_MAX)
	{
		return false;
	}
	return World->LineTraceSingleByChannel(OutHit, Start, End, Channel, MakeTraceParams(WorldContextObject, bTraceComplex, ActorsToIgnore, bIgnoreSelf));
}

bool UKismetSystemLibrary::LineTraceSingleForObjects(const UObject* WorldContextObject, const FVector Start, const FVector End, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	OutHit = FHitResult(Start, End);
	UWorld* World = WorldOfContext(WorldContextObject);
	const FCollisionObjectQueryParams ObjectParams(ObjectTypes);
	// An empty ObjectTypes list makes an invalid query, so it returns false instead of matching
	// everything.
	if (!World || !ObjectParams.IsValid())
	{
		return false;
	}
	return World->LineTraceSingleByObjectType(OutHit, Start, End, ObjectParams, MakeTraceParams(WorldContextObject, bTraceComplex, ActorsToIgnore, bIgnoreSelf));
}

/*
 * Finds the hit and push direction that stand for a damage event, and how strongly a blast acts at
 * a distance. A generic event derives them from the positions of the two actors, a point event
 * returns what it stores, and a radial event uses its first component hit or else the generic
 * answer.
 */
#include "Engine/DamageEvents.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/DamageType.h"
#include "Math/UnrealMathUtility.h"

const UDamageType* FDamageEvent::GetDamageTypeDefault() const
{
	const UDamageType* Default = DamageTypeClass.GetDefaultObject();
	return Default ? Default : GetDefault<UDamageType>();
}

void FDamageEvent::GetBestHitInfo(const AActor* HitActor, const AActor* HitInstigator, FHitResult& OutHitInfo, FVector& OutImpulseDir) const
{
	OutHitInfo = FHitResult(0.f);
	OutImpulseDir = FVector::ZeroVector;
	if (!HitActor)
	{
		return;
	}
	if (HitInstigator)
	{
		OutImpulseDir = (HitActor->GetActorLocation() - HitInstigator->GetActorLocation()).GetSafeNormal();
	}
	OutHitInfo.bBlockingHit = true;
	OutHitInfo.Actor = const_cast<AActor*>(HitActor);
	// Stays null when the root is not a primitive.
	OutHitInfo.Component = Cast<UPrimitiveComponent>(HitActor->GetRootComponent());
	OutHitInfo.Location = HitActor->GetActorLocation();
	OutHitInfo.ImpactPoint = OutHitInfo.Location;
	// The surface faces the instigator, against the push.
	OutHitInfo.Normal = -OutImpulseDir;
	OutHitInfo.ImpactNormal = OutHitInfo.Normal;
}

void FPointDamageEvent::GetBestHitInfo(const AActor* HitActor, const AActor* HitInstigator, FHitResult& OutHitInfo, FVector& OutImpulseDir) const
{
	OutHitInfo = HitInfo;
	OutImpulseDir = ShotDirection;
}

float FRadialDamageParams::GetDamageScale(float DistanceFromEpicenter) const
{
	const float Inner = FMath::Max(0.f, InnerRadius);
	// Raising the outer radius to at least the inner one keeps the range from being negative.
	const float Outer = FMath::Max(OuterRadius, Inner);
	const float Distance = FMath::Max(0.f, DistanceFromEpicenter);
	// Tested first, so equal radii return here or at the inner test and never divide by zero.
	if (Distance >= Outer)
	{
		return 0.f;
	}
	if (DamageFalloff == 0.f || Distance <= Inner)
	{
		return 1.f;
	}
	// With radii 100 and 300, distance 200 gives 0.5, and a falloff of 2 makes that 0.25.
	const float Linear = 1.f - (Distance - Inner) / (Outer - Inner);
	return FMath::Pow(Linear, DamageFalloff);
}

float FRadialDamageParams::GetMaxRadius() const
{
	return FMath::Max(InnerRadius, OuterRadius);
}

void FRadialDamageEvent::GetBestHitInfo(const AActor* HitActor, const AActor* HitInstigator, FHitResult& OutHitInfo, FVector& OutImpulseDir) const
{
	if (ComponentHits.Num() == 0)
	{
		FDamageEvent::GetBestHitInfo(HitActor, HitInstigator, OutHitInfo, OutImpulseDir);
		return;
	}
	OutHitInfo = ComponentHits[0];
	OutImpulseDir = (OutHitInfo.ImpactPoint - Origin).GetSafeNormal();
}

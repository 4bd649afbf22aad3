/*
 * Works out where a rope's end lies and the points along its curve. GetAttachedComponent resolves
 * the reference from the owner, GetCableEndLocation places the end from it, and
 * GetCableParticleLocations hangs a parabola between the two ends, computed afresh on each call
 * with no simulation state.
 */
#include "CableComponent.h"

#include "Components/SceneComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/Actor.h"
#include "Math/UnrealMathUtility.h"

UCableComponent::UCableComponent()
{
	BodyInstance.CollisionProfileName = UCollisionProfile::NoCollision_ProfileName;
	bGenerateOverlapEvents = false;
}

void UCableComponent::SetAttachEndTo(AActor* Actor, FName ComponentProperty, FName SocketName)
{
	AttachEndTo.OtherActor = Actor;
	AttachEndTo.ComponentProperty = ComponentProperty;
	AttachEndToSocketName = SocketName;
}

AActor* UCableComponent::GetAttachedActor() const
{
	const USceneComponent* Component = GetAttachedComponent();
	return Component ? Component->GetOwner() : nullptr;
}

USceneComponent* UCableComponent::GetAttachedComponent() const
{
	return AttachEndTo.GetComponent(GetOwner());
}

FVector UCableComponent::GetCableEndLocation() const
{
	if (bAttachEnd)
	{
		if (const USceneComponent* End = GetAttachedComponent())
		{
			return End->GetSocketTransform(AttachEndToSocketName).TransformPosition(EndLocation);
		}
	}
	// Also reached when bAttachEnd is set but no component is found.
	return GetComponentTransform().TransformPosition(EndLocation);
}

void UCableComponent::GetCableParticleLocations(TArray<FVector>& Locations) const
{
	Locations.Reset();
	// At least one segment, since Alpha divides by this count.
	const int32 Segments = FMath::Max(1, NumSegments);
	const FVector Start = GetComponentLocation();
	const FVector End = GetCableEndLocation();
	const float Gap = FVector::Dist(Start, End);
	// A parabola whose depth makes the rope about as long as it is (slack spread evenly along the span).
	const float Slack = FMath::Max(0.f, CableLength - Gap);
	// A gap of 96 and a length of 100 leave a slack of 4 and a sag of sqrt(3 * 96 * 4 / 8) = 12.
	// The floor of 1 lets the rope hang even when its ends meet.
	const float Sag = FMath::Sqrt(3.f * FMath::Max(Gap, 1.f) * Slack / 8.f);
	for (int32 Index = 0; Index <= Segments; ++Index)
	{
		const float Alpha = float(Index) / float(Segments);
		FVector Point = FMath::Lerp(Start, End, Alpha);
		// Zero at both ends and the full Sag at the middle, where 4 * 0.5 * 0.5 is 1.
		Point.Z -= 4.f * Sag * Alpha * (1.f - Alpha);
		Locations.Add(Point);
	}
}

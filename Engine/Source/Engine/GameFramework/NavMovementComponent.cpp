/*
 * Takes a requested velocity as it is, and measures the agent's feet from the updated component:
 * by capsule first, then by primitive bounds, then by plain location.
 */
#include "GameFramework/NavMovementComponent.h"

#include "Components/CapsuleComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"

void UNavMovementComponent::HandleDirectMoveRequest(const FVector& MoveVelocity, bool bForceMaxSpeed)
{
	Velocity = MoveVelocity;
}

FVector UNavMovementComponent::GetActorFeetLocation() const
{
	if (!UpdatedComponent)
	{
		return FVector::ZeroVector;
	}
	const FVector Location = UpdatedComponent->GetComponentLocation();
	// A capsule's bottom without building its bounds: path following asks every tick.
	if (const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(UpdatedComponent))
	{
		// With the centre at Z 100 and a scaled half height of 88, the feet are at Z 12.
		return FVector(Location.X, Location.Y, Location.Z - Capsule->GetScaledCapsuleHalfHeight());
	}
	if (!UpdatedPrimitive)
	{
		return Location;
	}
	const FBox Bounds = UpdatedPrimitive->GetWorldBounds();
	// X and Y stay the component's own; only the height comes from the bounds.
	return Bounds.IsValid ? FVector(Location.X, Location.Y, Bounds.Min.Z) : Location;
}

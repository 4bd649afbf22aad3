/*
 * Keeps a velocity and the scene component it belongs to. Registration settles that component, and
 * BeginPlay settles whether this tick runs before or after the owner's. Nothing here changes a
 * position.
 */
#include "GameFramework/MovementComponent.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

UMovementComponent::UMovementComponent()
{
	bAutoActivate = true;
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

void UMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	UpdatedComponent = NewUpdatedComponent;
	UpdatedPrimitive = Cast<UPrimitiveComponent>(NewUpdatedComponent);
}

void UMovementComponent::StopMovementImmediately()
{
	Velocity = FVector::ZeroVector;
	UpdateComponentVelocity();
}

void UMovementComponent::UpdateComponentVelocity()
{
	if (UpdatedComponent)
	{
		UpdatedComponent->ComponentVelocity = Velocity;
	}
}

void UMovementComponent::OnRegister()
{
	Super::OnRegister();
	if (UpdatedComponent)
	{
		// Setting the same component again refreshes what is derived from it, such as
		// UpdatedPrimitive, because the pointer may have been filled in without the setter.
		SetUpdatedComponent(UpdatedComponent);
	}
	else if (bAutoRegisterUpdatedComponent)
	{
		if (AActor* Owner = GetOwner())
		{
			SetUpdatedComponent(Owner->GetRootComponent());
		}
	}
}

void UMovementComponent::BeginPlay()
{
	// Registration made this tick follow its owner's; movement that leads turns the order round.
	AActor* Owner = GetOwner();
	if (bTickBeforeOwner && Owner && PrimaryComponentTick.bCanEverTick && Owner->PrimaryActorTick.bCanEverTick)
	{
		// The old prerequisite goes before the reverse one is added; with both in place the two
		// ticks would wait on each other.
		PrimaryComponentTick.RemovePrerequisite(Owner, Owner->PrimaryActorTick);
		Owner->PrimaryActorTick.AddPrerequisite(this, PrimaryComponentTick);
	}
	Super::BeginPlay();
}

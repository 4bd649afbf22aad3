/*
 * Holds a grabbed body by a frame that follows a target. Grabbing stores the body's pose relative
 * to the grab frame and registers the handle with the physics scene; the setters then move only
 * TargetFrame, and each tick brings CurrentFrame toward it. GetBodyTargetTransform turns
 * CurrentFrame back into a pose for the body. Releasing, also done on unregister, removes the
 * handle from the scene.
 */
#include "PhysicsEngine/PhysicsHandleComponent.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "Math/UnrealMathUtility.h"
#include "PhysicsEngine/PhysScene.h"

UPhysicsHandleComponent::UPhysicsHandleComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	// Ticks before physics, so the step of the same frame sees the moved handle frame.
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

void UPhysicsHandleComponent::GrabComponentAtLocation(UPrimitiveComponent* Component, FName InBoneName, FVector GrabLocation)
{
	if (!IsValid(Component))
	{
		return;
	}
	FTransform BodyPose = Component->GetComponentTransform();
	GrabComponentAtLocationWithRotation(Component, InBoneName, GrabLocation, BodyPose.Rotator());
}

void UPhysicsHandleComponent::GrabComponentAtLocationWithRotation(UPrimitiveComponent* Component, FName InBoneName, FVector Location, FRotator Rotation)
{
	// The previous grab ends even if the new one is refused below.
	if (GrabbedComponent)
	{
		ReleaseComponent();
	}
	UWorld* World = GetWorld();
	FPhysScene* Scene = World ? World->GetPhysicsScene() : nullptr;
	if (!IsValid(Component) || !Scene || !Component->IsSimulatingPhysics(InBoneName))
	{
		return;
	}
	GrabbedComponent = Component;
	GrabbedBoneName = InBoneName;
	GrabbedBodyIndex = Component->GetBodyIndexForBone(InBoneName);
	FTransform BodyPose;
	if (!Scene->GetBodyTransform(Component, GrabbedBodyIndex, BodyPose))
	{
		BodyPose = Component->GetComponentTransform();
	}
	// Scale is dropped so that the stored offset holds rotation and translation only.
	BodyPose.SetScale3D(FVector::OneVector);
	const FTransform GrabFrame(Rotation, Location);
	// With no rotation, a body at X 100 grabbed at X 120 is stored as -20; once the handle is at X
	// 200, GetBodyTargetTransform gives 180.
	BodyInGrabFrame = BodyPose.GetRelativeTransform(GrabFrame);
	// Both frames start at the grab, so the body is not pulled until the target moves.
	CurrentFrame = GrabFrame;
	TargetFrame = GrabFrame;
	Scene->AddHandle(this);
}

void UPhysicsHandleComponent::ReleaseComponent()
{
	UWorld* World = GetWorld();
	if (FPhysScene* Scene = World ? World->GetPhysicsScene() : nullptr)
	{
		Scene->RemoveHandle(this);
	}
	// The component may already be marked for destruction, as when TickComponent releases it.
	if (IsValid(GrabbedComponent))
	{
		GrabbedComponent->WakeRigidBody(GrabbedBoneName);
	}
	GrabbedComponent = nullptr;
	GrabbedBoneName = NAME_None;
	GrabbedBodyIndex = 0;
}

void UPhysicsHandleComponent::SetTargetLocation(FVector NewLocation)
{
	TargetFrame.SetTranslation(NewLocation);
}

void UPhysicsHandleComponent::SetTargetRotation(FRotator NewRotation)
{
	TargetFrame.SetRotation(NewRotation.Quaternion());
}

void UPhysicsHandleComponent::SetTargetLocationAndRotation(FVector NewLocation, FRotator NewRotation)
{
	TargetFrame = FTransform(NewRotation, NewLocation);
}

void UPhysicsHandleComponent::GetTargetLocationAndRotation(FVector& TargetLocation, FRotator& TargetRotation) const
{
	// Reports the handle frame as it is now, which trails the target while interpolating.
	TargetLocation = CurrentFrame.GetTranslation();
	TargetRotation = CurrentFrame.Rotator();
}

FTransform UPhysicsHandleComponent::GetBodyTargetTransform() const
{
	return BodyInGrabFrame * CurrentFrame;
}

void UPhysicsHandleComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (GrabbedComponent && (!IsValid(GrabbedComponent) || !GrabbedComponent->IsRegistered()))
	{
		ReleaseComponent();
		return;
	}
	if (!GrabbedComponent)
	{
		return;
	}
	if (!bInterpolateTarget)
	{
		CurrentFrame = TargetFrame;
		return;
	}
	// At 50 per second, a tick of 0.01 s covers half the remaining way; from 0.02 s on, the clamp
	// lands on the target without overshooting.
	const float Alpha = FMath::Clamp(DeltaTime * InterpolationSpeed, 0.f, 1.f);
	const FVector Location = FMath::Lerp(CurrentFrame.GetTranslation(), TargetFrame.GetTranslation(), Alpha);
	const FQuat Rotation = FQuat::Slerp(CurrentFrame.GetRotation(), TargetFrame.GetRotation(), Alpha);
	CurrentFrame = FTransform(Rotation, Location);
}

void UPhysicsHandleComponent::OnUnregister()
{
	ReleaseComponent();
	Super::OnUnregister();
}

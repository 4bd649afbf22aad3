#pragma once

// UPhysicsHandleComponent: holds a simulating body and drags it toward a target frame. Each tick the handle frame
// moves toward the target (or snaps to it); each physics substep the body is driven toward the handle frame, hard
// (its velocity is set so it gets there) or soft (a spring-damper). The grabbed body keeps the velocity it was given
// when it is released.

#include "Components/ActorComponent.h"
#include "PhysicsHandleComponent.generated.h"

class UPrimitiveComponent;

UCLASS(BlueprintType)
class ENGINE_API UPhysicsHandleComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPhysicsHandleComponent();

	// Settings
	/** Spring-damper instead of reaching the handle frame at once, for the position. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bSoftLinearConstraint = true;
	/** Spring-damper instead of reaching the handle frame at once, for the rotation. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bSoftAngularConstraint = true;
	/** The handle frame eases toward the target; off, it snaps. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bInterpolateTarget = true;
	/** Per second squared per centimetre of error (mass-independent). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float LinearStiffness = 750.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float LinearDamping = 200.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float AngularStiffness = 1500.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float AngularDamping = 500.f;
	/** How fast the handle frame eases toward the target: the share per second of the remaining way. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float InterpolationSpeed = 50.f;

	// Grabbing
	/** Grabs a simulating component at a world location, keeping the body's rotation as the grab rotation. */
	UFUNCTION(BlueprintCallable)
	void GrabComponentAtLocation(UPrimitiveComponent* Component, FName InBoneName, FVector GrabLocation);
	/** Grabs a simulating component with a grab frame; the body keeps its pose relative to that frame. */
	UFUNCTION(BlueprintCallable)
	void GrabComponentAtLocationWithRotation(UPrimitiveComponent* Component, FName InBoneName, FVector Location, FRotator Rotation);
	/** Lets go; the body keeps its velocity. */
	UFUNCTION(BlueprintCallable)
	void ReleaseComponent();
	UFUNCTION(BlueprintCallable)
	UPrimitiveComponent* GetGrabbedComponent() const { return GrabbedComponent; }

	// Target
	UFUNCTION(BlueprintCallable)
	void SetTargetLocation(FVector NewLocation);
	UFUNCTION(BlueprintCallable)
	void SetTargetRotation(FRotator NewRotation);
	UFUNCTION(BlueprintCallable)
	void SetTargetLocationAndRotation(FVector NewLocation, FRotator NewRotation);
	UFUNCTION(BlueprintCallable)
	void GetTargetLocationAndRotation(FVector& TargetLocation, FRotator& TargetRotation) const;
	UFUNCTION(BlueprintCallable)
	void SetInterpolationSpeed(float NewInterpolationSpeed) { InterpolationSpeed = NewInterpolationSpeed; }
	UFUNCTION(BlueprintCallable)
	void SetLinearDamping(float NewLinearDamping) { LinearDamping = NewLinearDamping; }
	UFUNCTION(BlueprintCallable)
	void SetLinearStiffness(float NewLinearStiffness) { LinearStiffness = NewLinearStiffness; }
	UFUNCTION(BlueprintCallable)
	void SetAngularDamping(float NewAngularDamping) { AngularDamping = NewAngularDamping; }
	UFUNCTION(BlueprintCallable)
	void SetAngularStiffness(float NewAngularStiffness) { AngularStiffness = NewAngularStiffness; }

	// Internal, for the physics scene
	/** Where the grabbed body should be: its pose relative to the grab frame, carried to the handle frame. */
	FTransform GetBodyTargetTransform() const;
	int32 GetGrabbedBodyIndex() const { return GrabbedBodyIndex; }

	// Overrides
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void OnUnregister() override;

protected:
	/** The grabbed primitive, or null. */
	UPROPERTY()
	UPrimitiveComponent* GrabbedComponent = nullptr;
	UPROPERTY()
	FName GrabbedBoneName;

private:
	int32 GrabbedBodyIndex = 0;
	/** The body's pose in the grab frame at the grab. */
	FTransform BodyInGrabFrame;
	/** Where the handle frame is now, and where it goes. */
	FTransform CurrentFrame;
	FTransform TargetFrame;
};

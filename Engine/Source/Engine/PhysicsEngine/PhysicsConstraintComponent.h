#pragma once

// UPhysicsConstraintComponent: a joint between two primitives' bodies (or one body and the world), framed at the
// component's world transform when the two are set. Limits and drives come from its constraint instance and can be
// changed while the joint exists.

#include "Components/SceneComponent.h"
#include "PhysicsEngine/ConstraintInstance.h"
#include "PhysicsConstraintComponent.generated.h"

class UPrimitiveComponent;
struct FPhysJointHandle;

UCLASS(BlueprintType)
class ENGINE_API UPhysicsConstraintComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPhysicsConstraintComponent() = default;

	/** The joint's settings. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FConstraintInstance ConstraintInstance;

	// Joining
	/** Joins the two (a null component means the world) at the component's current world transform. */
	UFUNCTION(BlueprintCallable)
	void SetConstrainedComponents(UPrimitiveComponent* Component1, FName BoneName1, UPrimitiveComponent* Component2, FName BoneName2);
	/** Removes the joint; the bodies move freely from now on. */
	UFUNCTION(BlueprintCallable)
	void BreakConstraint();
	/** True while a joint joins two bodies. */
	bool IsConstraintActive() const { return Joint != nullptr; }
	UPrimitiveComponent* GetConstrainedComponent(int32 Index) const { return Index == 0 ? Component1 : Component2; }

	// Limits
	UFUNCTION(BlueprintCallable)
	void SetLinearXLimit(ELinearConstraintMotion ConstraintType, float LimitSize);
	UFUNCTION(BlueprintCallable)
	void SetLinearYLimit(ELinearConstraintMotion ConstraintType, float LimitSize);
	UFUNCTION(BlueprintCallable)
	void SetLinearZLimit(ELinearConstraintMotion ConstraintType, float LimitSize);
	UFUNCTION(BlueprintCallable)
	void SetAngularSwing1Limit(EAngularConstraintMotion MotionType, float Swing1LimitAngle);
	UFUNCTION(BlueprintCallable)
	void SetAngularSwing2Limit(EAngularConstraintMotion MotionType, float Swing2LimitAngle);
	UFUNCTION(BlueprintCallable)
	void SetAngularTwistLimit(EAngularConstraintMotion ConstraintType, float TwistLimitAngle);
	UFUNCTION(BlueprintCallable)
	void SetDisableCollision(bool bDisableCollision);

	// Linear drive
	UFUNCTION(BlueprintCallable)
	void SetLinearPositionDrive(bool bEnableDriveX, bool bEnableDriveY, bool bEnableDriveZ);
	UFUNCTION(BlueprintCallable)
	void SetLinearVelocityDrive(bool bEnableDriveX, bool bEnableDriveY, bool bEnableDriveZ);
	UFUNCTION(BlueprintCallable)
	void SetLinearPositionTarget(const FVector& InPosTarget);
	UFUNCTION(BlueprintCallable)
	void SetLinearVelocityTarget(const FVector& InVelTarget);
	UFUNCTION(BlueprintCallable)
	void SetLinearDriveParams(float PositionStrength, float VelocityStrength, float InForceLimit);

	// Angular drive
	UFUNCTION(BlueprintCallable)
	void SetAngularDriveMode(EAngularDriveMode::Type DriveMode);
	UFUNCTION(BlueprintCallable)
	void SetOrientationDriveSLERP(bool bEnableSLERP);
	UFUNCTION(BlueprintCallable)
	void SetAngularVelocityDriveSLERP(bool bEnableSLERP);
	UFUNCTION(BlueprintCallable)
	void SetOrientationDriveTwistAndSwing(bool bEnableTwistDrive, bool bEnableSwingDrive);
	UFUNCTION(BlueprintCallable)
	void SetAngularVelocityDriveTwistAndSwing(bool bEnableTwistDrive, bool bEnableSwingDrive);
	UFUNCTION(BlueprintCallable)
	void SetAngularOrientationTarget(const FRotator& InPosTarget);
	/** Revolutions per second. */
	UFUNCTION(BlueprintCallable)
	void SetAngularVelocityTarget(const FVector& InVelTarget);
	UFUNCTION(BlueprintCallable)
	void SetAngularDriveParams(float PositionStrength, float VelocityStrength, float InForceLimit);

	// Overrides
	void OnUnregister() override;

private:
	/** Pushes changed settings into the live joint. */
	void UpdateJoint();

	UPROPERTY()
	UPrimitiveComponent* Component1 = nullptr;
	UPROPERTY()
	UPrimitiveComponent* Component2 = nullptr;

	FPhysJointHandle* Joint = nullptr;
};

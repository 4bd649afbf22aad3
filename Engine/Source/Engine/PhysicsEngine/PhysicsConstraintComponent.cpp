/*
 * Joins two bodies through the world's physics scene and keeps the joint's settings in step with
 * it. SetConstrainedComponents creates the joint from ConstraintInstance and the component's
 * transform, and BreakConstraint destroys it. The setters all work alike: they write into
 * ConstraintInstance, then call UpdateJoint, which hands the whole set of settings to the scene.
 * Without a joint the values are only stored, and the next joint is created with them.
 */
#include "PhysicsEngine/PhysicsConstraintComponent.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "Logging/LogMacros.h"
#include "PhysicsEngine/PhysScene.h"

DEFINE_LOG_CATEGORY_STATIC(LogPhysicsConstraint, Log, All);

namespace
{
	// Gives null when the component has no world, so callers need a single check before they touch
	// the scene.
	FPhysScene* SceneOf(const UActorComponent* Component)
	{
		UWorld* World = Component->GetWorld();
		return World ? World->GetPhysicsScene() : nullptr;
	}
}

void UPhysicsConstraintComponent::SetConstrainedComponents(UPrimitiveComponent* InComponent1, FName BoneName1, UPrimitiveComponent* InComponent2, FName BoneName2)
{
	// The old joint goes before anything is checked, so a call that fails below still leaves the
	// component unjoined.
	BreakConstraint();
	FPhysScene* Scene = SceneOf(this);
	// One null component stands for the world, but two would leave no body to hold.
	if (!Scene || (!InComponent1 && !InComponent2))
	{
		return;
	}
	Component1 = InComponent1;
	Component2 = InComponent2;
	// The index stays 0 on the world's side, where there is no component to ask for a bone.
	const int32 Body1 = InComponent1 ? InComponent1->GetBodyIndexForBone(BoneName1) : 0;
	const int32 Body2 = InComponent2 ? InComponent2->GetBodyIndexForBone(BoneName2) : 0;
	// The component's transform is handed over only here. UpdateJoint passes settings alone, so
	// moving the component later does not move the joint's frame; that takes another
	// SetConstrainedComponents.
	Joint = Scene->CreateJoint(InComponent1, Body1, InComponent2, Body2, GetComponentTransform(), ConstraintInstance.MakeJointSettings());
	if (!Joint)
	{
		UE_LOG(LogPhysicsConstraint, Warning, TEXT("%s: the components to join have no bodies"), *GetName());
		// Both were set before the joint was tried. Clearing them keeps GetConstrainedComponent
		// from naming components that are not joined.
		Component1 = nullptr;
		Component2 = nullptr;
	}
}

// Can be called with no joint, as SetConstrainedComponents and OnUnregister do. The handle is
// nulled after it is destroyed, so a second call cannot destroy it twice.
void UPhysicsConstraintComponent::BreakConstraint()
{
	if (Joint)
	{
		if (FPhysScene* Scene = SceneOf(this))
		{
			Scene->DestroyJoint(Joint);
		}
		Joint = nullptr;
	}
	Component1 = nullptr;
	Component2 = nullptr;
}

// Rebuilds the settings from the whole ConstraintInstance, not just the field that changed, so
// values written straight into the instance also reach the joint with the next setter call.
void UPhysicsConstraintComponent::UpdateJoint()
{
	if (!Joint)
	{
		return;
	}
	if (FPhysScene* Scene = SceneOf(this))
	{
		Scene->UpdateJoint(Joint, ConstraintInstance.MakeJointSettings());
	}
}

void UPhysicsConstraintComponent::OnUnregister()
{
	// The joint is destroyed while the component is still registered, before the base class takes
	// it down.
	BreakConstraint();
	Super::OnUnregister();
}

// Limits

void UPhysicsConstraintComponent::SetLinearXLimit(ELinearConstraintMotion ConstraintType, float LimitSize)
{
	ConstraintInstance.LinearXMotion = ConstraintType;
	// The three axes have their own motion but share this one limit, so the last call wins: X with
	// 50 followed by Y with 20 leaves 20 for both.
	ConstraintInstance.LinearLimit = LimitSize;
	UpdateJoint();
}

void UPhysicsConstraintComponent::SetLinearYLimit(ELinearConstraintMotion ConstraintType, float LimitSize)
{
	ConstraintInstance.LinearYMotion = ConstraintType;
	ConstraintInstance.LinearLimit = LimitSize;
	UpdateJoint();
}

void UPhysicsConstraintComponent::SetLinearZLimit(ELinearConstraintMotion ConstraintType, float LimitSize)
{
	ConstraintInstance.LinearZMotion = ConstraintType;
	ConstraintInstance.LinearLimit = LimitSize;
	UpdateJoint();
}

void UPhysicsConstraintComponent::SetAngularSwing1Limit(EAngularConstraintMotion MotionType, float Swing1LimitAngle)
{
	ConstraintInstance.AngularSwing1Motion = MotionType;
	// Unlike the linear axes, the two swings and the twist each keep a limit of their own.
	ConstraintInstance.Swing1LimitDegrees = Swing1LimitAngle;
	UpdateJoint();
}

void UPhysicsConstraintComponent::SetAngularSwing2Limit(EAngularConstraintMotion MotionType, float Swing2LimitAngle)
{
	ConstraintInstance.AngularSwing2Motion = MotionType;
	ConstraintInstance.Swing2LimitDegrees = Swing2LimitAngle;
	UpdateJoint();
}

void UPhysicsConstraintComponent::SetAngularTwistLimit(EAngularConstraintMotion ConstraintType, float TwistLimitAngle)
{
	ConstraintInstance.AngularTwistMotion = ConstraintType;
	ConstraintInstance.TwistLimitDegrees = TwistLimitAngle;
	UpdateJoint();
}

void UPhysicsConstraintComponent::SetDisableCollision(bool bDisableCollision)
{
	ConstraintInstance.bDisableCollision = bDisableCollision;
	UpdateJoint();
}

// Linear drive

void UPhysicsConstraintComponent::SetLinearPositionDrive(bool bEnableDriveX, bool bEnableDriveY, bool bEnableDriveZ)
{
	ConstraintInstance.bLinearPositionDriveX = bEnableDriveX;
	ConstraintInstance.bLinearPositionDriveY = bEnableDriveY;
	ConstraintInstance.bLinearPositionDriveZ = bEnableDriveZ;
	UpdateJoint();
}

void UPhysicsConstraintComponent::SetLinearVelocityDrive(bool bEnableDriveX, bool bEnableDriveY, bool bEnableDriveZ)
{
	ConstraintInstance.bLinearVelocityDriveX = bEnableDriveX;
	ConstraintInstance.bLinearVelocityDriveY = bEnableDriveY;
	ConstraintInstance.bLinearVelocityDriveZ = bEnableDriveZ;
	UpdateJoint();
}

void UPhysicsConstraintComponent::SetLinearPositionTarget(const FVector& InPosTarget)
{
	// Sets only where the drive aims. The drive flags and strengths are separate, so the target
	// can be set before or after the drive is turned on.
	ConstraintInstance.LinearPositionTarget = InPosTarget;
	UpdateJoint();
}

void UPhysicsConstraintComponent::SetLinearVelocityTarget(const FVector& InVelTarget)
{
	ConstraintInstance.LinearVelocityTarget = InVelTarget;
	UpdateJoint();
}

void UPhysicsConstraintComponent::SetLinearDriveParams(float PositionStrength, float VelocityStrength, float InForceLimit)
{
	ConstraintInstance.LinearDriveStiffness = PositionStrength;
	ConstraintInstance.LinearDriveDamping = VelocityStrength;
	ConstraintInstance.LinearDriveForceLimit = InForceLimit;
	UpdateJoint();
}

// Angular drive

void UPhysicsConstraintComponent::SetAngularDriveMode(EAngularDriveMode::Type DriveMode)
{
	// Leaves the SLERP and the twist and swing flags as they are; both kinds can be set at once,
	// whichever mode is chosen.
	ConstraintInstance.AngularDriveMode = DriveMode;
	UpdateJoint();
}

void UPhysicsConstraintComponent::SetOrientationDriveSLERP(bool bEnableSLERP)
{
	ConstraintInstance.bSlerpPositionDrive = bEnableSLERP;
	UpdateJoint();
}

void UPhysicsConstraintComponent::SetAngularVelocityDriveSLERP(bool bEnableSLERP)
{
	ConstraintInstance.bSlerpVelocityDrive = bEnableSLERP;
	UpdateJoint();
}

void UPhysicsConstraintComponent::SetOrientationDriveTwistAndSwing(bool bEnableTwistDrive, bool bEnableSwingDrive)
{
	ConstraintInstance.bTwistPositionDrive = bEnableTwistDrive;
	ConstraintInstance.bSwingPositionDrive = bEnableSwingDrive;
	UpdateJoint();
}

void UPhysicsConstraintComponent::SetAngularVelocityDriveTwistAndSwing(bool bEnableTwistDrive, bool bEnableSwingDrive)
{
	ConstraintInstance.bTwistVelocityDrive = bEnableTwistDrive;
	ConstraintInstance.bSwingVelocityDrive = bEnableSwingDrive;
	UpdateJoint();
}

void UPhysicsConstraintComponent::SetAngularOrientationTarget(const FRotator& InPosTarget)
{
	ConstraintInstance.AngularOrientationTarget = InPosTarget;
	UpdateJoint();
}

void UPhysicsConstraintComponent::SetAngularVelocityTarget(const FVector& InVelTarget)
{
	// Stored as given, with no conversion of units here.
	ConstraintInstance.AngularVelocityTarget = InVelTarget;
	UpdateJoint();
}

void UPhysicsConstraintComponent::SetAngularDriveParams(float PositionStrength, float VelocityStrength, float InForceLimit)
{
	// One stiffness, damping and force limit serve the SLERP, twist and swing drives together.
	ConstraintInstance.AngularDriveStiffness = PositionStrength;
	ConstraintInstance.AngularDriveDamping = VelocityStrength;
	ConstraintInstance.AngularDriveForceLimit = InForceLimit;
	UpdateJoint();
}

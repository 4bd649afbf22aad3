#pragma once

// FConstraintInstance: the settings of a joint between two bodies: linear and angular limits and the drives that
// pull frame 1 toward a target relative to frame 2. Defaults: linear locked, angular free, no collision between the
// two bodies, no drives.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "ConstraintInstance.generated.h"

struct FPhysJointSettings;

/** How one linear axis moves. */
UENUM(BlueprintType)
enum ELinearConstraintMotion : uint8
{
	LCM_Free,
	LCM_Limited,
	LCM_Locked,
	LCM_MAX
};

/** How one angular axis turns. */
UENUM(BlueprintType)
enum EAngularConstraintMotion : uint8
{
	ACM_Free,
	ACM_Limited,
	ACM_Locked,
	ACM_MAX
};

/** Which angular drive acts: one spherical (SLERP) drive, or separate twist and swing drives. */
UENUM(BlueprintType)
namespace EAngularDriveMode
{
	enum Type : uint8
	{
		SLERP,
		TwistAndSwing
	};
}

USTRUCT(BlueprintType)
struct ENGINE_API FConstraintInstance
{
	GENERATED_BODY()

	// Limits
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ELinearConstraintMotion> LinearXMotion = LCM_Locked;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ELinearConstraintMotion> LinearYMotion = LCM_Locked;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ELinearConstraintMotion> LinearZMotion = LCM_Locked;
	/** Centimetres each way along the limited axes; 0 means no limit. */
	UPROPERTY(EditAnywhere)
	float LinearLimit = 0.f;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<EAngularConstraintMotion> AngularSwing1Motion = ACM_Free;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<EAngularConstraintMotion> AngularSwing2Motion = ACM_Free;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<EAngularConstraintMotion> AngularTwistMotion = ACM_Free;
	/** Degrees each way; 0 means no limit. */
	UPROPERTY(EditAnywhere)
	float Swing1LimitDegrees = 45.f;
	UPROPERTY(EditAnywhere)
	float Swing2LimitDegrees = 45.f;
	UPROPERTY(EditAnywhere)
	float TwistLimitDegrees = 45.f;
	/** The two bodies do not collide with each other. */
	UPROPERTY(EditAnywhere)
	bool bDisableCollision = true;

	// Linear drive
	UPROPERTY(EditAnywhere)
	bool bLinearPositionDriveX = false;
	UPROPERTY(EditAnywhere)
	bool bLinearPositionDriveY = false;
	UPROPERTY(EditAnywhere)
	bool bLinearPositionDriveZ = false;
	UPROPERTY(EditAnywhere)
	bool bLinearVelocityDriveX = false;
	UPROPERTY(EditAnywhere)
	bool bLinearVelocityDriveY = false;
	UPROPERTY(EditAnywhere)
	bool bLinearVelocityDriveZ = false;
	UPROPERTY(EditAnywhere)
	FVector LinearPositionTarget = FVector::ZeroVector;
	UPROPERTY(EditAnywhere)
	FVector LinearVelocityTarget = FVector::ZeroVector;
	/** Spring per unit mass, damping per unit mass, and the force limit (0: none). */
	UPROPERTY(EditAnywhere)
	float LinearDriveStiffness = 50.f;
	UPROPERTY(EditAnywhere)
	float LinearDriveDamping = 1.f;
	UPROPERTY(EditAnywhere)
	float LinearDriveForceLimit = 0.f;

	// Angular drive
	UPROPERTY(EditAnywhere)
	TEnumAsByte<EAngularDriveMode::Type> AngularDriveMode = EAngularDriveMode::SLERP;
	UPROPERTY(EditAnywhere)
	bool bSlerpPositionDrive = false;
	UPROPERTY(EditAnywhere)
	bool bSlerpVelocityDrive = false;
	UPROPERTY(EditAnywhere)
	bool bTwistPositionDrive = false;
	UPROPERTY(EditAnywhere)
	bool bTwistVelocityDrive = false;
	UPROPERTY(EditAnywhere)
	bool bSwingPositionDrive = false;
	UPROPERTY(EditAnywhere)
	bool bSwingVelocityDrive = false;
	UPROPERTY(EditAnywhere)
	FRotator AngularOrientationTarget = FRotator::ZeroRotator;
	/** Revolutions per second. */
	UPROPERTY(EditAnywhere)
	FVector AngularVelocityTarget = FVector::ZeroVector;
	UPROPERTY(EditAnywhere)
	float AngularDriveStiffness = 50.f;
	UPROPERTY(EditAnywhere)
	float AngularDriveDamping = 1.f;
	UPROPERTY(EditAnywhere)
	float AngularDriveForceLimit = 0.f;

	/** The joint settings the physics scene builds from; the angular drive mode picks which switches count. */
	FPhysJointSettings MakeJointSettings() const;
};

/*
 * Flattens the editable constraint properties into the per-axis arrays the physics scene reads,
 * returning a separate copy, so later edits to the instance reach an existing joint only when new
 * settings are made and passed to UpdateJoint.
 */
#include "PhysicsEngine/ConstraintInstance.h"

#include "PhysicsEngine/PhysScene.h"

FPhysJointSettings FConstraintInstance::MakeJointSettings() const
{
	FPhysJointSettings Settings;
	// The enum's number is stored as is: LCM_Free, LCM_Limited and LCM_Locked are 0, 1 and 2, the
	// codes FPhysJointSettings documents, so reordering either motion enum would change what
	// joints do.
	Settings.LinearMotion[0] = LinearXMotion.GetIntValue();
	Settings.LinearMotion[1] = LinearYMotion.GetIntValue();
	Settings.LinearMotion[2] = LinearZMotion.GetIntValue();
	Settings.LinearLimit = LinearLimit;
	// Twist turns about X, swing2 about Y, swing1 about Z.
	Settings.AngularMotion[0] = AngularTwistMotion.GetIntValue();
	Settings.AngularMotion[1] = AngularSwing2Motion.GetIntValue();
	Settings.AngularMotion[2] = AngularSwing1Motion.GetIntValue();
	Settings.AngularLimitDegrees[0] = TwistLimitDegrees;
	Settings.AngularLimitDegrees[1] = Swing2LimitDegrees;
	Settings.AngularLimitDegrees[2] = Swing1LimitDegrees;
	Settings.bDisableCollision = bDisableCollision;

	Settings.bLinearPositionDrive[0] = bLinearPositionDriveX;
	Settings.bLinearPositionDrive[1] = bLinearPositionDriveY;
	Settings.bLinearPositionDrive[2] = bLinearPositionDriveZ;
	Settings.bLinearVelocityDrive[0] = bLinearVelocityDriveX;
	Settings.bLinearVelocityDrive[1] = bLinearVelocityDriveY;
	Settings.bLinearVelocityDrive[2] = bLinearVelocityDriveZ;
	Settings.LinearPositionTarget = LinearPositionTarget;
	Settings.LinearVelocityTarget = LinearVelocityTarget;
	Settings.LinearStiffness = LinearDriveStiffness;
	Settings.LinearDamping = LinearDriveDamping;
	Settings.LinearForceLimit = LinearDriveForceLimit;

	// SLERP mode ignores the twist and swing switches, and the other mode ignores the SLERP ones.
	const bool bSlerp = AngularDriveMode == EAngularDriveMode::SLERP;
	// Index 0 is twist and 1 and 2 are the swings, so a SLERP switch fills all three while a swing
	// switch fills two: in TwistAndSwing mode with only bSwingPositionDrive set, the result is
	// false, true, true.
	Settings.bAngularOrientationDrive[0] = bSlerp ? bSlerpPositionDrive : bTwistPositionDrive;
	Settings.bAngularOrientationDrive[1] = bSlerp ? bSlerpPositionDrive : bSwingPositionDrive;
	Settings.bAngularOrientationDrive[2] = bSlerp ? bSlerpPositionDrive : bSwingPositionDrive;
	Settings.bAngularVelocityDrive[0] = bSlerp ? bSlerpVelocityDrive : bTwistVelocityDrive;
	Settings.bAngularVelocityDrive[1] = bSlerp ? bSlerpVelocityDrive : bSwingVelocityDrive;
	Settings.bAngularVelocityDrive[2] = bSlerp ? bSlerpVelocityDrive : bSwingVelocityDrive;
	Settings.AngularOrientationTarget = AngularOrientationTarget.Quaternion();
	// Revolutions to degrees per second: 0.5 about an axis becomes 180.
	Settings.AngularVelocityTarget = AngularVelocityTarget * 360.f;
	Settings.AngularStiffness = AngularDriveStiffness;
	Settings.AngularDamping = AngularDriveDamping;
	Settings.AngularForceLimit = AngularDriveForceLimit;
	return Settings;
}

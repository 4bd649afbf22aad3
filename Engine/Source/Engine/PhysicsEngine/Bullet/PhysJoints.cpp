// Ragdolls, joints and physics handles: the bodies of a simulating skeletal mesh joined by cone-twist joints, the
// six-degree joints of constraint components with their limits and drives, and the handles that drive grabbed bodies.

#include "PhysicsEngine/Bullet/PhysSceneImpl.h"

#include "Components/SkeletalMeshComponent.h"
#include "Math/UnrealMathUtility.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"

// Ragdolls

bool FPhysSceneImpl::AddRagdoll(FPhysicsBodyRecord& Record)
{
	USkeletalMeshComponent* Mesh = Cast<USkeletalMeshComponent>(Record.Component);
	const UPhysicsAsset* Asset = Mesh ? Mesh->GetPhysicsAsset() : nullptr;
	// A false return means no ragdoll was made. It also comes when the component is no skeletal
	// mesh, since the cast then gives null.
	if (!Asset || Asset->Bodies.Num() == 0)
	{
		return false;
	}
	const FTransform ComponentTransform = Mesh->GetComponentTransform();
	int32 RootBone = INDEX_NONE;
	for (const FPhysicsAssetBody& AssetBody : Asset->Bodies)
	{
		const int32 BoneIndex = Mesh->GetBoneIndex(AssetBody.BoneName);
		if (BoneIndex == INDEX_NONE)
		{
			continue;
		}
		FBodyPtr Body = MakeBody();
		Body->Record = &Record;
		// The index is the body's place in Record.Bodies. Bodies skipped for a missing bone or an
		// unbuildable shape leave no gap, because the number is taken from the array and the body
		// is added only at the end.
		Body->Index = Record.Bodies.Num();
		Body->BoneName = AssetBody.BoneName;
		FKAggregateGeom Scaled;
		// Body poses carry no scale, so the component's scale has to go into the geometry itself.
		UPrimitiveComponent::ScaleGeometry(AssetBody.Geom, ComponentTransform.GetScale3D(), Scaled);
		if (!BuildShape(Record, *Body, Scaled, false))
		{
			continue;
		}
		const FBodyInstance& Instance = Mesh->BodyInstance;
		// Without an authored mass, the volume decides: 16000 cm³ gives 16^0.75 = 8 kg before
		// MassScale. The floor matters because Bullet takes a mass of 0 for a static body.
		Body->Mass = FMath::Max((AssetBody.Mass > 0.f ? AssetBody.Mass : FMath::Pow(Body->VolumeCm3 * 0.001f, 0.75f)) * Instance.MassScale, 0.001f);
		btVector3 Inertia(0, 0, 0);
		Body->Shape->calculateLocalInertia(Body->Mass, Inertia);
		btRigidBody::btRigidBodyConstructionInfo Info(Body->Mass, nullptr, Body->Shape, Inertia);
		Body->Rigid = MakeRigid(Info);
		btRigidBody& Rigid = *Body->Rigid;
		Rigid.setUserPointer(Body.get());
		Rigid.setWorldTransform(ToBt(Mesh->GetBoneTransform(BoneIndex)));
		// The interpolation pose starts at the same place, so nothing blends in from the origin.
		Rigid.setInterpolationWorldTransform(Rigid.getWorldTransform());
		float Friction = 0.7f;
		float Restitution = 0.3f;
		Mesh->GetBodyMaterial(Friction, Restitution);
		Rigid.setFriction(Friction);
		Rigid.setRestitution(Restitution);
		Rigid.setDamping(ToBtDamping(Instance.LinearDamping), ToBtDamping(Instance.AngularDamping));
		if (!Instance.bEnableGravity)
		{
			// This must come before the body joins the world: Bullet gives its gravity to each
			// rigid body added without this flag.
			Rigid.setFlags(Rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
			Rigid.setGravity(btVector3(0, 0, 0));
		}
		AddBodyToWorld(Record, *Body);
		// The root is the made body with the lowest bone index, whatever the asset's order: of
		// bones 5, 2 and 9 it is bone 2's body.
		if (RootBone == INDEX_NONE || BoneIndex < RootBone)
		{
			RootBone = BoneIndex;
			Record.RootBody = Body->Index;
		}
		// BoneIndices runs parallel to Bodies, so both grow together.
		Record.BoneIndices.Add(BoneIndex);
		Record.Bodies.Add(std::move(Body));
	}
	if (Record.Bodies.Num() == 0)
	{
		Record.Shapes.Reset();
		return false;
	}
	Record.bRagdoll = true;
	// The root bone's pose in the component is kept without scale, measured from the pose the mesh
	// has now.
	FTransform RootPose = Mesh->GetBoneTransform(RootBone).GetRelativeTransform(ComponentTransform);
	RootPose.SetScale3D(FVector::OneVector);
	Record.RootBoneInComponent = RootPose;
	for (const FPhysicsAssetJoint& AssetJoint : Asset->Joints)
	{
		FPhysicsBody* Parent = nullptr;
		FPhysicsBody* Child = nullptr;
		for (FBodyPtr& Body : Record.Bodies)
		{
			Parent = Body->BoneName == AssetJoint.ParentBone ? Body.get() : Parent;
			Child = Body->BoneName == AssetJoint.ChildBone ? Body.get() : Child;
		}
		// A joint naming a bone that got no body is dropped; the rest of the ragdoll still stands.
		if (!Parent || !Child || Parent == Child)
		{
			continue;
		}
		// The joint sits at the child bone, its twist along the bone's X axis.
		const btTransform Pivot = Child->Rigid->getWorldTransform();
		// Both joint frames describe the same world pose, so the pose at creation is the joint's
		// zero. With unrotated bodies at x = 1 m and x = 1.3 m, the frame in the parent lies at
		// 0.3 m.
		const btTransform InParent = Parent->Rigid->getWorldTransform().inverse() * Pivot;
		auto Joint = std::make_unique<btConeTwistConstraint>(*Parent->Rigid, *Child->Rigid, InParent, btTransform::getIdentity());
		// Limits of zero or less become 0.001 rad, about 0.06 degrees, which holds the axis almost
		// rigid.
		const auto Span = [](float Degrees) { return FMath::Max(FMath::DegreesToRadians(Degrees), 0.001f); };
		Joint->setLimit(Span(AssetJoint.Swing1LimitDegrees), Span(AssetJoint.Swing2LimitDegrees), Span(AssetJoint.TwistLimitDegrees));
		// The true turns off collision between the two joined bodies, whose shapes often overlap
		// at the joint.
		DynamicsWorld.addConstraint(Joint.get(), true);
		Record.RagdollJoints.Add(std::move(Joint));
	}
	return true;
}

// Carries the whole ragdoll rigidly with its component: each body keeps its pose relative to
// LastWritten and gets it again under the new transform. With the component going from x = 100 to
// x = 500, a body at 130 lands at 530. Scale is stripped from both transforms so that these
// distances do not stretch. Velocities stay as they are, and LastWritten is read but not updated
// here.
void FPhysSceneImpl::MoveRagdoll(FPhysicsBodyRecord& Record, const FTransform& NewComponentTransform)
{
	FTransform Old = Record.LastWritten;
	Old.SetScale3D(FVector::OneVector);
	FTransform New = NewComponentTransform;
	New.SetScale3D(FVector::OneVector);
	for (FBodyPtr& Body : Record.Bodies)
	{
		const FTransform World = FromBt(Body->Rigid->getWorldTransform(), FVector::OneVector);
		const btTransform Moved = ToBt(World.GetRelativeTransform(Old) * New);
		Body->Rigid->setWorldTransform(Moved);
		Body->Rigid->setInterpolationWorldTransform(Moved);
		Body->Rigid->activate(true);
		// The broadphase box is refreshed at once, so queries made before the next step find the
		// body at its new place.
		DynamicsWorld.updateSingleAabb(Body->Rigid.get());
	}
}

// Call this while the bodies still exist: removing a constraint from the world touches both its
// bodies. The world holds plain pointers, so each joint leaves it before the array frees them.
void FPhysSceneImpl::RemoveRagdollJoints(FPhysicsBodyRecord& Record)
{
	for (std::unique_ptr<btConeTwistConstraint>& Joint : Record.RagdollJoints)
	{
		DynamicsWorld.removeConstraint(Joint.get());
	}
	Record.RagdollJoints.Reset();
}

// Joints

btRigidBody* FPhysSceneImpl::JointBody(const FPhysJointHandle& Joint, int32 Side) const
{
	// The body is looked up at each call and not cached, so a handle can outlive the bodies it
	// joins.
	const FPhysicsBody* Body = FindBody(Joint.Components[Side], Joint.BodyIndices[Side]);
	return Body ? Body->Rigid.get() : nullptr;
}

// Drops only Bullet's constraint. The handle keeps its components, frames and settings, from which
// BuildConstraint can make it again. Does nothing when there is no constraint.
void FPhysSceneImpl::DestroyConstraint(FPhysJointHandle& Joint)
{
	if (Joint.Constraint)
	{
		DynamicsWorld.removeConstraint(Joint.Constraint.get());
		Joint.Constraint.reset();
	}
}

// The counterpart of DetachJointsOf: detach before a component's bodies go, rebuild once new ones
// exist. Joints that still have a constraint are left alone, and one whose other side has no body
// stays unbuilt.
void FPhysSceneImpl::RebuildJointsOf(const UPrimitiveComponent* Component)
{
	for (FPhysJointHandle* Joint : Joints)
	{
		if (!Joint->Constraint && (Joint->Components[0] == Component || Joint->Components[1] == Component))
		{
			BuildConstraint(*Joint);
		}
	}
}

void FPhysSceneImpl::DetachJointsOf(const UPrimitiveComponent* Component)
{
	for (FPhysJointHandle* Joint : Joints)
	{
		if (Joint->Components[0] == Component || Joint->Components[1] == Component)
		{
			DestroyConstraint(*Joint);
		}
	}
}

// The reduced mass of the pair, 1 / (1/m1 + 1/m2), by which drives are scaled. Masses of 2 and 6
// give 1.5. A side that is not dynamic counts as immovable, so 6 against a wall gives 6; with no
// dynamic side the result is 1.
float FPhysSceneImpl::EffectiveMass(const FPhysJointHandle& Joint) const
{
	float InverseSum = 0.f;
	for (int32 Side = 0; Side < 2; ++Side)
	{
		const FPhysicsBody* Body = FindBody(Joint.Components[Side], Joint.BodyIndices[Side]);
		if (Body && Body->Record->Kind == EBodyKind::Dynamic && Body->Mass > 0.f)
		{
			InverseSum += 1.f / Body->Mass;
		}
	}
	return InverseSum > 0.f ? 1.f / InverseSum : 1.f;
}

void FPhysSceneImpl::BuildConstraint(FPhysJointHandle& Joint)
{
	DestroyConstraint(Joint);
	btRigidBody* Bodies[2] = { JointBody(Joint, 0), JointBody(Joint, 1) };
	// A null component means the world and is a valid side. A component without a body is a
	// missing side, and the joint then waits without a constraint.
	const bool bSideMissing[2] = { Joint.Components[0] && !Bodies[0], Joint.Components[1] && !Bodies[1] };
	if (bSideMissing[0] || bSideMissing[1] || (!Bodies[0] && !Bodies[1]))
	{
		return;
	}
	const btTransform Frame0 = ToBt(Joint.LocalFrames[0]);
	const btTransform Frame1 = ToBt(Joint.LocalFrames[1]);
	// With a body on the second side only, that body becomes Bullet's first and the frames change
	// places. ApplyJointSettings reads this flag to choose the direction of the targets, so it is
	// set before that call.
	Joint.bSwapped = !Bodies[0];
	if (Bodies[0] && Bodies[1])
	{
		Joint.Constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*Bodies[0], *Bodies[1], Frame0, Frame1, RO_XYZ);
	}
	else if (Bodies[0])
	{
		// The fixed body stands at the origin, so the world side's local frame is simply its world
		// frame.
		Joint.Constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*Bodies[0], btTypedConstraint::getFixedBody(), Frame0, Frame1, RO_XYZ);
	}
	else
	{
		Joint.Constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*Bodies[1], btTypedConstraint::getFixedBody(), Frame1, Frame0, RO_XYZ);
	}
	ApplyJointSettings(Joint);
	DynamicsWorld.addConstraint(Joint.Constraint.get(), Joint.Settings.bDisableCollision);
	for (btRigidBody* Body : Bodies)
	{
		if (Body)
		{
			// A sleeping body would not react to the new constraint.
			Body->activate(true);
		}
	}
}

// Writes all limits and drives to the constraint, which must exist. It serves new and live
// constraints alike, so every value is set each time, including those that switch a drive off.
void FPhysSceneImpl::ApplyJointSettings(FPhysJointHandle& Joint)
{
	btGeneric6DofSpring2Constraint& Constraint = *Joint.Constraint;
	const FPhysJointSettings& Settings = Joint.Settings;
	const float Mass = EffectiveMass(Joint);
	const float Limit = ToBtLength(Settings.LinearLimit);
	btVector3 LinearLower;
	btVector3 LinearUpper;
	btVector3 AngularLower;
	btVector3 AngularUpper;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		// Free axes have a lower limit above the upper one; a limit of 0 means none.
		const uint8 Motion = Settings.LinearMotion[Axis] == 1 && Limit <= 0.f ? 0 : Settings.LinearMotion[Axis];
		// Motion 2 locks the axis, 1 limits it and any other value frees it. A limit of 50 cm
		// gives -0.5 to 0.5 m; a free axis gets 1 to -1.
		LinearLower[Axis] = Motion == 2 ? 0.f : Motion == 1 ? -Limit : 1.f;
		LinearUpper[Axis] = Motion == 2 ? 0.f : Motion == 1 ? Limit : -1.f;
		const float AngularLimit = FMath::DegreesToRadians(Settings.AngularLimitDegrees[Axis]);
		const uint8 AngularMotion = Settings.AngularMotion[Axis] == 1 && AngularLimit <= 0.f ? 0 : Settings.AngularMotion[Axis];
		AngularLower[Axis] = AngularMotion == 2 ? 0.f : AngularMotion == 1 ? -AngularLimit : 1.f;
		AngularUpper[Axis] = AngularMotion == 2 ? 0.f : AngularMotion == 1 ? AngularLimit : -1.f;
	}
	Constraint.setLinearLowerLimit(LinearLower);
	Constraint.setLinearUpperLimit(LinearUpper);
	Constraint.setAngularLowerLimit(AngularLower);
	Constraint.setAngularUpperLimit(AngularUpper);

	// Targets are frame 1 relative to frame 2; the constraint measures its second frame in its first.
	const float Sign = Joint.bSwapped ? 1.f : -1.f;
	// An unswapped joint measures the opposite way to the target, hence the minus: 20 cm on X
	// becomes -0.2 m, or 0.2 m when swapped.
	const btVector3 PositionTarget = ToBtPosition(Settings.LinearPositionTarget) * Sign;
	const btVector3 VelocityTarget = ToBtVelocity(Settings.LinearVelocityTarget) * Sign;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		// Without stiffness the spring stays off, and its damping with it.
		const bool bSpring = Settings.bLinearPositionDrive[Axis] && Settings.LinearStiffness > 0.f;
		Constraint.enableSpring(Axis, bSpring);
		// Scaling by mass makes the settings act as accelerations, so light and heavy bodies
		// follow alike: stiffness 100 at an effective mass of 1.5 gives 150.
		Constraint.setStiffness(Axis, bSpring ? Settings.LinearStiffness * Mass : 0.f);
		Constraint.setDamping(Axis, bSpring ? Settings.LinearDamping * Mass : 0.f);
		Constraint.setEquilibriumPoint(Axis, PositionTarget[Axis]);
		const bool bMotor = Settings.bLinearVelocityDrive[Axis];
		Constraint.enableMotor(Axis, bMotor);
		Constraint.setTargetVelocity(Axis, VelocityTarget[Axis]);
		// A force limit of 5000 kg·cm/s² becomes 50 N. A limit of 0 does not mean unlimited: the
		// motor then gets the damping, at least 1, times the mass.
		const float MotorForce = Settings.LinearForceLimit > 0.f ? ToBtLength(Settings.LinearForceLimit) : FMath::Max(Settings.LinearDamping, 1.f) * Mass;
		Constraint.setMaxMotorForce(Axis, MotorForce);
	}
	// Inverting the rotation does for orientation what Sign does for the linear targets.
	const FQuat Target = Joint.bSwapped ? Settings.AngularOrientationTarget : Settings.AngularOrientationTarget.Inverse();
	btScalar Yaw = 0;
	btScalar Pitch = 0;
	btScalar Roll = 0;
	btMatrix3x3(ToBt(Target.GetNormalized())).getEulerZYX(Yaw, Pitch, Roll);
	// Reordered to X, Y, Z, so that Euler[Axis] belongs to the constraint's axis 3 + Axis.
	const btVector3 Euler(Roll, Pitch, Yaw);
	const FVector AngularVelocity = Settings.AngularVelocityTarget * (PI / 180.f) * Sign;
	// Angular drives act on the inertia of a body of that mass with a radius of about 10 cm.
	const float Inertia = Mass * 0.01f;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		// Bullet numbers the linear axes 0 to 2 and the angular ones 3 to 5.
		const int32 Index = 3 + Axis;
		const bool bSpring = Settings.bAngularOrientationDrive[Axis] && Settings.AngularStiffness > 0.f;
		Constraint.enableSpring(Index, bSpring);
		Constraint.setStiffness(Index, bSpring ? Settings.AngularStiffness * Inertia : 0.f);
		Constraint.setDamping(Index, bSpring ? Settings.AngularDamping * Inertia : 0.f);
		Constraint.setEquilibriumPoint(Index, Euler[Axis]);
		Constraint.enableMotor(Index, Settings.bAngularVelocityDrive[Axis]);
		const float AxisVelocity = Axis == 0 ? AngularVelocity.X : Axis == 1 ? AngularVelocity.Y : AngularVelocity.Z;
		Constraint.setTargetVelocity(Index, AxisVelocity);
		const float MotorTorque = Settings.AngularForceLimit > 0.f ? Settings.AngularForceLimit * PhysUnits::TorqueCmToM : FMath::Max(Settings.AngularDamping, 1.f) * Inertia;
		Constraint.setMaxMotorForce(Index, MotorTorque);
	}
}

// Takes the joint's frame in world space and stores it relative to each body's current pose, so
// the bodies start at the joint's zero. Returns null when both components are null or when a given
// component has no body transform.
FPhysJointHandle* FPhysSceneImpl::CreateJoint(UPrimitiveComponent* Component1, int32 BodyIndex1, UPrimitiveComponent* Component2, int32 BodyIndex2, const FTransform& JointFrame, const FPhysJointSettings& Settings)
{
	UPrimitiveComponent* Components[2] = { Component1, Component2 };
	const int32 BodyIndices[2] = { BodyIndex1, BodyIndex2 };
	auto Joint = std::make_unique<FPhysJointHandle>();
	FTransform Frame = JointFrame;
	Frame.SetScale3D(FVector::OneVector);
	for (int32 Side = 0; Side < 2; ++Side)
	{
		Joint->Components[Side] = Components[Side];
		Joint->BodyIndices[Side] = BodyIndices[Side];
		FTransform BodyPose = FTransform::Identity;
		if (Components[Side] && !GetBodyTransform(Components[Side], BodyIndices[Side], BodyPose))
		{
			return nullptr;
		}
		Joint->LocalFrames[Side] = Frame.GetRelativeTransform(BodyPose);
	}
	if (!Component1 && !Component2)
	{
		return nullptr;
	}
	Joint->Settings = Settings;
	// From here the handle belongs to the scene's list, until DestroyJoint deletes it.
	FPhysJointHandle* Raw = Joint.release();
	Joints.Add(Raw);
	BuildConstraint(*Raw);
	return Raw;
}

void FPhysSceneImpl::UpdateJoint(FPhysJointHandle& Joint, const FPhysJointSettings& Settings)
{
	// Compared before the old settings are overwritten. They are stored even without a constraint,
	// so a later build uses them.
	const bool bCollisionChanged = Joint.Settings.bDisableCollision != Settings.bDisableCollision;
	Joint.Settings = Settings;
	if (!Joint.Constraint)
	{
		return;
	}
	if (bCollisionChanged)
	{
		// Bullet takes the collision flag only when a constraint is added, so a change needs a
		// rebuild, which also wakes the bodies.
		BuildConstraint(Joint);
		return;
	}
	ApplyJointSettings(Joint);
	for (int32 Side = 0; Side < 2; ++Side)
	{
		if (btRigidBody* Body = JointBody(Joint, Side))
		{
			Body->activate(true);
		}
	}
}

// The pointer must not be null and is dead afterwards. The bodies are woken so that one resting on
// the joint alone starts to fall.
void FPhysSceneImpl::DestroyJoint(FPhysJointHandle* Joint)
{
	DestroyConstraint(*Joint);
	for (int32 Side = 0; Side < 2; ++Side)
	{
		if (btRigidBody* Body = JointBody(*Joint, Side))
		{
			Body->activate(true);
		}
	}
	Joints.Remove(Joint);
	delete Joint;
}

// Physics handles

void FPhysSceneImpl::ApplyHandle(UPhysicsHandleComponent* Handle, float SubstepTime, float RemainingTime)
{
	if (!IsValid(Handle))
	{
		return;
	}
	UPrimitiveComponent* Grabbed = Handle->GetGrabbedComponent();
	FPhysicsBody* Body = FindBody(Grabbed, Handle->GetGrabbedBodyIndex());
	// A grabbed body that is gone or no longer dynamic is left alone; the handle itself keeps its
	// grab.
	if (!Body || Body->Record->Kind != EBodyKind::Dynamic)
	{
		return;
	}
	btRigidBody& Rigid = *Body->Rigid;
	const FTransform Target = Handle->GetBodyTargetTransform();
	const btTransform Current = Rigid.getWorldTransform();
	const btVector3 PositionError = ToBtPosition(Target.GetTranslation()) - Current.getOrigin();
	// The rotation, in world axes, that leads from the current orientation to the target.
	btQuaternion RotationError = ToBt(Target.GetRotation()) * Current.getRotation().inverse();
	// A quaternion and its negative are the same rotation; a positive w picks the short way round,
	// so 350 degrees one way becomes 10 the other.
	if (RotationError.w() < 0)
	{
		RotationError = -RotationError;
	}
	const btScalar Angle = RotationError.getAngle();
	// Near zero the axis has no meaning, so the error is taken as none.
	const btVector3 AngleError = Angle > 1.e-6f ? RotationError.getAxis() * Angle : btVector3(0, 0, 0);

	// Soft: an implicit spring-damper per unit mass, stable at any stiffness. Hard: the error spread over what is
	// left of the step, so the body moves at the handle's speed and keeps it.
	const auto Follow = [SubstepTime, RemainingTime](bool bSoft, const btVector3& Velocity, const btVector3& Error, float K, float C) {
		// Soft, from rest with an error of 1 m, K = 100, C = 20 and a substep of 0.01 s: 1 / 1.21,
		// about 0.83 m/s. Hard, 0.1 m with 0.02 s left gives 5 m/s; one 0.01 s substep later 0.05
		// m over 0.01 s is 5 m/s again. RemainingTime must be above zero.
		return bSoft ? (Velocity + Error * (K * SubstepTime)) / (1.f + C * SubstepTime + K * SubstepTime * SubstepTime) : Error / RemainingTime;
	};
	const btVector3 Linear = Follow(Handle->bSoftLinearConstraint, Rigid.getLinearVelocity(), PositionError, Handle->LinearStiffness, Handle->LinearDamping);
	const btVector3 Angular = Follow(Handle->bSoftAngularConstraint, Rigid.getAngularVelocity(), AngleError, Handle->AngularStiffness, Handle->AngularDamping);
	// The velocities replace the body's own, which only the soft form takes into account.
	Rigid.setLinearVelocity(Linear);
	Rigid.setAngularVelocity(Angular);
	Rigid.activate(true);
}

#pragma once

// Units at the Bullet boundary: centimetres, kg·cm/s impulses and kg·cm/s² forces outside; metres, N·s and N
// inside, torques in kg·m²/s². Each kind of quantity has its own pair of conversions, so a call says what it converts.
// Private to the physics scene.

#include "CoreMinimal.h"

#include "Math/UnrealMathUtility.h"

#include <LinearMath/btTransform.h>

#include <cmath>

namespace PhysUnits
{
	constexpr float CmToM = 0.01f;
	constexpr float MToCm = 100.f;
	/** Torque: kg·cm²/s² to kg·m²/s². */
	constexpr float TorqueCmToM = 0.0001f;
}

// Positions and lengths
inline btVector3 ToBtPosition(const FVector& V) { return btVector3(V.X * PhysUnits::CmToM, V.Y * PhysUnits::CmToM, V.Z * PhysUnits::CmToM); }
inline FVector FromBtPosition(const btVector3& V) { return FVector(float(V.x()) * PhysUnits::MToCm, float(V.y()) * PhysUnits::MToCm, float(V.z()) * PhysUnits::MToCm); }
inline float ToBtLength(float Centimetres) { return Centimetres * PhysUnits::CmToM; }

// Linear velocities (cm/s) and accelerations (cm/s²)
inline btVector3 ToBtVelocity(const FVector& V) { return ToBtPosition(V); }
inline FVector FromBtVelocity(const btVector3& V) { return FromBtPosition(V); }

// Angular velocities: radians per second on both sides
inline btVector3 ToBtAngularVelocity(const FVector& V) { return btVector3(V.X, V.Y, V.Z); }
inline FVector FromBtAngularVelocity(const btVector3& V) { return FVector(float(V.x()), float(V.y()), float(V.z())); }

// Impulses (kg·cm/s) and forces (kg·cm/s²)
inline btVector3 ToBtImpulse(const FVector& V) { return ToBtPosition(V); }
inline btVector3 ToBtForce(const FVector& V) { return ToBtPosition(V); }
/** A normal impulse of Bullet's (N·s) along a unit direction, as kg·cm/s. */
inline FVector FromBtImpulse(const btVector3& Direction, float Impulse) { return FVector(float(Direction.x()), float(Direction.y()), float(Direction.z())) * (Impulse * PhysUnits::MToCm); }
inline btVector3 ToBtTorque(const FVector& V) { return btVector3(V.X, V.Y, V.Z) * PhysUnits::TorqueCmToM; }

// Directions (unit normals): no scale
inline FVector FromBtDirection(const btVector3& V) { return FVector(float(V.x()), float(V.y()), float(V.z())); }

// Damping: Bullet's keeps (1 - d) of the velocity per second; the engine's divides it by (1 + c·dt)
inline float ToBtDamping(float EngineDamping)
{
	return FMath::Clamp(1.f - std::exp(-FMath::Max(0.f, EngineDamping)), 0.f, 1.f);
}

// Rotations and poses
inline btQuaternion ToBt(const FQuat& Q) { return btQuaternion(Q.X, Q.Y, Q.Z, Q.W); }
inline FQuat FromBt(const btQuaternion& Q) { return FQuat(float(Q.x()), float(Q.y()), float(Q.z()), float(Q.w())); }
inline btTransform ToBt(const FTransform& T)
{
	FQuat Rotation = T.GetRotation();
	Rotation.Normalize();
	return btTransform(ToBt(Rotation), ToBtPosition(T.GetTranslation()));
}
/** A body pose as a component transform with the given scale. */
inline FTransform FromBt(const btTransform& T, const FVector& Scale)
{
	return FTransform(FromBt(T.getRotation()), FromBtPosition(T.getOrigin()), Scale);
}

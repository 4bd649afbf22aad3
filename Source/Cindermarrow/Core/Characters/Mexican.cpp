/*
 * Throws a pooled skull at the tracked target. ThrowToPlayer takes the skull, puts it at rest at
 * the throwing point, then asks ComputeThrowVelocity for the launch and returns the skull to the
 * pool if no usable speed comes back.
 */
#include "Core/Characters/Mexican.h"

#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Characters/RollingSkull.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/World.h"

namespace
{
	/** Reach of the Mexican's fists. */
	constexpr float FistRadius = 35.f;
}

AMexican::AMexican(const FObjectInitializer& ObjectInitializer)
	: ABasicEnemy(ObjectInitializer)
{
	ThrowingSpawnPoint = CreateDefaultSubobject<USceneComponent>(TEXT("Throwing Spawn Point"));
	ThrowingSpawnPoint->SetupAttachment(GetRootComponent());
	for (USphereComponent* Fist : { RPunch, LPunch })
	{
		if (Fist)
		{
			Fist->SetSphereRadius(FistRadius, true);
		}
	}
	bMakeRagdollWhenDying = true;
}

void AMexican::ThrowToPlayer()
{
	const UClass* SkullClass = Throwable.Get();
	// TrackingReference must be checked here, since ComputeThrowVelocity dereferences it
	// unchecked.
	if (!TrackingReference || !SkullClass || !SkullClass->IsChildOf(ARollingSkull::StaticClass()) || !APoolManager::Instance)
	{
		return;
	}
	ARollingSkull* Skull = Cast<ARollingSkull>(APoolManager::Instance->GetActorFromPool(Throwable, FSpawnerRef()));
	if (!Skull)
	{
		return;
	}
	AAudioManager::PlaySound(SoundAttackEffect, GetRootComponent());

	const FVector Start = ThrowingSpawnPoint ? ThrowingSpawnPoint->GetComponentLocation() : GetActorLocation();
	Skull->SetActorLocation(Start, false, nullptr, ETeleportType::None);
	UCapsuleComponent* SkullBody = Skull->GetCapsuleComponent();
	if (SkullBody)
	{
		SkullBody->MoveAllBodiesTo(Start);
		// A pooled skull may still carry motion from an earlier throw.
		SkullBody->SetAllPhysicsLinearVelocity(FVector::ZeroVector, false);
	}

	float Speed = 0.f;
	const FVector Velocity = ComputeThrowVelocity(Speed);
	if (!FMath::IsFinite(Speed) || Speed < 0.f)
	{
		// No arc reaches a target this steep: the skull is not thrown, and not left standing at the hand either.
		APoolManager::ReturnToPool(Skull);
		return;
	}
	if (SkullBody)
	{
		SkullBody->SetPhysicsLinearVelocity(Velocity, false, NAME_None);
	}
}

FVector AMexican::ComputeThrowVelocity(float& OutSpeed) const
{
	const UWorld* World = GetWorld();
	// Lengths and gravity are turned from centimetres to metres: -980 becomes 9.8.
	const float Gravity = -0.01f * (World ? World->GetGravityZ() : 0.f);
	const FVector Delta = TrackingReference->GetActorLocation() - GetActorLocation();
	FVector Across(Delta.X, Delta.Y, 0.f);
	const float Distance = 0.01f * Across.Size();
	if (Across.SizeSquared() > 1e-8f)
	{
		Across = Across.GetSafeNormal();
	}
	const float Height = -0.02f * Delta.Z;

	// A random share of the distance, so that throws vary and fall somewhat short.
	const float Reach = Distance * (0.95f - 0.45f * FMath::FRand());
	const float Sin = FMath::Sin(ThrowAngle);
	const float Cos = FMath::Cos(ThrowAngle);
	// Level ground, reach 5: 25 * 9.8 / (5 * 0.866 * 0.5) is about 113, times a Boost of 4 about
	// 453. With the same reach, a target 433 or more above makes the divisor zero or negative, and
	// the caller must then discard the result.
	OutSpeed = Reach * Reach * Gravity / ((Reach * Sin + Height * Cos) * Cos);
	const float Boost = 4.f + 0.2f * Height;

	FVector Direction(Across.X, Across.Y, FMath::Tan(ThrowAngle));
	if (Direction.SizeSquared() > 1e-8f)
	{
		Direction = Direction.GetSafeNormal();
	}
	return Direction * OutSpeed * Boost;
}

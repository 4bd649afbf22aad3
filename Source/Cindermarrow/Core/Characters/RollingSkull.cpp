#include "Core/Characters/RollingSkull.h"

#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Characters/MotionControllerPawn.h"
#include "Core/Characters/RollingCharMovementComponent.h"
#include "Core/Damage/ExplosionDamageType.h"
#include "Core/GameFramework/GameTimers.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Placeables/Scenery/FinalDefenseAltar.h"
#include "TimerManager.h"

namespace
{
	/** Height of the aim point above the skull, whatever the target's height. */
	constexpr float FaceAimHeight = 120.f;
	/** Below this cosine between heading and target the target counts as behind (about 98.9 degrees). */
	constexpr float LeapAheadCosine = -0.15425146f;
	/** Tangent of 1.25 rad: the steep leap at a target ahead. */
	constexpr float SteepLeapSlope = 3.0095696f;
	/** Tangent of 0.75 rad: the flatter leap at a target behind. */
	constexpr float FlatLeapSlope = 0.93159646f;
	constexpr float SteepLeapSpeed = 1300.f;
	constexpr float FlatLeapSpeed = 1000.f;
	/** Per-axis tolerance of MatchRotation's arrival, in degrees. */
	constexpr float RotationTolerance = 1.e-4f;

	/** The rotation with the given forward axis and no roll. */
	FRotator RotationAlong(const FVector& Forward)
	{
		return Forward.Rotation();
	}

	/** The horizontal part of V, normalised when it is not too short. */
	FVector Horizontal(const FVector& V)
	{
		const FVector Flat(V.X, V.Y, 0.f);
		return Flat.SizeSquared() > 1.e-8f ? Flat.GetSafeNormal() : Flat;
	}

	/** Whether two rotations agree on every axis, differences taken the shortest way. */
	bool SameRotation(const FRotator& A, const FRotator& B)
	{
		return FMath::Abs(FRotator::NormalizeAxis(A.Pitch - B.Pitch)) <= RotationTolerance
			&& FMath::Abs(FRotator::NormalizeAxis(A.Yaw - B.Yaw)) <= RotationTolerance
			&& FMath::Abs(FRotator::NormalizeAxis(A.Roll - B.Roll)) <= RotationTolerance;
	}
}

ARollingSkull::ARollingSkull(const FObjectInitializer& ObjectInitializer)
	: ABasicEnemy(ObjectInitializer.SetDefaultSubobjectClass<URollingCharMovementComponent>(ACharacter::CharacterMovementComponentName))
{
	UCapsuleComponent* Capsule = GetCapsuleComponent();
	if (URollingCharMovementComponent* Rolling = Cast<URollingCharMovementComponent>(GetCharacterMovement()))
	{
		Rolling->MovedPrimitive = Capsule;
	}

	// A skull has no head to shoot apart from itself, and no fists.
	for (USphereComponent** Inherited : { &HeadshotComponent, &RPunch, &LPunch })
	{
		if (*Inherited)
		{
			(*Inherited)->K2_DestroyComponent(this);
			*Inherited = nullptr;
		}
	}

	if (Capsule)
	{
		Capsule->SetSimulatePhysics(true);
		Capsule->SetAngularDamping(0.1f);
		Capsule->SetLinearDamping(0.1f);
		Capsule->BodyInstance.MassScale = 3.5f;
		Capsule->BodyInstance.MaxAngularVelocity = 800.f;
		// Recorded only: the leaps and the straightening need vertical motion and tilt.
		Capsule->SetConstraintMode(EDOFMode::XYPlane);
	}
}

// Pooling

void ARollingSkull::Enable()
{
	bExploded = false;
	Super::Enable();
	StartLifeTime();
}

void ARollingSkull::Disable()
{
	Super::Disable();
	// A life time left running would explode the skull early in its next life.
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(LifeTimerHandle);
	}
}

void ARollingSkull::StartLifeTime()
{
	GameTimers::SetTimerOrNextTick(LifeTimerHandle, this, &ARollingSkull::Explode, SkullDuration);
}

// Explosion

void ARollingSkull::Explode()
{
	// Every contact before the removal runs would otherwise blast again.
	if (bExploded)
	{
		return;
	}
	bExploded = true;
	if (UWorld* World = GetWorld(); World && World->OnGameplayEvent.IsBound())
	{
		World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("%s explodes"), *GetName()));
	}

	const USkeletalMeshComponent* Body = GetMesh();
	const FVector Origin = Body ? Body->GetComponentLocation() : GetActorLocation();
	UGameplayStatics::ApplyRadialDamage(this, Damage, Origin, ExplosionRadius, UExplosionDamageType::StaticClass(), TArray<AActor*>(), this, nullptr, false, ECC_Visibility);
	// Death effect, no drop, back to the pool on the next tick.
	OnEnemyDestroyed();
}

void ARollingSkull::HitActor(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit)
{
	if (Cast<AMotionControllerPawn>(OtherActor) || Cast<AFinalDefenseAltar>(OtherActor))
	{
		Explode();
	}
	ReceiveOnHit(HitComponent, OtherActor, OtherComponent, NormalImpulse, Hit);
}

// Turning

bool ARollingSkull::FacePlayer()
{
	if (!TrackingReference)
	{
		return false;
	}
	const FVector Delta = TrackingReference->GetActorLocation() - GetActorLocation();
	AimDirection = FVector(Delta.X, Delta.Y, FaceAimHeight).GetSafeNormal();
	TargetRotation = RotationAlong(AimDirection);
	return true;
}

bool ARollingSkull::MatchRotation(float Delta)
{
	const USceneComponent* Root = GetRootComponent();
	const FRotator Current = Root ? Root->GetComponentRotation() : FRotator::ZeroRotator;
	const FRotator Next = FMath::RInterpConstantTo(Current, TargetRotation, Delta, StraightenSpeed);

	// The skull rattles up to one unit sideways at every step.
	const float RattleX = FMath::FRand() * 2.f - 1.f;
	const float RattleY = FMath::FRand() * 2.f - 1.f;
	const FVector Location = GetActorLocation() + FVector(RattleX, RattleY, 0.f);
	FHitResult Ignored;
	K2_SetActorLocationAndRotation(Location, Next, false, Ignored, false);

	if (UCapsuleComponent* Capsule = GetCapsuleComponent())
	{
		Capsule->SetAllPhysicsAngularVelocityInDegrees(FVector::ZeroVector, false);
	}
	return SameRotation(Next, TargetRotation);
}

void ARollingSkull::StraightenSkull()
{
	if (UCapsuleComponent* Capsule = GetCapsuleComponent())
	{
		Capsule->SetSimulatePhysics(false);
	}
	const USceneComponent* Root = GetRootComponent();
	const FVector Up = Root ? Root->GetUpVector() : FVector::UpVector;
	const FVector Forward = Root ? Root->GetForwardVector() : FVector::ForwardVector;

	// Tilt the heading back by the angle between the skull's up and the world's, about the horizontal axis that
	// turns one into the other.
	const FVector Axis(Up.Y, -Up.X, 0.f);
	if (Axis.SizeSquared() <= 1.e-8f)
	{
		TargetRotation = RotationAlong(Forward);
		return;
	}
	const float Angle = FMath::RadiansToDegrees(FMath::Acos(FMath::Clamp(Up.Z, -1.f, 1.f)));
	TargetRotation = RotationAlong(Forward.RotateAngleAxis(Angle, Axis.GetSafeNormal()));
}

// Leap

void ARollingSkull::KamikazeAttack()
{
	UCapsuleComponent* Capsule = GetCapsuleComponent();
	if (Capsule)
	{
		Capsule->SetSimulatePhysics(true);
	}
	if (!TrackingReference)
	{
		return;
	}
	const FVector ToTarget = Horizontal(TrackingReference->GetActorLocation() - GetActorLocation());
	const USceneComponent* Root = GetRootComponent();
	const FVector Heading = Horizontal(Root ? Root->GetForwardVector() : FVector::ForwardVector);

	FVector Launch;
	if ((Heading | ToTarget) > LeapAheadCosine)
	{
		Launch = FVector(ToTarget.X, ToTarget.Y, SteepLeapSlope).GetSafeNormal() * SteepLeapSpeed;
	}
	else
	{
		// Drawn in the order z, y, x.
		const float SpreadZ = FMath::FRand() * 2.f * DispersionRatio - DispersionRatio;
		const float SpreadY = FMath::FRand() * 2.f * DispersionRatio - DispersionRatio;
		const float SpreadX = FMath::FRand() * 2.f * DispersionRatio - DispersionRatio;
		Launch = FVector(ToTarget.X + SpreadX, ToTarget.Y + SpreadY, FlatLeapSlope + SpreadZ).GetSafeNormal() * FlatLeapSpeed;
	}
	if (Capsule)
	{
		Capsule->SetPhysicsLinearVelocity(Launch, false);
	}
}

// Sound

void ARollingSkull::PlayLaughSound()
{
	AAudioManager::PlaySound(WarcrySound, GetRootComponent());
}

#include "Core/Placeables/Weapons/Bullets/Bullet.h"

#include "CindermarrowConstants.h"
#include "CollisionQueryParams.h"
#include "Components/AudioComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Audio/AudioActor.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Characters/BasicEnemy.h"
#include "Core/Damage/BulletDamageType.h"
#include "Core/GameFramework/GameTimers.h"
#include "Core/GameFramework/ImpactEffect.h"
#include "Core/GameFramework/ParticleManager.h"
#include "Core/GameFramework/SlowMotionActorEnabler.h"
#include "Core/Placeables/Weapons/Revolver.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/World.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Kismet/GameplayStatics.h"
#include "Particles/ParticleSystemComponent.h"
#include "Sound/SoundWave.h"

namespace
{
	/** The project's target-search trace channel (25). */
	constexpr ECollisionChannel TargetSearchChannel = ECC_GameTraceChannel12;

	/** Whether a root counts as movable for impacts; no root counts as scenery. */
	bool IsMovable(const USceneComponent* Component)
	{
		return Component && Component->Mobility == EComponentMobility::Movable;
	}

	/** The first audio actor attached anywhere below the component, child actors included, that plays the sound. */
	AAudioActor* FindAttachedPlaying(const USceneComponent* Component, const USoundBase* Sound)
	{
		for (const USceneComponent* Child : Component->GetAttachChildren())
		{
			if (!Child)
			{
				continue;
			}
			AAudioActor* AudioActor = Cast<AAudioActor>(Child->GetOwner());
			const UAudioComponent* Audio = AudioActor && AudioActor->GetRootComponent() == Child ? AudioActor->AudioComponent : nullptr;
			if (Audio && Audio->Sound == Sound && Audio->IsPlaying())
			{
				return AudioActor;
			}
			if (AAudioActor* Below = FindAttachedPlaying(Child, Sound))
			{
				return Below;
			}
		}
		return nullptr;
	}
}

ABullet::ABullet()
{
	PrimaryActorTick.bCanEverTick = false;

	MeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Bullet Mesh"));
	MeshComponent->SetNotifyRigidBodyCollision(true);
	MeshComponent->SetEnableGravity(false);
	RootComponent = MeshComponent;

	ProjectileMovementComponent = CreateDefaultSubobject<UProjectileMovementComponent>(TEXT("Projectile Movement"));
	ProjectileMovementComponent->ProjectileGravityScale = 0.f;
	ProjectileMovementComponent->Velocity = FVector::ZeroVector;

	PSTrail = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("Trail"));
	PSTrail->SetupAttachment(MeshComponent);
	PSTrail->bAutoActivate = false;
	PSTrail->bAbsoluteScale = true;

	DamageType = UBulletDamageType::StaticClass();
}

// Flight

void ABullet::StartLifeTime()
{
	FindNextEnemy();
	RemainingHitPoints = HitPoints;
	GameTimers::SetTimerOrNextTick(LifeTimeTimerHandle, this, &ABullet::ReturnToPool, BulletDuration);
}

void ABullet::HitActor(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit)
{
	// Later contacts of the step that ended the flight reach a bullet already back in its pool.
	if (!IsEnabled())
	{
		return;
	}
	if (!OtherActor)
	{
		AddDecal(nullptr, Hit);
		ReturnWithHitSound();
		return;
	}
	// The trigger's own overlap takes the bullet's slow motion.
	if (OtherActor->IsA<ASlowMotionActorEnabler>())
	{
		return;
	}

	UGameplayStatics::ApplyPointDamage(OtherActor, Damage, NormalImpulse, Hit, nullptr, this, DamageType);
	// The line is written only for a listener: a hit without one costs no text.
	UWorld* World = GetWorld();
	if (World && World->OnGameplayEvent.IsBound())
	{
		World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("%s hits %s for %g"), *GetName(), *OtherActor->GetName(), Damage));
	}
	ReceiveOnHit(HitComponent, OtherActor, OtherComponent, NormalImpulse, Hit);

	if (!IsMovable(OtherActor->GetRootComponent()))
	{
		const FVector Location = GetActorLocation();
		const FRotator Rotation = GetActorRotation();
		ReturnToPool();
		AddDecal(OtherActor, Hit);
		AAudioManager::PlaySoundAtLocation(HitSoundWave, Location, Rotation);
		return;
	}

	const AActor* HitResultActor = Hit.GetActor();
	UParticleSystem* Impact = SparkParticle;
	if (HitResultActor && HitResultActor->IsA<ABasicEnemy>())
	{
		Impact = HitEnemyParticle;
	}
	else if (HitResultActor && HitResultActor->IsA<ABullet>())
	{
		Impact = HitBulletParticle;
	}
	AParticleManager::SpawnParticle(this, Impact, Hit.ImpactPoint, GetActorRotation(), nullptr, NAME_None, true);

	RemainingHitPoints -= 1.f;
	if (RemainingHitPoints > 0.f)
	{
		FindNextEnemy();
	}
	else
	{
		ReturnToPool();
	}
}

void ABullet::OnHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit)
{
	HitActor(HitComponent, OtherActor, OtherComponent, NormalImpulse, Hit);
}

void ABullet::OnOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	HitActor(OverlappedComp, OtherActor, OtherComp, -SweepResult.ImpactNormal, SweepResult);
}

void ABullet::AddDecal(AActor* OtherActor, const FHitResult& Hit)
{
	APoolManager* Pools = APoolManager::Instance;
	if (!BulletDecal || !Pools)
	{
		return;
	}
	AImpactEffect* Effect = Cast<AImpactEffect>(Pools->GetActorFromPool(BulletDecal, CindermarrowConstants::EmptySpawnerRef()));
	if (!Effect)
	{
		return;
	}
	Effect->SetActorLocationAndRotation(Hit.ImpactPoint, Hit.ImpactNormal.Rotation());
	Effect->Play();
	// Each decal goes back on its own time, whatever other decals are out.
	FTimerHandle Unkept;
	GameTimers::SetTimerOrNextTick(this, Unkept, FTimerDelegate::CreateStatic(&APoolManager::ReturnToPool, static_cast<AActor*>(Effect)), DecalDuration);
}

void ABullet::ReturnToPool()
{
	APoolManager::ReturnToPool(this);
}

void ABullet::FindNextEnemy()
{
	if (!bTracing)
	{
		ProjectileMovementComponent->bIsHomingProjectile = false;
		ProjectileMovementComponent->HomingTargetComponent = nullptr;
		return;
	}
	UWorld* World = GetWorld();
	const USceneComponent* Root = GetRootComponent();
	const FVector Forward = Root ? Root->GetForwardVector() : FVector(1.f, 0.f, 0.f);
	const FVector Origin = Root ? Root->GetComponentLocation() : FVector::ZeroVector;

	// Four widening spheres, each one step further ahead; the candidate nearest the forward axis wins.
	USceneComponent* Best = nullptr;
	float BestAngle = PI / 4.f;
	TArray<FHitResult> Hits;
	for (int32 Step = 0; World && Step < 4; ++Step)
	{
		const FVector Start = Origin + Forward * (Step * 500.f);
		const FVector End = Origin + Forward * ((Step + 1) * 500.f);
		Hits.Reset();
		World->SweepMultiByChannel(Hits, Start, End, FQuat::Identity, TargetSearchChannel, FCollisionShape::MakeSphere((Step + 1) * 250.f));
		for (const FHitResult& Candidate : Hits)
		{
			UPrimitiveComponent* Component = Candidate.GetComponent();
			if (!IsValid(Component) || Component->Mobility != EComponentMobility::Movable)
			{
				continue;
			}
			const AActor* CandidateActor = Candidate.GetActor();
			UE_LOG(LogTemp, Log, TEXT("Found Next Target: %s, Actor: %s"), *Component->GetName(), CandidateActor ? *CandidateActor->GetName() : TEXT(""));
			const FVector Direction = (Component->GetComponentLocation() - Start).GetSafeNormal();
			const float Angle = FMath::Acos(FMath::Clamp(FVector::DotProduct(Forward, Direction), -1.f, 1.f));
			if (Angle < BestAngle)
			{
				Best = Component;
				BestAngle = Angle;
			}
		}
	}

	ProjectileMovementComponent->bIsHomingProjectile = Best != nullptr;
	ProjectileMovementComponent->HomingTargetComponent = Best;
	// A target that goes back to its pool sends the bullet looking again.
	if (IPoolableActor* Poolable = Best ? Cast<IPoolableActor>(Best->GetOwner()) : nullptr)
	{
		Poolable->GetOnActorDisabledEvent().AddDynamic(this, &ABullet::OnHomingTargetReturned);
	}
}

void ABullet::OnHomingTargetReturned()
{
	// The pool announces a return before it parks the actor: searching now would find the same target again.
	GameTimers::SetTimerOrNextTick(this, &ABullet::FindNextEnemy, 0.f);
}

void ABullet::ReturnWithHitSound()
{
	// Taken before the return parks the bullet far outside the level.
	const FVector Location = GetActorLocation();
	const FRotator Rotation = GetActorRotation();
	ReturnToPool();
	AAudioManager::PlaySoundAtLocation(HitSoundWave, Location, Rotation);
}

// Engine overrides

void ABullet::BeginPlay()
{
	Super::BeginPlay();
	if (MeshComponent)
	{
		MeshComponent->OnComponentHit.AddDynamic(this, &ABullet::OnHit);
		MeshComponent->OnComponentBeginOverlap.AddDynamic(this, &ABullet::OnOverlap);
	}
}

void ABullet::OnFellBelowKillZ()
{
	APoolManager::ReturnToPool(this);
}

// Pooling

void ABullet::Enable()
{
	OwnerRevolver = nullptr;
	ProjectileMovementComponent->Activate(true);
	if (const USceneComponent* Root = GetRootComponent())
	{
		PSTrail->SetWorldRotation(Root->GetComponentRotation());
	}
	PSTrail->Activate(true);
	AAudioManager::PlaySound(WhooshAudioEffect, GetRootComponent());
}

void ABullet::Disable()
{
	ProjectileMovementComponent->Deactivate();
	PSTrail->Deactivate();
	StopWhoosh();
}

bool ABullet::IsEnabled()
{
	return !IsHidden();
}

void ABullet::StopWhoosh()
{
	// The flight sound hangs from the root as an attached actor, not a child actor.
	if (WhooshAudioEffect && GetRootComponent())
	{
		// A stopped emitter goes back to its pool and detaches, so look again after each stop.
		while (AAudioActor* AudioActor = FindAttachedPlaying(GetRootComponent(), WhooshAudioEffect))
		{
			AudioActor->AudioComponent->Stop();
		}
	}
}

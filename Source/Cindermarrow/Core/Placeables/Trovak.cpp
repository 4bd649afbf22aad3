#include "Core/Placeables/Trovak.h"

#include "CableComponent.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Characters/BasicEnemy.h"
#include "Core/Damage/ExplosionDamageType.h"
#include "Core/Damage/HealthComponent.h"
#include "Core/GameFramework/ParticleManager.h"
#include "Core/GameFramework/Spawning/SpawnerComponent.h"
#include "Core/Placeables/Weapons/Bullets/Bullet.h"
#include "Core/Placeables/Weapons/Revolver.h"
#include "Core/Pool/SpawnerRef.h"
#include "Engine/DamageEvents.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Kismet/GameplayStatics.h"
#include "PhysicsEngine/PhysicsConstraintComponent.h"
#include "Placeables/Scenery/ScriptingActorEnablerComponent.h"

namespace
{
	/** Base damage of the explosion. */
	constexpr float ExplosionDamage = 30.f;
	/** Where the first item would land before the ring turns: along +X, scaled by the item's lift. */
	const FVector RingStart(3.f, 0.f, 0.f);
	/** Below this distance from the hit the bullet's own position says nothing about its direction. */
	constexpr float MinPushOffsetSquared = 1.f;
}

ATrovak::ATrovak()
{
	PrimaryActorTick.bCanEverTick = false;

	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));

	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));

	Holder = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Holder"));
	Holder->SetupAttachment(GetRootComponent());
	Holder->SetSimulatePhysics(true);
	Holder->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Holder->SetNotifyRigidBodyCollision(true);
	Holder->SetEnableGravity(false);

	Body = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Body"));
	Body->SetupAttachment(GetRootComponent());
	Body->SetMobility(EComponentMobility::Movable);
	Body->SetSimulatePhysics(true);
	Body->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Body->SetNotifyRigidBodyCollision(true);
	Body->SetEnableGravity(true);
	Body->SetLinearDamping(0.5f);
	Body->SetAngularDamping(0.1f);

	PhysicsConstraint = CreateDefaultSubobject<UPhysicsConstraintComponent>(TEXT("Physics Constraint"));
	PhysicsConstraint->SetupAttachment(GetRootComponent());

	// The rope's end is found by property name on whichever actor owns the cable.
	Cable = CreateDefaultSubobject<UCableComponent>(TEXT("Cable"));
	Cable->SetupAttachment(Body);
	Cable->SetAttachEndTo(nullptr, TEXT("Holder"));

	SpawnerComponent = CreateDefaultSubobject<USpawnerComponent>(TEXT("SpawnerComponent"));
	SpawnerComponent->SetupAttachment(Body);

	ScriptingActorEnabler = CreateDefaultSubobject<UScriptingActorEnablerComponent>(TEXT("ScriptingActorEnabler"));
	ScriptingActorEnabler->SetupAttachment(GetRootComponent());
}

// Operations

void ATrovak::Explode()
{
	const FVector Origin = Body ? Body->GetComponentLocation() : GetActorLocation();
	UGameplayStatics::ApplyRadialDamage(this, ExplosionDamage, Origin, ExplosionRadius, UExplosionDamageType::StaticClass(), TArray<AActor*>(), this, nullptr, false, ECC_Visibility);
}

void ATrovak::OnHit(AActor* SelfActor, AActor* OtherActor, FVector NormalImpulse, const FHitResult& Hit)
{
	if (Cast<ABasicEnemy>(OtherActor))
	{
		return;
	}
	UGameplayStatics::ApplyDamage(this, NormalImpulse.Size() * HitDamageMultiplier, nullptr, this, nullptr);
}

void ATrovak::StartSpawning()
{
	if (!SpawnerComponent)
	{
		return;
	}
	const int32 Total = FixedDrop.Num() + RandomDrop.NumberItemsDrop;
	if (Total <= 0)
	{
		SpawnerComponent->NotifyDoneSpawning();
		return;
	}
	// Whole degrees: seven items step by 51.
	const FRotator Step(0.f, static_cast<float>(360 / Total), 0.f);
	FVector Ring = RingStart;
	for (const TSubclassOf<AActor>& ItemClass : FixedDrop)
	{
		DropOnRing(ItemClass, Ring, Step);
	}
	for (int32 Roll = 0; Roll < RandomDrop.NumberItemsDrop; ++Roll)
	{
		// A roll that picks nothing keeps the ring where it is.
		if (const TSubclassOf<AActor> ItemClass = RandomDrop.Roll())
		{
			DropOnRing(ItemClass, Ring, Step);
		}
	}
	AAudioManager::PlaySound(DropSound, GetRootComponent());
	SpawnerComponent->NotifyDoneSpawning();
}

// Engine

void ATrovak::BeginPlay()
{
	Super::BeginPlay();
	if (PhysicsConstraint)
	{
		PhysicsConstraint->SetConstrainedComponents(Body, NAME_None, Holder, NAME_None);
	}
	OnActorHit.AddDynamic(this, &ATrovak::OnHit);
}

float ATrovak::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	const float Amount = Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	if (bBroken)
	{
		return Amount;
	}

	FHitResult Hit;
	FVector ImpulseDirection;
	DamageEvent.GetBestHitInfo(this, DamageCauser, Hit, ImpulseDirection);
	if (const ABullet* Bullet = Cast<ABullet>(DamageCauser))
	{
		// The anchor stays in place, hidden, once the rope is cut: later bullets only push.
		if (!bFallen && Holder && Hit.GetComponent() == Holder)
		{
			CutRope(*Bullet);
		}
		PushBody(Bullet, Hit);
	}

	if (!HealthComponent)
	{
		return Amount;
	}
	HealthComponent->TakeDamage(Amount);
	if (HealthComponent->Health <= 0.f)
	{
		Break();
	}
	return Amount;
}

// Private

void ATrovak::CutRope(const ABullet& Bullet)
{
	if (PhysicsConstraint)
	{
		PhysicsConstraint->BreakConstraint();
	}
	Holder->SetHiddenInGame(true, true);
	if (Cable)
	{
		Cable->SetHiddenInGame(true, true);
	}
	if (Body)
	{
		Body->WakeRigidBody();
	}
	bFallen = true;
	UWorld* World = GetWorld();
	if (World && World->OnGameplayEvent.IsBound())
	{
		World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("%s drops: %s cut its rope"), *GetName(), *Bullet.GetName()));
	}
	// Cutting the rope rewards the revolver that fired with its automatic bonus.
	if (Bullet.OwnerRevolver)
	{
		Bullet.OwnerRevolver->ActivateAutomaticBonus();
	}
}

void ATrovak::PushBody(const ABullet* Bullet, const FHitResult& Hit)
{
	if (!Body)
	{
		return;
	}
	const USceneComponent* BulletRoot = Bullet->GetRootComponent();
	const UProjectileMovementComponent* Movement = Bullet->ProjectileMovementComponent;
	// A bullet's damage arrives while it stands at the hit, so its flight gives the direction there.
	FVector Direction = Hit.Location - (BulletRoot ? BulletRoot->GetComponentLocation() : FVector::ZeroVector);
	if (Direction.SizeSquared() >= MinPushOffsetSquared)
	{
		Direction.Normalize();
	}
	else if (Movement && Movement->Velocity.SizeSquared() > 1.e-8f)
	{
		Direction = Movement->Velocity.GetSafeNormal();
	}
	else
	{
		Direction = Bullet->GetActorForwardVector();
	}
	const float Speed = Movement ? Movement->MaxSpeed : 0.f;
	Body->AddImpulseAtLocation(Direction * Speed, Hit.Location, Hit.BoneName);
}

void ATrovak::Break()
{
	// Set first: the explosion may reach a neighbour whose own explosion reaches back.
	bBroken = true;
	UWorld* World = GetWorld();
	if (World && World->OnGameplayEvent.IsBound())
	{
		World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("%s bursts%s"), *GetName(), bFallen ? TEXT(" on the ground") : TEXT(" in the air")));
	}
	StartSpawning();
	if (bExplodeOnDestroy)
	{
		Explode();
	}
	const FVector EffectAt = Body ? Body->GetComponentLocation() : GetActorLocation();
	AParticleManager::SpawnParticle(this, bFallen ? GroundExplosion : AirExplosion, EffectAt, FRotator::ZeroRotator, nullptr, NAME_None, true);
	Destroy();
}

void ATrovak::DropOnRing(TSubclassOf<AActor> ItemClass, FVector& Ring, const FRotator& Step)
{
	// The ring turns before each item, whether or not the pools have one.
	Ring = Step.RotateVector(Ring);
	SpawnerComponent->SpawnActor(ItemClass, FSpawnerRef(this, -1), Ring, FVector::ZeroVector);
}

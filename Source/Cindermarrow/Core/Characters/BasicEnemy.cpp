/*
 * Carries a pooled enemy through repeated lives: Enable rebuilds the body, spawns a controller
 * running the behaviour tree and picks the target; TakeDamage sorts each hit; Die and
 * OnEnemyDestroyed lead back to the pool. EnemyAIController doubles as the in-use flag, so once
 * Disable clears it, damage and war cries have no effect. The state and the tracked target are
 * copied to the blackboard, which must exist before they are written. The actor does not tick, so
 * timers end stuns and baits, check the distance, repeat war cries and finish ragdolls.
 */
#include "Core/Characters/BasicEnemy.h"

#include "BehaviorTree/BlackboardComponent.h"
#include "CindermarrowConstants.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/AI/EnemyAIController.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Characters/MotionControllerPawn.h"
#include "Core/Damage/BaitDamageType.h"
#include "Core/Damage/BulletDamageType.h"
#include "Core/Damage/EnemyPunchDamageType.h"
#include "Core/Damage/ExplosionDamageType.h"
#include "Core/Damage/HealthComponent.h"
#include "Core/Damage/PunchDamageType.h"
#include "Core/Damage/StunDamageType.h"
#include "Core/GameFramework/GameTimers.h"
#include "Core/GameFramework/ParticleManager.h"
#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "Core/Placeables/Weapons/Bullets/Bullet.h"
#include "Core/Placeables/Weapons/Revolver.h"
#include "Core/Pool/PoolManager.h"
#include "CindermarrowGameModeBase.h"
#include "Engine/DamageEvents.h"
#include "Engine/StaticMesh.h"
#include "Engine/TargetPoint.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "Particles/ParticleSystemComponent.h"
#include "Placeables/Scenery/FinalDefenseAltar.h"
#include "Placeables/Throwables/ThrowableBait.h"
#include "Placeables/Throwables/ThrowableStun.h"
#include "TimerManager.h"

namespace
{
	/** Seconds between two distance checks. */
	constexpr float ZKillCheckInterval = 2.f;
	/** Chance that an enemy with a hat socket wears its hat. */
	constexpr float HatChance = 0.7f;
	/** Damage of the carried weapon's touch, whatever the punch does. */
	constexpr float WeaponTouchDamage = 30.f;

	/** The unit vector along V, or V itself when it is too short to have a direction. */
	FVector NormalOrSelf(const FVector& V)
	{
		// The limit is on the squared length, so vectors shorter than about 0.0001 come back
		// unchanged: (0, 0, 5) gives (0, 0, 1), while (0.00005, 0, 0) has a squared length of
		// 2.5e-9 and stays as it is.
		return V.SizeSquared() > 1e-8f ? V.GetSafeNormal() : V;
	}
}

// The socket names are set in the initialiser list because the constructor body already attaches
// the meshes by them.
ABasicEnemy::ABasicEnemy(const FObjectInitializer& ObjectInitializer)
	: ACharacter(ObjectInitializer)
	, FaceOrnamentSocketName(TEXT("SOCKET_face_ornament"))
	, HatSocketName(TEXT("SOCKET_hat"))
	, WeaponSocketName(TEXT("SOCKET_weapon"))
{
	USkeletalMeshComponent* Body = GetMesh();

	FaceOrnamentMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("FaceOrnamentMesh"));
	FaceOrnamentMesh->SetupAttachment(Body, FaceOrnamentSocketName);
	FaceOrnamentMesh->SetCollisionProfileName(TEXT("CharacterMesh"));

	HatMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("HatMesh"));
	HatMesh->SetupAttachment(Body, HatSocketName);
	HatMesh->SetCollisionProfileName(TEXT("CharacterMesh"));

	WeaponMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("WeaponMesh"));
	WeaponMesh->SetupAttachment(Body, WeaponSocketName);
	WeaponMesh->SetCollisionProfileName(TEXT("CharacterMesh"));

	// Bullets are told apart by the component they strike: TakeDamage compares the hit component
	// with this sphere to recognise a headshot.
	HeadshotComponent = CreateDefaultSubobject<USphereComponent>(TEXT("Headshot"));
	HeadshotComponent->SetupAttachment(Body, TEXT("head"));
	HeadshotComponent->SetCollisionProfileName(TEXT("Enemy"));

	RPunch = CreateDefaultSubobject<USphereComponent>(TEXT("RPunch"));
	RPunch->SetupAttachment(Body, TEXT("SOCKET_punch_right"));
	RPunch->SetCollisionProfileName(TEXT("EnemyPunch"));

	LPunch = CreateDefaultSubobject<USphereComponent>(TEXT("LPunch"));
	LPunch->SetupAttachment(Body, TEXT("SOCKET_punch_left"));
	LPunch->SetCollisionProfileName(TEXT("EnemyPunch"));

	// Auto-activation is off so that the trail starts only through ActivateTrail; the absolute
	// scale keeps its size independent of the enemy's own scale.
	PSTrail = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("Particle Tail"));
	PSTrail->SetupAttachment(GetRootComponent());
	PSTrail->bAutoActivate = false;
	PSTrail->bAbsoluteScale = true;

	StunSpawnPoint = CreateDefaultSubobject<USceneComponent>(TEXT("StunSpawnPoint"));
	StunSpawnPoint->SetupAttachment(Body);

	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));

	PrimaryActorTick.bCanEverTick = false;
	Tags.Add(TEXT("Enemy"));
	// Enable spawns the controller itself. Automatic possession would give an enemy an AI while it
	// still waits in its pool.
	AutoPossessAI = EAutoPossessAI::Disabled;

	if (UCapsuleComponent* Capsule = GetCapsuleComponent())
	{
		Capsule->SetCollisionProfileName(TEXT("Enemy"));
		// Lets physics contacts raise the capsule's hit event, to which BeginPlay binds OnHit.
		Capsule->SetNotifyRigidBodyCollision(true);
	}
	if (Body)
	{
		Body->bCastCapsuleIndirectShadow = true;
	}
}

// Pooling

void ABasicEnemy::Enable()
{
	if (UCharacterMovementComponent* Movement = GetCharacterMovement())
	{
		Movement->SetComponentTickEnabled(true);
	}
	if (USkeletalMeshComponent* Body = GetMesh())
	{
		Body->bPauseAnims = false;
	}
	if (HealthComponent)
	{
		HealthComponent->Health = HealthComponent->MaxHealth;
	}
	if (bStartTrailEnable)
	{
		ActivateTrail();
	}
	// Both once-per-life guards open again. Left true, the first would stop OnEnemyDestroyed from
	// ever removing this life, and the second would make TakeDamage ignore every hit.
	bDestroyedHandled = false;
	bDeathCounted = false;
	if (UWorld* World = GetWorld())
	{
		// A ragdoll returned early (below the kill Z) must not be removed again in this life.
		World->GetTimerManager().ClearTimer(RagdollTimerHandle);
	}
	// Comes before the controller is spawned, so that the tree does not start on a body still
	// simulating as a ragdoll.
	RestoreBody();
	if (UWorld* World = GetWorld(); World && World->OnGameplayEvent.IsBound())
	{
		World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("%s leaves its pool"), *GetName()));
	}

	// A new controller for this life, running the enemy's tree.
	SpawnDefaultController();
	// IsEnabled, TakeDamage and GetEnemyBlackboard all go by this pointer, so a controller of any
	// other class leaves the enemy counted as out of use.
	EnemyAIController = Cast<AEnemyAIController>(GetController());
	if (EnemyAIController)
	{
		// Starting the tree sets up the blackboard it uses. SetTargetReference and SetState write
		// to that blackboard, so both have to come later.
		EnemyAIController->RunBehaviorTree(MyBT);
	}

	// The player is the target when there is one.
	const UWorld* World = GetWorld();
	const APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	if (AMotionControllerPawn* Player = Cast<AMotionControllerPawn>(PlayerController ? PlayerController->GetPawn() : nullptr))
	{
		SetTargetReference(Player);
	}
	else
	{
		PlayerReference = nullptr;
	}

	SetState(EEnemyStateEnum::EnemyState_Normal);

	// The product is negative only when the bounds have opposite signs: 0 and 1 give 0 and start
	// the cries, -1 and 2 give -2 and start none. Two negative bounds pass, but ArmWarcry then
	// draws a negative rate, which arms nothing.
	if (MinRandomWarcryFrequency * MaxRandomWarcryFrequency >= 0.f)
	{
		ArmWarcry();
	}
}

// Runs on return to the pool and also from Die, while the ragdoll still lies in the level. It
// therefore leaves the ragdoll timer alone and does not touch the body's physics or visibility.
void ABasicEnemy::Disable()
{
	if (UCharacterMovementComponent* Movement = GetCharacterMovement())
	{
		// Clears the velocity before the component stops ticking, so the next life does not resume
		// the old motion.
		Movement->StopMovementImmediately();
		Movement->SetComponentTickEnabled(false);
	}
	if (USkeletalMeshComponent* Body = GetMesh())
	{
		Body->bPauseAnims = true;
	}
	DeactivateTrail(0.f);

	// Each life has its own controller and tree: this one goes with the life.
	if (AController* OldController = GetController())
	{
		// The pawn lets go of the controller before the controller is destroyed, so it is not left
		// holding a dead one.
		OldController->UnPossess();
		OldController->Destroy(false, true);
	}
	EnemyAIController = nullptr;
	PlayerReference = nullptr;
	DamageReference = nullptr;
	TrackingReference = nullptr;

	// A cry still pending from this life would otherwise run beside the chain of the next one.
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(WarcryTimerHandle);
	}
}

bool ABasicEnemy::IsEnabled()
{
	return EnemyAIController != nullptr;
}

// Targets

void ABasicEnemy::SetTargetReference(AActor* Ref)
{
	// For the player pawn, the tracked actor is its tracking point while damage goes to the pawn.
	// For another actor, such as the altar, the cast gives null and that actor serves as both.
	PlayerReference = Cast<AMotionControllerPawn>(Ref);
	TrackingReference = PlayerReference ? PlayerReference->TrackingPoint : Ref;
	DamageReference = Ref;
	if (UBlackboardComponent* Blackboard = GetEnemyBlackboard())
	{
		// The key receives the tracked actor, not Ref, so the tree moves toward the same point
		// that OrientToPlayer faces. A null Ref empties the key as well.
		Blackboard->SetValueAsObject(CindermarrowConstants::PlayerKeyName(), TrackingReference);
	}
}

void ABasicEnemy::OrientToPlayer(bool bRotate)
{
	if (!TrackingReference)
	{
		return;
	}
	if (!bRotate)
	{
		TargetLocation = GetActorLocation();
		return;
	}
	FVector Direction = TrackingReference->GetActorLocation() - GetActorLocation();
	Direction.Z = 0.f;
	// A target straight above or below leaves no horizontal direction; AimDirection then keeps its
	// last value and the rotation below repeats it.
	if (Direction.SizeSquared() > 1e-8f)
	{
		// With the enemy at the origin and the target at (300, 400, 50), the flattened vector
		// (300, 400, 0) becomes (0.6, 0.8, 0), a yaw of about 53 degrees.
		AimDirection = Direction.GetSafeNormal();
	}
	SetActorRotation(AimDirection.Rotation(), ETeleportType::None);
}

// Outfit

void ABasicEnemy::RandomizeOutfit()
{
	USkeletalMeshComponent* Body = GetMesh();

	// Body material, on every slot of the mesh.
	UMaterialInterface* Material = nullptr;
	// With no alternative materials, Material stays null and the body keeps the materials it has.
	if (AlternativeMaterials.Num() > 0)
	{
		Material = AlternativeMaterials[FMath::RandHelper(AlternativeMaterials.Num())];
	}
	if (Material && Body)
	{
		SetAllMaterials(Body, Material);
	}

	// Face ornament: each candidate and "none" equally likely.
	const int32 Ornament = FMath::RandHelper(FaceOrnamentMeshes.Num() + 1);
	if (FaceOrnamentMesh)
	{
		// Draw 0 means no ornament, so the others are shifted by one: with three meshes the draw
		// runs from 0 to 3, each with a chance of one in four, and 2 shows FaceOrnamentMeshes[1].
		if (Body && Body->DoesSocketExist(FaceOrnamentSocketName) && Ornament != 0)
		{
			FaceOrnamentMesh->SetHiddenInGame(false);
			FaceOrnamentMesh->SetStaticMesh(FaceOrnamentMeshes[Ornament - 1]);
			if (bReplaceFaceOrnamentMaterial)
			{
				// Without a body material this clears the overrides: the ornament shows its own materials.
				SetAllMaterials(FaceOrnamentMesh, Material);
			}
		}
		else
		{
			FaceOrnamentMesh->SetHiddenInGame(true);
		}
	}

	// Hat: worn by chance, drawn only when the mesh has its socket.
	const bool bHatSocket = Body && Body->DoesSocketExist(HatSocketName);
	// The socket test comes first, so a mesh without the socket never wears a hat; with it, the
	// draw succeeds about seven times in ten.
	const bool bWearsHat = bHatSocket && FMath::FRand() <= HatChance;
	if (HatMesh)
	{
		if (bWearsHat)
		{
			HatMesh->SetHiddenInGame(false);
			HatMesh->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
			if (Material)
			{
				SetAllMaterials(HatMesh, Material);
			}
		}
		else
		{
			// The hidden flag is also the record of this choice: RestoreBody reads it in later
			// lives to decide whether the hat collides. Collision goes off with it, or bullets
			// would strike an unseen hat and TakeDamage would count them as hat hits.
			HatMesh->SetHiddenInGame(true);
			HatMesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		}
	}
}

// Trail

void ABasicEnemy::ActivateTrail()
{
	if (!PSTrail)
	{
		return;
	}
	PSTrail->ResetParticles(false);
	PSTrail->SetRelativeRotation(FRotator::ZeroRotator, false, nullptr, ETeleportType::None);
	PSTrail->Activate(true);
}

// Also its own timer target: the delayed call is bound with a Time of 0, so when it fires it takes
// the immediate branch instead of arming another timer.
void ABasicEnemy::DeactivateTrail(float Time)
{
	if (Time <= 0.f)
	{
		if (PSTrail)
		{
			// Deactivating stops new particles; those already emitted live out their time.
			PSTrail->Deactivate();
		}
		return;
	}
	if (UWorld* World = GetWorld())
	{
		// Not kept: every delayed stop runs on its own.
		FTimerHandle Handle;
		World->GetTimerManager().SetTimer(Handle, FTimerDelegate::CreateUObject(this, &ABasicEnemy::DeactivateTrail, 0.f), Time, false);
	}
}

// Sounds

void ABasicEnemy::PlayWalkSound()
{
	AAudioManager::PlaySound(WalkSoundBase, GetRootComponent());
}

void ABasicEnemy::PlayDashSound()
{
	AAudioManager::PlaySound(DashSound, GetRootComponent());
}

void ABasicEnemy::PlayWarcrySound()
{
	// A cry that comes due out of use neither sounds nor arms another, which ends the chain.
	if (!IsEnabled())
	{
		return;
	}
	AAudioManager::PlaySound(WarcrySound, GetRootComponent());
	ArmWarcry();
}

void ABasicEnemy::ArmWarcry()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// The draw from 0 to 1 is scaled onto the range between the bounds: with bounds of 2 and 6, a
	// draw of 0.25 gives 0.25 * 4 + 2 = 3 seconds.
	const float Rate = FMath::FRand() * (MaxRandomWarcryFrequency - MinRandomWarcryFrequency) + MinRandomWarcryFrequency;
	// A rate of 0 or less arms nothing: the chain ends until the next Enable.
	World->GetTimerManager().SetTimer(WarcryTimerHandle, this, &ABasicEnemy::PlayWarcrySound, Rate, false);
}

// State

void ABasicEnemy::ReturnToNormalState()
{
	SetState(EEnemyStateEnum::EnemyState_Normal);
	if (bStartTrailEnable)
	{
		ActivateTrail();
	}
}

void ABasicEnemy::SetState(EEnemyStateEnum NewState)
{
	// The field is set even without a blackboard, so Bait can test the state without asking the
	// controller.
	EnemyState = NewState;
	if (UBlackboardComponent* Blackboard = GetEnemyBlackboard())
	{
		Blackboard->SetValueAsEnum(CindermarrowConstants::EnemyStateKeyName(), static_cast<uint8>(NewState));
	}
}

// Hits

void ABasicEnemy::HitActor(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit)
{
	ReceiveOnHit(HitComponent, OtherActor, OtherComponent, NormalImpulse, Hit);
}

void ABasicEnemy::OnHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit)
{
	HitActor(HitComponent, OtherActor, OtherComponent, NormalImpulse, Hit);
}

void ABasicEnemy::OnOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	// An overlap carries no impulse, so the reversed impact normal fills that argument: a
	// direction, not a force as in OnHit.
	HitActor(OverlappedComp, OtherActor, OtherComp, -SweepResult.ImpactNormal, SweepResult);
}

// Drops

TSubclassOf<APickupableObject> ABasicEnemy::GetDropActorClass() const
{
	// A null class makes DropWeapon stop before it asks the pool for anything.
	return nullptr;
}

// Overrides

void ABasicEnemy::BeginPlay()
{
	Super::BeginPlay();
	if (WeaponMesh)
	{
		WeaponMesh->OnComponentBeginOverlap.AddDynamic(this, &ABasicEnemy::OnWeaponBeginOverlap);
	}
	if (UCapsuleComponent* Capsule = GetCapsuleComponent())
	{
		Capsule->OnComponentHit.AddDynamic(this, &ABasicEnemy::OnHit);
		Capsule->OnComponentBeginOverlap.AddDynamic(this, &ABasicEnemy::OnOverlap);
	}
}

void ABasicEnemy::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Called here rather than in the constructor, so that a subclass's override runs and the
	// values edited in content are loaded. It happens once per actor, not per life, so a reused
	// enemy keeps its outfit.
	RandomizeOutfit();
}

void ABasicEnemy::OnFellBelowKillZ()
{
	// The parent version is deliberately not called, since the engine's default destroys the actor
	// and the pool would lose it.
	ReturnToPool();
}

// Distance check and return

void ABasicEnemy::CheckZKill()
{
	// Ends the chain: a check that comes due after Disable has dropped the target returns without
	// arming another.
	if (!TrackingReference)
	{
		return;
	}
	// Measured in all three axes, so height counts as well as ground distance.
	const float Distance = FVector::Dist(TrackingReference->GetActorLocation(), GetActorLocation());
	if (Distance > ZKillDistance && APoolManager::Instance)
	{
		APoolManager::Instance->ReturnToPoolImpl(this);
	}
	if (UWorld* World = GetWorld())
	{
		// One handle: a new arming replaces a pending check, so one chain runs at most.
		World->GetTimerManager().SetTimer(ZKillTimerHandle, this, &ABasicEnemy::CheckZKill, ZKillCheckInterval, false);
	}
}

void ABasicEnemy::ReturnToPool()
{
	APoolManager::ReturnToPool(this);
}

// Damage and death

float ABasicEnemy::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	// The engine's version runs before the checks below, so its damage events are raised even for
	// a hit that is then ignored.
	const float Damage = Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	// Out of use, dying as a ragdoll, or already killed by an earlier hit of this life (a volley's other pellets).
	if (!EnemyAIController || bDeathCounted)
	{
		return 0.f;
	}

	const UClass* Type = DamageEvent.DamageTypeClass.Get();
	const bool bBullet = Type == UBulletDamageType::StaticClass();
	// Types are compared exactly: a class derived from one of the three harmful types falls into
	// this branch and costs no health.
	if (!bBullet && Type != UPunchDamageType::StaticClass() && Type != UExplosionDamageType::StaticClass())
	{
		// Stuns and baits change the state; no type of this group ever costs health.
		if (Type == UStunDamageType::StaticClass())
		{
			Stun(DamageCauser);
		}
		else if (Type == UBaitDamageType::StaticClass())
		{
			Bait(DamageCauser);
		}
		return Damage;
	}

	FHitResult Hit;
	FVector ImpulseDirection;
	DamageEvent.GetBestHitInfo(this, DamageCauser, Hit, ImpulseDirection);
	const FVector From = DamageCauser ? DamageCauser->GetActorLocation() : FVector::ZeroVector;
	// Points from the causer to the hit: a causer at (0, 0, 100) and a hit at (200, 0, 100) give
	// (1, 0, 0), the way the body or hat is pushed.
	const FVector Direction = NormalOrSelf(Hit.Location - From);

	// A hit on the hat only knocks it off.
	if (HatMesh && Hit.GetComponent() == HatMesh)
	{
		KnockHatOff(Direction * RagdollImpulse, Hit);
		++NumHatHits;
		// The second hit on the same hat, usually at it flying or fallen, earns the revolver that fired it its bonus.
		const ABullet* Bullet = Cast<ABullet>(DamageCauser);
		// Testing for exactly 2 grants the bonus once per life, because a third hit makes the
		// count 3 and RestoreBody resets it. A punch or explosion also raises the count but earns
		// nothing.
		if (NumHatHits == 2 && Bullet && Bullet->OwnerRevolver)
		{
			Bullet->OwnerRevolver->ActivateAutomaticBonus();
		}
		return 0.f;
	}
	// A hit without damage stops here, before the headshot effect and the hit animation.
	if (Damage <= 0.f)
	{
		return Damage;
	}

	float Factor = 1.f;
	// The event type is checked first because the cast below is valid only for point damage, the
	// kind that carries a struck component and a shot direction.
	if (bBullet && DamageEvent.IsOfType(FPointDamageEvent::ClassID))
	{
		const FPointDamageEvent& PointEvent = static_cast<const FPointDamageEvent&>(DamageEvent);
		if (HeadshotComponent && PointEvent.HitInfo.GetComponent() == HeadshotComponent)
		{
			Factor = HeadshotDamageModifier;
			if (HeadShotParticle)
			{
				// Turns the effect back along the shot, toward where the bullet came from.
				FRotator Facing = (-PointEvent.ShotDirection).Rotation();
				Facing.Roll = 0.f;
				AParticleManager::SpawnParticle(this, HeadShotParticle, PointEvent.HitInfo.Location, Facing, this, NAME_None, true);
			}
		}
	}

	if (HealthComponent)
	{
		// The headshot factor affects health alone: 30 damage with a factor of 2 takes 60, yet the
		// caller is still told 30.
		HealthComponent->TakeDamage(Factor * Damage);
	}
	HitAnim = 1.f;
	if (HealthComponent && HealthComponent->Health <= 0.f)
	{
		Die(Hit, Direction, DamageCauser, Type);
	}
	return Damage;
}

void ABasicEnemy::Stun(AActor* DamageCauser)
{
	const AThrowableStun* Charge = Cast<AThrowableStun>(DamageCauser);
	if (!Charge)
	{
		// Only a stun charge says how long a stun lasts.
		return;
	}
	SetState(EEnemyStateEnum::EnemyState_Stunned);
	// Stun and Bait share this handle, so a stun on a baited enemy replaces the pending end of the
	// bait, which would otherwise cut the stun short.
	GameTimers::SetTimerOrNextTick(StateTimerHandle, this, &ABasicEnemy::ReturnToNormalState, Charge->StunTime);
	const FVector At = StunSpawnPoint ? StunSpawnPoint->GetComponentLocation() : GetActorLocation();
	// Kept so that Die can switch the effect off if the enemy is killed while stunned.
	StunEffectReference = AParticleManager::SpawnParticle(this, StunEffect, At, FRotator::ZeroRotator, this, NAME_None, true);
}

void ABasicEnemy::Bait(AActor* DamageCauser)
{
	const AThrowableBait* Lure = Cast<AThrowableBait>(DamageCauser);
	if (!Lure || EnemyState == EEnemyStateEnum::EnemyState_Stunned)
	{
		// Only a bait says how long the lure lasts; a stunned enemy is not lured.
		return;
	}
	SetState(EEnemyStateEnum::EnemyState_Baited);
	UWorld* World = GetWorld();
	if (World && World->OnGameplayEvent.IsBound() && DamageCauser)
	{
		World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("%s is lured by %s for %g s"), *GetName(), *DamageCauser->GetName(), Lure->BaitTime));
	}
	if (UBlackboardComponent* Blackboard = GetEnemyBlackboard())
	{
		// The lure has its own key, and the usual target stays in place, so the enemy has it again
		// once the state returns to normal.
		Blackboard->SetValueAsObject(CindermarrowConstants::BaitTargetKeyName(), DamageCauser);
	}
	GameTimers::SetTimerOrNextTick(StateTimerHandle, this, &ABasicEnemy::ReturnToNormalState, Lure->BaitTime);
}

// Both callers check HatMesh first; here it is used unchecked.
void ABasicEnemy::KnockHatOff(const FVector& Impulse, const FHitResult& Hit)
{
	HatMesh->SetAbsolute(false, false, false);
	HatMesh->SetCollisionProfileName(TEXT("Ragdoll"));
	// Simulating detaches the hat from the head, which is why RestoreBody has to attach it again.
	// The impulse comes last because it moves only a simulating body.
	HatMesh->SetSimulatePhysics(true);
	HatMesh->WakeAllRigidBodies();
	HatMesh->AddImpulseAtLocation(Impulse, Hit.Location, Hit.BoneName);
}

void ABasicEnemy::Die(const FHitResult& Hit, const FVector& Direction, const AActor* DamageCauser, const UClass* DamageType)
{
	// Set before the broadcasts, so that damage dealt by a listener cannot count the same death
	// twice.
	bDeathCounted = true;
	UWorld* World = GetWorld();
	if (ACindermarrowGameModeBase* GameMode = Cast<ACindermarrowGameModeBase>(World ? World->GetAuthGameMode() : nullptr))
	{
		// Raised before the broadcast, so listeners already read the new total.
		++GameMode->TotalEnemiesKilled;
		GameMode->RecordKill(this);
		GameMode->OnAddEnemyCount.Broadcast();
	}
	if (World && World->OnGameplayEvent.IsBound())
	{
		// TakeDamage lets only bullets, punches and explosions reach this point, so whatever is
		// neither of the first two is an explosion.
		const TCHAR* How = DamageType == UBulletDamageType::StaticClass() ? TEXT("bullet")
			: DamageType == UPunchDamageType::StaticClass()                ? TEXT("punch")
																		   : TEXT("explosion");
		World->OnGameplayEvent.Broadcast(DamageCauser ? FString::Printf(TEXT("%s is killed by %s (%s)"), *GetName(), *DamageCauser->GetName(), How)
													  : FString::Printf(TEXT("%s is killed (%s)"), *GetName(), How));
	}

	if (bMakeRagdollWhenDying)
	{
		AParticleManager::SpawnParticle(this, LastHitEffect, GetActorLocation(), GetActorRotation(), this, NAME_None, true);
		ActivateRagdoll(Hit, Direction);
		// The body lies where it fell, out of use, until its time is up.
		Disable();
		// Armed after Disable: the body is already without a controller, and this timer alone
		// finishes the removal.
		GameTimers::SetTimerOrNextTick(RagdollTimerHandle, this, &ABasicEnemy::OnEnemyDestroyed, TimeAfterBeingDestroyed);
	}
	else
	{
		OnEnemyDestroyed();
	}

	if (StunEffectReference)
	{
		StunEffectReference->Deactivate();
	}
}

void ABasicEnemy::ActivateRagdoll(FHitResult HitResult, FVector Impulse)
{
	// A dead body must not punch, hurt by the touch of its weapon or take headshots, so these
	// parts stop colliding. A kind without fists has null entries, which are skipped.
	for (UPrimitiveComponent* Part : { static_cast<UPrimitiveComponent*>(RPunch), static_cast<UPrimitiveComponent*>(LPunch),
			 static_cast<UPrimitiveComponent*>(WeaponMesh), static_cast<UPrimitiveComponent*>(HeadshotComponent) })
	{
		if (Part)
		{
			Part->SetCollisionProfileName(TEXT("NoCollision"));
		}
	}
	// Die passes a direction of length one at most, so RagdollImpulse sets the strength: (1, 0, 0)
	// with the default 50 pushes by (50, 0, 0).
	const FVector Push = Impulse * RagdollImpulse;
	if (HatMesh)
	{
		KnockHatOff(Push, HitResult);
	}
	if (UCapsuleComponent* Capsule = GetCapsuleComponent())
	{
		// The capsule would otherwise stay upright as an invisible obstacle and push against the
		// ragdoll inside it.
		Capsule->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		Capsule->SetCollisionResponseToAllChannels(ECR_Ignore);
	}
	if (USkeletalMeshComponent* Body = GetMesh())
	{
		Body->SetCollisionProfileName(TEXT("Ragdoll"));
		Body->SetAllBodiesSimulatePhysics(true);
		Body->SetSimulatePhysics(true);
		Body->WakeAllRigidBodies();
		Body->bBlendPhysics = true;
		// Applied once the bodies simulate, at the struck bone, so the limb that was hit takes the
		// push.
		Body->AddImpulseAtLocation(Push, HitResult.Location, HitResult.BoneName);
	}
	// With collision off for the whole actor, the profiles set above would have no effect and the
	// ragdoll would fall through the floor.
	SetActorEnableCollision(true);
}

void ABasicEnemy::OnEnemyDestroyed_Implementation()
{
	// The removal can be requested more than once in a life, by the ragdoll timer or a kind's own
	// end; later calls must not drop a second weapon.
	if (bDestroyedHandled)
	{
		return;
	}
	bDestroyedHandled = true;

	AParticleManager::SpawnParticle(this, DeathEffect, GetActorLocation(), GetActorRotation(), this, TEXT("VertSurfaceActor"), true);
	// A higher value means fewer drops: 0.5 drops about half the time, 0.8 about one time in five,
	// and 1 never, since no draw exceeds 1.
	if (FMath::FRand() > DropWeaponChance)
	{
		DropWeapon();
	}
	// Next tick, so that the damage call that got here finishes on an actor still in use.
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimerForNextTick(this, &ABasicEnemy::ReturnToPool);
	}
}

void ABasicEnemy::DropWeapon()
{
	const UClass* DropClass = GetDropActorClass().Get();
	// A weapon component without a mesh means nothing is carried, so nothing is dropped.
	if (!WeaponMesh || !WeaponMesh->GetStaticMesh() || !DropClass || !DropClass->IsChildOf(APickupableObject::StaticClass()) || !APoolManager::Instance)
	{
		return;
	}
	APickupableObject* Pickup = Cast<APickupableObject>(APoolManager::Instance->GetActorFromPool(GetDropActorClass(), FSpawnerRef()));
	if (!Pickup)
	{
		return;
	}
	Pickup->SetActorTransform(WeaponMesh->GetComponentTransform(), false, nullptr, ETeleportType::None);
	// Hides the carried weapon now that the pickup has taken its place; RestoreBody shows it again
	// for the next life.
	WeaponMesh->SetVisibility(false, true);
	UWorld* World = GetWorld();
	if (World && World->OnGameplayEvent.IsBound())
	{
		World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("%s drops its weapon as %s"), *GetName(), *Pickup->GetName()));
	}
}

void ABasicEnemy::RestoreBody()
{
	// The defaults belong to the actual class, so values edited in a content subclass are the ones
	// restored.
	const ABasicEnemy* Defaults = GetClass()->GetDefaultObject<ABasicEnemy>();
	if (!Defaults || Defaults == this)
	{
		return;
	}
	// Collision comes back from the constructed profiles; a ragdoll turned the capsule off and the parts to none.
	if (UCapsuleComponent* Capsule = GetCapsuleComponent())
	{
		if (const UCapsuleComponent* DefaultCapsule = Defaults->GetCapsuleComponent())
		{
			// Applying a profile sets both the enabled state and the channel responses, so this
			// one call undoes both capsule changes made by ActivateRagdoll.
			Capsule->SetCollisionProfileName(DefaultCapsule->GetCollisionProfileName());
		}
	}
	USkeletalMeshComponent* Body = GetMesh();
	if (const USkeletalMeshComponent* DefaultBody = Defaults->GetMesh(); Body && DefaultBody)
	{
		// Simulation has to stop before the mesh is attached and placed, or physics would go on
		// moving it.
		Body->SetAllBodiesSimulatePhysics(false);
		Body->SetSimulatePhysics(false);
		Body->bBlendPhysics = false;
		if (Body->GetAttachParent() != GetCapsuleComponent())
		{
			Body->AttachToComponent(GetCapsuleComponent(), FAttachmentTransformRules::KeepRelativeTransform);
		}
		// Attaching kept whatever relative transform the ragdoll left, so the default one is
		// written afterwards.
		Body->SetRelativeTransform(DefaultBody->GetRelativeTransform());
		Body->ResetBoneTransforms();
		Body->SetCollisionProfileName(DefaultBody->GetCollisionProfileName());
	}
	const auto RestoreProfile = [](UPrimitiveComponent* Part, const UPrimitiveComponent* DefaultPart)
	{
		if (Part && DefaultPart)
		{
			Part->SetCollisionProfileName(DefaultPart->GetCollisionProfileName());
		}
	};
	RestoreProfile(RPunch, Defaults->RPunch);
	RestoreProfile(LPunch, Defaults->LPunch);
	RestoreProfile(HeadshotComponent, Defaults->HeadshotComponent);
	RestoreProfile(WeaponMesh, Defaults->WeaponMesh);
	if (WeaponMesh)
	{
		WeaponMesh->SetVisibility(true, true);
	}

	// The hat goes back on the head, worn or not as the outfit chose.
	if (HatMesh && Body)
	{
		HatMesh->SetSimulatePhysics(false);
		if (HatMesh->GetAttachParent() != Body || HatMesh->GetAttachSocketName() != HatSocketName)
		{
			HatMesh->AttachToComponent(Body, FAttachmentTransformRules::SnapToTargetNotIncludingScale, HatSocketName);
		}
		if (const UStaticMeshComponent* DefaultHat = Defaults->HatMesh)
		{
			// Snapping puts the hat exactly on its socket; the offset set in the class defaults is
			// then applied on top.
			HatMesh->SetRelativeTransform(DefaultHat->GetRelativeTransform());
			HatMesh->SetCollisionProfileName(DefaultHat->GetCollisionProfileName());
		}
		// Follows the profile, which would otherwise switch collision back on for a hat that is
		// not worn.
		HatMesh->SetCollisionEnabled(HatMesh->bHiddenInGame ? ECollisionEnabled::NoCollision : ECollisionEnabled::QueryAndPhysics);
	}
	NumHatHits = 0;
}

// Attacks

void ABasicEnemy::AttackPlayer()
{
	// A kind that removes its fists, such as the bandit, has no melee hit.
	if (!RPunch)
	{
		return;
	}
	TArray<AActor*> Players;
	RPunch->GetOverlappingActors(Players, AMotionControllerPawn::StaticClass());
	TArray<AActor*> Altars;
	RPunch->GetOverlappingActors(Altars, AFinalDefenseAltar::StaticClass());
	if (Players.Num() == 0 && Altars.Num() == 0)
	{
		return;
	}
	// The punch lands on the current target, whatever was within reach.
	UGameplayStatics::ApplyDamage(DamageReference, PunchDamageAmount, nullptr, this, UEnemyPunchDamageType::StaticClass());
}

void ABasicEnemy::DoAttackAnim()
{
	bAttacks = true;
}

void ABasicEnemy::OnWeaponBeginOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	if (Cast<AMotionControllerPawn>(OtherActor))
	{
		UGameplayStatics::ApplyDamage(DamageReference, WeaponTouchDamage, nullptr, this, UEnemyPunchDamageType::StaticClass());
	}
}

// Helpers

UBlackboardComponent* ABasicEnemy::GetEnemyBlackboard() const
{
	// Null out of use or without a blackboard; callers then skip their write.
	return EnemyAIController ? EnemyAIController->GetBlackboardComponent() : nullptr;
}

void ABasicEnemy::SetAllMaterials(UPrimitiveComponent* Component, UMaterialInterface* Material)
{
	// Component must not be null. A null Material is allowed and removes the override on each
	// slot.
	for (int32 Slot = 0; Slot < Component->GetNumMaterials(); ++Slot)
	{
		Component->SetMaterial(Slot, Material);
	}
}

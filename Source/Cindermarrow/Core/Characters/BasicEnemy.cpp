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
#include "Core/Damage/HealthComponent.h"
#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/TargetPoint.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "Particles/ParticleSystemComponent.h"
#include "TimerManager.h"

namespace
{
	/** Seconds between two distance checks. */
	constexpr float ZKillCheckInterval = 2.f;
	/** Chance that an enemy with a hat socket wears its hat. */
	constexpr float HatChance = 0.7f;
}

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

	HeadshotComponent = CreateDefaultSubobject<USphereComponent>(TEXT("Headshot"));
	HeadshotComponent->SetupAttachment(Body, TEXT("head"));
	HeadshotComponent->SetCollisionProfileName(TEXT("Enemy"));

	RPunch = CreateDefaultSubobject<USphereComponent>(TEXT("RPunch"));
	RPunch->SetupAttachment(Body, TEXT("SOCKET_punch_right"));
	RPunch->SetCollisionProfileName(TEXT("EnemyPunch"));

	LPunch = CreateDefaultSubobject<USphereComponent>(TEXT("LPunch"));
	LPunch->SetupAttachment(Body, TEXT("SOCKET_punch_left"));
	LPunch->SetCollisionProfileName(TEXT("EnemyPunch"));

	PSTrail = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("Particle Tail"));
	PSTrail->SetupAttachment(GetRootComponent());
	PSTrail->bAutoActivate = false;
	PSTrail->bAbsoluteScale = true;

	StunSpawnPoint = CreateDefaultSubobject<USceneComponent>(TEXT("StunSpawnPoint"));
	StunSpawnPoint->SetupAttachment(Body);

	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));

	PrimaryActorTick.bCanEverTick = false;
	Tags.Add(TEXT("Enemy"));
	AutoPossessAI = EAutoPossessAI::Disabled;

	if (UCapsuleComponent* Capsule = GetCapsuleComponent())
	{
		Capsule->SetCollisionProfileName(TEXT("Enemy"));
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
	bDestroyedHandled = false;

	// A new controller for this life, running the enemy's tree.
	SpawnDefaultController();
	EnemyAIController = Cast<AEnemyAIController>(GetController());
	if (EnemyAIController)
	{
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

	SetNormalState();

	if (MinRandomWarcryFrequency * MaxRandomWarcryFrequency >= 0.f)
	{
		ArmWarcry();
	}
}

void ABasicEnemy::Disable()
{
	if (UCharacterMovementComponent* Movement = GetCharacterMovement())
	{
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
	PlayerReference = Cast<AMotionControllerPawn>(Ref);
	TrackingReference = PlayerReference ? PlayerReference->TrackingPoint : Ref;
	DamageReference = Ref;
	if (UBlackboardComponent* Blackboard = GetEnemyBlackboard())
	{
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
	if (Direction.SizeSquared() > 1e-8f)
	{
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

void ABasicEnemy::DeactivateTrail(float Time)
{
	if (Time <= 0.f)
	{
		if (PSTrail)
		{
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
	const float Rate = FMath::FRand() * (MaxRandomWarcryFrequency - MinRandomWarcryFrequency) + MinRandomWarcryFrequency;
	// A rate of 0 or less arms nothing: the chain ends until the next Enable.
	World->GetTimerManager().SetTimer(WarcryTimerHandle, this, &ABasicEnemy::PlayWarcrySound, Rate, false);
}

// State

void ABasicEnemy::ReturnToNormalState()
{
	SetNormalState();
	if (bStartTrailEnable)
	{
		ActivateTrail();
	}
}

void ABasicEnemy::SetNormalState()
{
	EnemyState = EEnemyStateEnum::EnemyState_Normal;
	if (UBlackboardComponent* Blackboard = GetEnemyBlackboard())
	{
		Blackboard->SetValueAsEnum(CindermarrowConstants::EnemyStateKeyName(), static_cast<uint8>(EEnemyStateEnum::EnemyState_Normal));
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
	HitActor(OverlappedComp, OtherActor, OtherComp, -SweepResult.ImpactNormal, SweepResult);
}

// Drops

TSubclassOf<APickupableObject> ABasicEnemy::GetDropActorClass() const
{
	return nullptr;
}

// Overrides

void ABasicEnemy::BeginPlay()
{
	Super::BeginPlay();
	if (UCapsuleComponent* Capsule = GetCapsuleComponent())
	{
		Capsule->OnComponentHit.AddDynamic(this, &ABasicEnemy::OnHit);
		Capsule->OnComponentBeginOverlap.AddDynamic(this, &ABasicEnemy::OnOverlap);
	}
}

void ABasicEnemy::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	RandomizeOutfit();
}

void ABasicEnemy::OnFellBelowKillZ()
{
	ReturnToPool();
}

// Distance check and return

void ABasicEnemy::CheckZKill()
{
	if (!TrackingReference)
	{
		return;
	}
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

// Helpers

UBlackboardComponent* ABasicEnemy::GetEnemyBlackboard() const
{
	return EnemyAIController ? EnemyAIController->GetBlackboardComponent() : nullptr;
}

void ABasicEnemy::SetAllMaterials(UPrimitiveComponent* Component, UMaterialInterface* Material)
{
	for (int32 Slot = 0; Slot < Component->GetNumMaterials(); ++Slot)
	{
		Component->SetMaterial(Slot, Material);
	}
}

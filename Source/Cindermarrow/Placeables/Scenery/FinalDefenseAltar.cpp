#include "Placeables/Scenery/FinalDefenseAltar.h"

#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Damage/BulletDamageType.h"
#include "Core/Damage/EnemyPunchDamageType.h"
#include "Core/Damage/ExplosionDamageType.h"
#include "Core/Damage/HealthComponent.h"
#include "Engine/World.h"
#include "Materials/MaterialInstanceDynamic.h"

namespace
{
	const FName LifePercentParameter(TEXT("LifePercent"));
	/** Share of life per second the sphere's size eases by. */
	constexpr float DisplayedLifeSpeed = 0.1f;
	/** The sphere's X and Y scale with no life left, and what full life adds. */
	constexpr float SphereEmptyWidth = 12.f;
	constexpr float SphereLifeWidth = 8.f;
	constexpr float SphereHeight = 8.f;
	/** Explosions hurt the altar at this share of their strength. */
	constexpr float ExplosionShare = 0.5f;
}

AFinalDefenseAltar::AFinalDefenseAltar()
{
	PrimaryActorTick.bCanEverTick = true;

	USceneComponent* Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root;

	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));

	Altar = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Altar"));
	Altar->SetupAttachment(Root);

	HealthSphere = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("HealthSphere"));
	HealthSphere->SetupAttachment(Root);
	HealthSphere->SetGenerateOverlapEvents(true);
	HealthSphere->SetCollisionProfileName(TEXT("OverlapAll"));
}

void AFinalDefenseAltar::BeginPlay()
{
	Super::BeginPlay();
	if (HealthSphere)
	{
		HealthSphereMaterial = HealthSphere->CreateAndSetMaterialInstanceDynamic(0);
	}
}

void AFinalDefenseAltar::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	DisplayedLifePercent = FMath::FInterpConstantTo(DisplayedLifePercent, LifePercent, DeltaTime, DisplayedLifeSpeed);
	if (HealthSphere)
	{
		const float Width = SphereEmptyWidth + SphereLifeWidth * DisplayedLifePercent;
		HealthSphere->SetRelativeScale3D(FVector(Width, Width, SphereHeight));
	}
}

float AFinalDefenseAltar::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	float Damage = Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	if (Damage <= 0.f)
	{
		return Damage;
	}
	// The exact classes: the player's punches, stuns and bait do not hurt the altar.
	const UClass* DamageType = DamageEvent.DamageTypeClass.Get();
	const bool bExplosion = DamageType == UExplosionDamageType::StaticClass();
	if (!bExplosion && DamageType != UBulletDamageType::StaticClass() && DamageType != UEnemyPunchDamageType::StaticClass())
	{
		return Damage;
	}
	if (bExplosion)
	{
		Damage *= ExplosionShare;
	}
	if (!HealthComponent)
	{
		return Damage;
	}
	const bool bWasStanding = HealthComponent->Health > 0.f;
	HealthComponent->TakeDamage(Damage);
	UWorld* World = GetWorld();
	if (World && World->OnGameplayEvent.IsBound())
	{
		World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("%s takes %g%s%s, life %g/%g"), *GetName(), Damage, DamageCauser ? TEXT(" from ") : TEXT(""),
			DamageCauser ? *DamageCauser->GetName() : TEXT(""), HealthComponent->Health, HealthComponent->MaxHealth));
		if (bWasStanding && HealthComponent->Health <= 0.f)
		{
			World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("%s is destroyed"), *GetName()));
		}
	}

	// An altar without health to lose shows none left, rather than a share that is not a number.
	const float MaxHealth = HealthComponent->MaxHealth;
	LifePercent = MaxHealth > 0.f ? HealthComponent->Health / MaxHealth : 0.f;
	if (HealthSphereMaterial)
	{
		HealthSphereMaterial->SetScalarParameterValue(LifePercentParameter, LifePercent);
	}
	return Damage;
}

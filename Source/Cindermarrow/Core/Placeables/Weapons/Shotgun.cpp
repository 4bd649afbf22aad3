#include "Core/Placeables/Weapons/Shotgun.h"

#include "Components/StaticMeshComponent.h"

namespace
{
	const FName NoCollisionProfile(TEXT("NoCollision"));
	/** Both hammers' pose just after a trigger pull. */
	const FRotator HammerCockedRotation(-50.f, 0.f, 0.f);
	constexpr float HammerReturnSpeed = 10.f;
}

AShotgun::AShotgun()
{
	HammerR = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("HammerR"));
	HammerR->SetCollisionProfileName(NoCollisionProfile);
	HammerR->SetupAttachment(MeshComponent, FName(TEXT("hammer_r")));

	HammerL = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("HammerL"));
	HammerL->SetCollisionProfileName(NoCollisionProfile);
	HammerL->SetupAttachment(MeshComponent, FName(TEXT("hammer_l")));
}

void AShotgun::OnShoot()
{
	Super::OnShoot();
	for (UStaticMeshComponent* Part : { HammerL, HammerR })
	{
		if (Part)
		{
			Part->SetRelativeRotation(HammerCockedRotation);
		}
	}
}

void AShotgun::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	for (UStaticMeshComponent* Part : { HammerR, HammerL })
	{
		if (Part)
		{
			Part->SetRelativeRotation(FMath::RInterpTo(Part->RelativeRotation, FRotator::ZeroRotator, DeltaSeconds, HammerReturnSpeed));
		}
	}
}

float AShotgun::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* /*EventInstigator*/, AActor* /*DamageCauser*/)
{
	DropFromHandOnBulletHit(DamageEvent);
	return DamageAmount;
}

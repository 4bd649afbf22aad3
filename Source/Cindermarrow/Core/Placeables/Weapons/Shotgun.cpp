/*
 * Each trigger pull sets both hammers to the cocked pose at once and Tick eases them back to zero,
 * so their current rotation is the only animation state kept here.
 */
#include "Core/Placeables/Weapons/Shotgun.h"

#include "Components/StaticMeshComponent.h"

namespace
{
	/** Both hammers' pose just after a trigger pull. */
	const FRotator HammerCockedRotation(-50.f, 0.f, 0.f);
	constexpr float HammerReturnSpeed = 10.f;
}

AShotgun::AShotgun()
{
	HammerR = CreatePart(TEXT("HammerR"), MeshComponent, FName(TEXT("hammer_r")));
	HammerL = CreatePart(TEXT("HammerL"), MeshComponent, FName(TEXT("hammer_l")));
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
			// A tick closes DeltaSeconds times the speed of the angle left, at most all of it: at
			// 0.02 s a fifth, so -50 goes to -40, then -32.
			Part->SetRelativeRotation(FMath::RInterpTo(Part->RelativeRotation, FRotator::ZeroRotator, DeltaSeconds, HammerReturnSpeed));
		}
	}
}

float AShotgun::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* /*EventInstigator*/, AActor* /*DamageCauser*/)
{
	DropFromHandOnBulletHit(DamageEvent);
	return DamageAmount;
}

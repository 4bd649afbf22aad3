/*
 * Turns overlaps into club hits. The base impact runs first; then an enemy struck while the guitar
 * is held, or a bullet, costs one point of Durability, and the closing check returns a worn-out
 * guitar to its pool. Damage and knock-back come from the same momentum, so a faster swing raises
 * both.
 */
#include "Core/Placeables/Weapons/Guitar.h"

#include "Components/StaticMeshComponent.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Characters/BasicEnemy.h"
#include "Core/Characters/UserMotionController.h"
#include "Core/Damage/PunchDamageType.h"
#include "Core/Placeables/Weapons/Bullets/Bullet.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/HitResult.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Kismet/GameplayStatics.h"

namespace
{
	/** The turn of every audio actor the guitar places. */
	const FRotator SoundRotation(0.f, 1.f, 0.f);
}

AGuitar::AGuitar()
{
	Damage = 3.f;
	DamageType = UPunchDamageType::StaticClass();
	Durability = 10;
}

void AGuitar::OnOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	Super::OnOverlap(OverlappedComp, OtherActor, OtherComp, OtherBodyIndex, bFromSweep, SweepResult);
	if (!OtherActor || OtherActor == this)
	{
		return;
	}
	ABasicEnemy* Enemy = Cast<ABasicEnemy>(OtherActor);
	if (Enemy && UserMotionController)
	{
		HitEnemy(Enemy, UserMotionController, SweepResult);
	}
	if (OtherActor->IsA<ABullet>())
	{
		--Durability;
		PlaySoundAtGuitar(HitBulletSound);
	}
	// Starting from 10, the tenth hit brings this to 0, and the guitar breaks within that same
	// overlap.
	if (Durability > 0)
	{
		return;
	}
	PlaySoundAtGuitar(DestroyedSound);
	APoolManager::ReturnToPool(this);
}

void AGuitar::HitEnemy(ABasicEnemy* Enemy, AUserMotionController* Hand, const FHitResult& SweepResult)
{
	FVector Direction = Enemy->GetActorLocation() - Hand->GetActorLocation();
	// When enemy and hand practically coincide there is no direction to normalise, and the
	// near-zero vector is passed on as it is.
	if (Direction.SizeSquared() > 1.e-8f)
	{
		Direction.Normalize();
	}
	const float Mass = MeshComponent ? MeshComponent->GetMass() : 0.f;
	// A mass of 2 at 300 units a second gives 600: with Damage 3 that is 1800 base damage, and
	// with KnockBackFactor 1 it adds 600 to the enemy's velocity.
	const FVector Momentum = Mass * GetVelocity();
	UGameplayStatics::ApplyPointDamage(Enemy, Momentum.Size() * Damage, Direction, SweepResult, nullptr, this, DamageType);
	if (UCharacterMovementComponent* Movement = Enemy->GetCharacterMovement())
	{
		Movement->Velocity += KnockBackFactor * Momentum;
	}
	--Durability;
	PlaySoundAtGuitar(HitEnemySound);
	Hand->PlayHapticEffect(HapticFeedbackEffect);
}

void AGuitar::PlaySoundAtGuitar(USoundBase* Sound) const
{
	const USceneComponent* Root = GetRootComponent();
	AAudioManager::PlaySoundAtLocation(Sound, Root ? Root->GetComponentLocation() : FVector::ZeroVector, SoundRotation);
}

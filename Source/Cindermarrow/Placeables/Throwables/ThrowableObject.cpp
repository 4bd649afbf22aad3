/*
 * Carries a throwable from pickup to blast: OnPickedUp arms it, HitActor lets a hard enough impact
 * call Explode, and Enable resets both flags for the next life out of the pool. The explosion
 * steps are separate helpers, so a subclass can override Explode and combine them differently.
 */
#include "Placeables/Throwables/ThrowableObject.h"

#include "Components/StaticMeshComponent.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Damage/ExplosionDamageType.h"
#include "Core/GameFramework/ParticleManager.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"

namespace
{
	/** The turn explosion and bite sounds are played with. */
	const FRotator SoundRotation(0.f, 1.f, 0.f);
}

AThrowableObject::AThrowableObject()
{
	DamageType = UExplosionDamageType::StaticClass();
}

void AThrowableObject::HitActor(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit)
{
	if (!bArmed)
	{
		return;
	}
	// The bound is inclusive: at the default 1000, an impulse of 1000 explodes, while 999 only
	// goes on to the pickup's impact handling.
	if (NormalImpulse.Size() >= MinImpulseToExplode)
	{
		Explode();
	}
	Super::HitActor(HitComponent, OtherActor, OtherComponent, NormalImpulse, Hit);
}

void AThrowableObject::Explode()
{
	if (!BeginExplosion())
	{
		return;
	}
	SpawnExplosionParticle();
	PlayPooledSound(HitSound, GetExplosionOrigin());
	// Without full damage the blast weakens linearly with distance: 20 at the origin is 10 halfway
	// to ExplosionRadius. Whatever blocks the visibility channel shields what is behind it.
	ApplyExplosionDamage(ThrowableDamage, ThrowableDamageType, false, ECC_Visibility);
	ReturnToPool();
}

void AThrowableObject::OnPickedUp(AUserMotionController* Hand)
{
	Super::OnPickedUp(Hand);
	bArmed = true;
}

void AThrowableObject::Enable()
{
	Super::Enable();
	bArmed = false;
	bExploded = false;
}

bool AThrowableObject::BeginExplosion()
{
	if (bExploded)
	{
		return false;
	}
	// Set before the broadcast and the damage, so that an Explode call triggered by either is
	// refused.
	bExploded = true;
	UWorld* World = GetWorld();
	if (World && World->OnGameplayEvent.IsBound())
	{
		World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("%s explodes"), *GetName()));
	}
	return true;
}

FVector AThrowableObject::GetExplosionOrigin() const
{
	return MeshComponent ? MeshComponent->GetComponentLocation() : GetActorLocation();
}

void AThrowableObject::SpawnExplosionParticle()
{
	if (ParticleExplosion)
	{
		AParticleManager::SpawnParticle(this, ParticleExplosion, GetActorLocation(), FRotator::ZeroRotator, nullptr, NAME_None, true);
	}
}

void AThrowableObject::PlayPooledSound(USoundBase* Sound, const FVector& Location)
{
	AAudioManager::PlaySoundAtLocation(Sound, Location, SoundRotation);
}

void AThrowableObject::ApplyExplosionDamage(float BaseDamage, TSubclassOf<UDamageType> Type, bool bFullDamage, ECollisionChannel PreventionChannel)
{
	UGameplayStatics::ApplyRadialDamage(this, BaseDamage, GetExplosionOrigin(), ExplosionRadius, Type, TArray<AActor*>(), this, nullptr, bFullDamage, PreventionChannel);
}

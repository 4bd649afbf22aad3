/*
 * Keeps an actor's hit points and answers each hit with feedback. BeginPlay fills Health, then
 * TakeDamage subtracts and takes either the surviving path or the killing one. Effects go through
 * AParticleManager, while the death sound comes from a pooled audio actor separate from the owner.
 */
#include "Core/Damage/HealthComponent.h"

#include "Components/AudioComponent.h"
#include "Components/SceneComponent.h"
#include "Core/Audio/AudioActor.h"
#include "Core/Audio/AudioManager.h"
#include "Core/GameFramework/ParticleManager.h"
#include "Core/Pool/PoolManager.h"
#include "GameFramework/Actor.h"

namespace
{
	/** The death sound's emitter faces this way, whatever the owner's rotation. */
	const FRotator DeathSoundRotation(0.f, 1.f, 0.f);
}

UHealthComponent::UHealthComponent()
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UHealthComponent::BeginPlay()
{
	Super::BeginPlay();
	Health = MaxHealth;
}

void UHealthComponent::TakeDamage(float Amount)
{
	Health -= Amount;
	AActor* Owner = GetOwner();
	// Exactly 0 counts as a kill: at 30 health a hit of 30 takes the path below, a hit of 29
	// leaves 1 and returns here.
	if (Health > 0.f)
	{
		if (!Owner)
		{
			return;
		}
		SpawnParticleAtOwner(Owner, DamagedParticle);
		AAudioManager::PlaySound(DamagedSoundEffect, Owner->GetRootComponent());
		return;
	}

	// Clamped before the broadcast, so listeners read 0 and not a negative remainder.
	Health = 0.f;
	if (!Owner)
	{
		return;
	}
	SpawnParticleAtOwner(Owner, DeadParticle);
	PlayDeathSound(Owner);
	// Comes last because a listener may destroy the owner, whose root the feedback above still
	// reads.
	OnActorDeath.Broadcast();
}

void UHealthComponent::SpawnParticleAtOwner(AActor* Owner, UParticleSystem* Particle) const
{
	const USceneComponent* Root = Owner->GetRootComponent();
	const FVector Location = Root ? Root->GetComponentLocation() : FVector::ZeroVector;
	const FRotator Rotation = Root ? Root->GetComponentRotation() : FRotator::ZeroRotator;
	AParticleManager::SpawnParticle(this, Particle, Location, Rotation, nullptr, NAME_None, true);
}

void UHealthComponent::PlayDeathSound(AActor* Owner) const
{
	if (!DeadSoundEffect || !APoolManager::Instance)
	{
		return;
	}
	AAudioActor* AudioActor = APoolManager::Instance->GetAudioActorFromPoolImpl(DeadSoundEffect);
	if (!AudioActor)
	{
		return;
	}
	// Without a root the owner has no place; the emitter then sounds at the world origin.
	const USceneComponent* Root = Owner->GetRootComponent();
	const FVector Location = Root ? Root->GetComponentLocation() : FVector::ZeroVector;
	AudioActor->SetActorLocationAndRotation(Location, DeathSoundRotation);
	if (AudioActor->AudioComponent)
	{
		AudioActor->AudioComponent->Play(0.f);
	}
}

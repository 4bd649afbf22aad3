/*
 * Sets up a decal actor and, on Play, resolves its key through the particle manager and spawns the
 * result at the root's transform.
 */
#include "Core/GameFramework/ImpactEffect.h"

#include "Components/DecalComponent.h"
#include "Core/GameFramework/ParticleManager.h"
#include "Particles/ParticleSystem.h"

AImpactEffect::AImpactEffect()
{
	PrimaryActorTick.bCanEverTick = false;
	ElementDecal = CreateDefaultSubobject<UDecalComponent>(TEXT("Element Decal"));
	RootComponent = ElementDecal;
	ParticleCmp = CreateDefaultSubobject<UParticleSystem>(TEXT("Particle Decal"));
}

void AImpactEffect::Play()
{
	const USceneComponent* Root = GetRootComponent();
	const FVector Location = Root ? Root->GetComponentLocation() : FVector::ZeroVector;
	const FRotator Rotation = Root ? Root->GetComponentRotation() : FRotator::ZeroRotator;
	// An unknown key gives a null template, which SpawnParticle accepts by spawning nothing.
	AParticleManager::SpawnParticle(this, AParticleManager::GetParticleFromManager(ParticleKey), Location, Rotation, nullptr, NAME_None, true);
}

/*
 * Switches its owner's visibility, collision and ticking together and spawns the effect that
 * belongs to the switch. BeginPlay sets the start state through the same two methods that level
 * scripting calls, so the matching effect is also requested at the start of play.
 */
#include "Placeables/Scenery/ScriptingActorEnablerComponent.h"

#include "Core/GameFramework/ParticleManager.h"
#include "GameFramework/Actor.h"
#include "Particles/ParticleSystem.h"

UScriptingActorEnablerComponent::UScriptingActorEnablerComponent()
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UScriptingActorEnablerComponent::BeginPlay()
{
	Super::BeginPlay();
	if (bDisabledByDefault)
	{
		DisableOwnerActor();
	}
	else
	{
		EnableOwnerActor();
	}
}

void UScriptingActorEnablerComponent::EnableOwnerActor()
{
	if (AActor* Owner = GetOwner())
	{
		Owner->SetActorHiddenInGame(false);
		// The owner ticks again only if its class can tick at all.
		Owner->SetActorTickEnabled(Owner->GetClass()->GetDefaultObject<AActor>()->PrimaryActorTick.bCanEverTick);
		Owner->SetActorEnableCollision(true);
	}
	SpawnEffect(EnableEffect);
}

void UScriptingActorEnablerComponent::DisableOwnerActor()
{
	if (AActor* Owner = GetOwner())
	{
		Owner->SetActorHiddenInGame(true);
		// Hiding only stops the drawing; collision and tick are switched off separately, or an
		// unseen owner would still block and update.
		Owner->SetActorEnableCollision(false);
		Owner->SetActorTickEnabled(false);
	}
	SpawnEffect(DisableEffect);
}

void UScriptingActorEnablerComponent::DisableOwnerActorWithParticle()
{
	DisableOwnerActor();
	SpawnEffect(DisableEffect);
}

void UScriptingActorEnablerComponent::SpawnEffect(UParticleSystem* Effect)
{
	AParticleManager::SpawnParticle(this, Effect, GetComponentLocation(), FRotator::ZeroRotator, nullptr, NAME_None, true);
}

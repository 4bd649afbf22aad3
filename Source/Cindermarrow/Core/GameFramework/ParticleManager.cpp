/*
 * Spawns particle components and looks templates up by key in the table of the manager registered
 * in Instance. The keyed calls resolve their template first and then share SpawnParticle, which is
 * static and works without a manager. Registration lasts from BeginPlay to EndPlay, so key lookups
 * outside that span give null.
 */
#include "Core/GameFramework/ParticleManager.h"

#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "UObject/UObjectGlobals.h"

AParticleManager* AParticleManager::Instance = nullptr;

AParticleManager::AParticleManager()
{
	PrimaryActorTick.bCanEverTick = false;
}

void AParticleManager::BeginPlay()
{
	if (IsValid(this) && !IsTemplate() && !IsDefaultSubobject())
	{
		// With several managers the last to begin play wins.
		Instance = this;
	}
	Super::BeginPlay();
}

void AParticleManager::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// If a second manager has registered since, the first one's end must not clear that newer
	// registration.
	if (Instance == this)
	{
		Instance = nullptr;
	}
	Super::EndPlay(EndPlayReason);
}

UParticleSystemComponent* AParticleManager::SpawnParticle(const UObject* WorldContextObject, UParticleSystem* Template, const FVector& Location, const FRotator& Rotation, AActor* Actor, FName ParameterName, bool bAutoDestroy)
{
	UWorld* World = GEngine ? GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::ReturnNull)
	                        : (WorldContextObject ? WorldContextObject->GetWorld() : nullptr);
	if (!World || !Template)
	{
		return nullptr;
	}

	UParticleSystemComponent* Component = NewObject<UParticleSystemComponent>(World);
	Component->bAutoDestroy = bAutoDestroy;
	Component->bAllowAnyoneToDestroyMe = true;
	Component->SecondsBeforeInactive = 0.f;
	// Registration must not start the effect by itself; the explicit Activate below does, once
	// everything is set.
	Component->bAutoActivate = false;
	Component->SetTemplate(Template);
	Component->bOverrideLODMethod = false;

	// The component has no parent, and absolute transforms make the relative setters below take
	// world values.
	Component->SetAbsolute(true, true, true);
	Component->SetRelativeLocation(Location);
	Component->SetRelativeRotation(Rotation);
	Component->SetRelativeScale3D(FVector(1.f, 1.f, 1.f));

	if (Actor && ParameterName != NAME_None)
	{
		// Set before activation so that the emitters find the actor from their first update.
		Component->SetActorParameter(ParameterName, Actor);
	}

	Component->RegisterComponentWithWorld(World);
	Component->Activate(true);
	return Component;
}

// Content operations

void AParticleManager::Activate(UParticleSystemComponent* PSComponent)
{
	if (PSComponent)
	{
		PSComponent->Activate(true);
	}
}

void AParticleManager::Deactivate(UParticleSystemComponent* PSComponent)
{
	if (PSComponent)
	{
		PSComponent->Deactivate();
	}
}

UParticleSystem* AParticleManager::GetParticleFromManager(FString Key)
{
	// FindRef returns a null pointer for a missing key, and callers pass that on to SpawnParticle.
	return Instance ? Instance->ParticleTable.FindRef(Key) : nullptr;
}

void AParticleManager::InitParticleComponent(UParticleSystemComponent* PSComponent)
{
	if (PSComponent)
	{
		PSComponent->bAutoActivate = false;
		PSComponent->bAbsoluteScale = true;
	}
}

UParticleSystemComponent* AParticleManager::PlayParticle(const UObject* WorldContextObject, FString Key, FVector Location, FRotator Rotation, bool bAutoDestroy)
{
	return SpawnParticle(WorldContextObject, GetParticleFromManager(Key), Location, Rotation, nullptr, NAME_None, bAutoDestroy);
}

UParticleSystemComponent* AParticleManager::PlayParticleWithParameter(const UObject* WorldContextObject, FString Key, FVector Location, FRotator Rotation, AActor* Actor, FName ActorParameterName, bool bAutoDestroy)
{
	return SpawnParticle(WorldContextObject, GetParticleFromManager(Key), Location, Rotation, Actor, ActorParameterName, bAutoDestroy);
}

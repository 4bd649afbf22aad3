/*
 * Tracks one child actor per component: registering creates it, a class change replaces it, and
 * destroying the component destroys it. Creation runs in a fixed order: old child gone, spawn
 * deferred with the parent link set, construction finished, root attached.
 */
#include "Components/ChildActorComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

UChildActorComponent::UChildActorComponent()
{
}

void UChildActorComponent::SetChildActorClass(TSubclassOf<AActor> InClass)
{
	ChildActorClass = InClass;
	if (IsRegistered())
	{
		CreateChildActor();
	}
}

void UChildActorComponent::CreateChildActor()
{
	DestroyChildActor();
	UWorld* World = GetWorld();
	UClass* Class = ChildActorClass.Get();
	if (!World || !Class || IsTemplate())
	{
		return;
	}
	FActorSpawnParameters Parameters;
	Parameters.Owner = GetOwner();
	// Deferred so that ChildActor is already set when FinishSpawning completes the child's
	// construction.
	Parameters.bDeferConstruction = true;
	UChildActorComponent* Self = this;
	Parameters.CustomPreSpawnInitalization = [Self](AActor* Spawned) { Spawned->SetParentComponent(Self); };
	const FTransform Transform = GetComponentTransform();
	AActor* Spawned = World->SpawnActor(Class, &Transform, Parameters);
	if (!Spawned)
	{
		return;
	}
	ChildActor = Spawned;
	Spawned->FinishSpawning(Transform);
	if (USceneComponent* ChildRoot = Spawned->GetRootComponent())
	{
		// Location and rotation snap to this component; the child keeps its own world scale.
		ChildRoot->AttachToComponent(this, FAttachmentTransformRules(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false));
	}
}

void UChildActorComponent::DestroyChildActor()
{
	AActor* Old = ChildActor;
	// Cleared first so code run by Destroy finds no child here.
	ChildActor = nullptr;
	if (IsValid(Old) && !Old->IsPendingKillPending())
	{
		Old->Destroy();
	}
}

void UChildActorComponent::OnRegister()
{
	Super::OnRegister();
	if (!ChildActor)
	{
		CreateChildActor();
	}
}

void UChildActorComponent::BeginPlay()
{
	Super::BeginPlay();
	// A child that has already begun play is skipped, so it is not started twice.
	if (IsValid(ChildActor) && !ChildActor->HasActorBegunPlay())
	{
		ChildActor->DispatchBeginPlay();
	}
}

void UChildActorComponent::DestroyComponent(bool bPromoteChildren)
{
	DestroyChildActor();
	Super::DestroyComponent(bPromoteChildren);
}

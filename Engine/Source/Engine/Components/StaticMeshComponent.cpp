/*
 * Places a static mesh in the world and answers socket, collision and material queries by reading
 * the mesh asset each time, with a fallback when none is set. Because nothing from the asset is
 * copied into the component, SetStaticMesh only swaps the pointer and then refreshes what was
 * derived from the old mesh: the physics state and the children attached to sockets.
 */
#include "Components/StaticMeshComponent.h"

#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogStaticMeshComponent, Log, All);

UStaticMeshComponent::UStaticMeshComponent()
{
	SetCollisionProfileName(TEXT("BlockAllDynamic"));
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	if (NewMesh == StaticMesh)
	{
		return false;
	}
	// Static mobility locks the mesh once the world or the owner has begun play. An unregistered
	// component may still change it, even then.
	if (Mobility == EComponentMobility::Static && IsRegistered())
	{
		const UWorld* World = GetWorld();
		const AActor* Owner = GetOwner();
		if ((World && World->HasBegunPlay()) || (Owner && Owner->HasActorBegunPlay()))
		{
			UE_LOG(LogStaticMeshComponent, Warning, TEXT("%s of %s is static and cannot change its mesh during play"), *GetName(), Owner ? *Owner->GetName() : TEXT("no owner"));
			return false;
		}
	}
	StaticMesh = NewMesh;
	// The new mesh must already be in place, as GetBodyGeometry and GetSocketTransform read it. An
	// unregistered component skips the refresh.
	if (IsRegistered())
	{
		RecreatePhysicsState();
		UpdateSocketChildTransforms();
	}
	return true;
}

const FStaticMeshSocket* UStaticMeshComponent::GetSocketByName(FName InSocketName) const
{
	return StaticMesh ? StaticMesh->FindSocket(InSocketName) : nullptr;
}

FTransform UStaticMeshComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
	const FStaticMeshSocket* Socket = GetSocketByName(InSocketName);
	if (!Socket)
	{
		// A name that is no socket of the mesh, or a missing mesh, is left to the base class.
		return Super::GetSocketTransform(InSocketName, TransformSpace);
	}
	const FTransform Local = Socket->GetLocalTransform();
	switch (TransformSpace)
	{
	case RTS_Component:
	case RTS_ParentBoneSpace:
		return Local;
	case RTS_Actor:
		if (const AActor* Owner = GetOwner())
		{
			// Goes through world space: a socket at X 10 on a component at world X 100, with the
			// owner at X 60 and no rotation or scale, gives X 50. Without an owner the world
			// transform is returned.
			return (Local * GetComponentTransform()).GetRelativeTransform(Owner->GetActorTransform());
		}
		return Local * GetComponentTransform();
	case RTS_World:
	default:
		return Local * GetComponentTransform();
	}
}

bool UStaticMeshComponent::DoesSocketExist(FName InSocketName) const
{
	return GetSocketByName(InSocketName) != nullptr;
}

bool UStaticMeshComponent::HasAnySockets() const
{
	return StaticMesh && StaticMesh->Sockets.Num() > 0;
}

TArray<FName> UStaticMeshComponent::GetAllSocketNames() const
{
	TArray<FName> Names;
	if (StaticMesh)
	{
		for (const FStaticMeshSocket& Socket : StaticMesh->Sockets)
		{
			Names.Add(Socket.SocketName);
		}
	}
	return Names;
}

void UStaticMeshComponent::GetBodyGeometry(FKAggregateGeom& OutGeom) const
{
	// Assigned, not replaced, so that storage the caller keeps keeps its memory.
	if (StaticMesh)
	{
		OutGeom = StaticMesh->AggGeom;
	}
	else
	{
		OutGeom.Reset();
	}
}

void UStaticMeshComponent::GetBodyMaterial(float& OutFriction, float& OutRestitution) const
{
	if (!StaticMesh)
	{
		Super::GetBodyMaterial(OutFriction, OutRestitution);
		return;
	}
	OutFriction = StaticMesh->Friction;
	OutRestitution = StaticMesh->Restitution;
}

float UStaticMeshComponent::GetBodyAssetMassInKg() const
{
	// Without a mesh the mass is 0, so callers must not take the result as always positive.
	return StaticMesh ? StaticMesh->MassInKg : 0.f;
}

TArray<FName> UStaticMeshComponent::GetMaterialSlotNames() const
{
	return StaticMesh ? StaticMesh->MaterialSlotNames : TArray<FName>();
}

UMaterialInterface* UStaticMeshComponent::GetMeshMaterial(int32 ElementIndex) const
{
	return StaticMesh ? StaticMesh->GetMaterial(ElementIndex) : nullptr;
}

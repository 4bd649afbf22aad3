#include "Core/Pool/ActorPool.h"

#include "Components/PrimitiveComponent.h"
#include "Core/Audio/AudioActor.h"
#include "Core/Pool/PoolableActor.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "Components/CapsuleComponent.h"

#include <utility>

namespace
{
	/** Where idle actors wait: far from everything, inside the world bounds. */
	const FVector ParkingLocation(1000000.f, 1000000.f, 1000000.f);

	/** The primitive whose physics a pool resets: the root when it is one, else a character's capsule. */
	UPrimitiveComponent* GetPhysicsPrimitive(const AActor* Actor)
	{
		if (UPrimitiveComponent* Root = Cast<UPrimitiveComponent>(Actor->GetRootComponent()))
		{
			return Root;
		}
		if (const ACharacter* Character = Cast<ACharacter>(Actor))
		{
			return Character->GetCapsuleComponent();
		}
		return nullptr;
	}
}

FActorPool::FActorPool()
	: IdleActors(MakeUnique<TQueue<AActor*>>())
{
}

FActorPool::~FActorPool() = default;

FActorPool::FActorPool(const FActorPool& Other)
	: ActorType(Other.ActorType)
	, NumberOfActors(Other.NumberOfActors)
	, IdleActors(MakeUnique<TQueue<AActor*>>())
{
}

FActorPool& FActorPool::operator=(const FActorPool& Other)
{
	ActorType = Other.ActorType;
	NumberOfActors = Other.NumberOfActors;
	if (!IdleActors)
	{
		IdleActors = MakeUnique<TQueue<AActor*>>();
	}
	return *this;
}

FActorPool::FActorPool(FActorPool&& Other) noexcept
	: ActorType(Other.ActorType)
	, NumberOfActors(Other.NumberOfActors)
	, IdleActors(std::move(Other.IdleActors))
{
}

FActorPool& FActorPool::operator=(FActorPool&& Other) noexcept
{
	ActorType = Other.ActorType;
	NumberOfActors = Other.NumberOfActors;
	std::swap(IdleActors, Other.IdleActors);
	return *this;
}

UClass* FActorPool::GetUsableClass() const
{
	UClass* Class = ActorType.Get();
	return (Class && Class->IsChildOf(AActor::StaticClass())) ? Class : nullptr;
}

template <typename TActor>
void FActorPool::Fill(UWorld* World, const TFunction<void(TActor*)>& Callback)
{
	for (int32 Pass = 0; Pass < NumberOfActors; ++Pass)
	{
		UClass* Class = GetUsableClass();
		if (!Class || !World)
		{
			continue;
		}
		FActorSpawnParameters Parameters;
		Parameters.bDeferConstruction = true;
		Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		const FTransform Identity = FTransform::Identity;
		TActor* Actor = Cast<TActor>(World->SpawnActor(Class, &Identity, Parameters));
		if (!Actor)
		{
			continue;
		}
		EnableActor(Actor, false);
		if (Callback)
		{
			Callback(Actor);
		}
		Actor->FinishSpawning(FTransform::Identity);
		ReturnActor(Actor);
	}
}

template void FActorPool::Fill<AActor>(UWorld*, const TFunction<void(AActor*)>&);
template void FActorPool::Fill<AAudioActor>(UWorld*, const TFunction<void(AAudioActor*)>&);

AActor* FActorPool::GetActor(UWorld* World)
{
	UClass* Class = GetUsableClass();
	if (!Class)
	{
		return nullptr;
	}
	AActor* Actor = nullptr;
	if (NumberOfActors < 0)
	{
		if (!World)
		{
			return nullptr;
		}
		FActorSpawnParameters Parameters;
		Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		const FVector Origin = FVector::ZeroVector;
		const FRotator NoRotation = FRotator::ZeroRotator;
		Actor = World->SpawnActor(Class, &Origin, &NoRotation, Parameters);
	}
	else if (!IdleActors->Dequeue(Actor))
	{
		return nullptr;
	}
	if (!Actor)
	{
		return nullptr;
	}
	EnableActor(Actor, true);
	return Actor;
}

void FActorPool::ReturnActor(AActor* Actor)
{
	if (!IsValid(Actor) || Actor->IsPendingKillPending())
	{
		return;
	}
	if (NumberOfActors < 0)
	{
		Actor->Destroy();
		return;
	}
	EnableActor(Actor, false);
	IdleActors->Enqueue(Actor);
}

void FActorPool::EnableActor(AActor* Actor, bool bEnable)
{
	UClass* Class = GetUsableClass();
	if (!IsValid(Actor) || !Class)
	{
		return;
	}
	const AActor* Defaults = Class->GetDefaultObject<AActor>();
	IPoolableActor* Poolable = Cast<IPoolableActor>(Actor);

	// Going idle: the disabled event (its bindings then dropped), then the actor's own stop.
	if (!bEnable && Poolable)
	{
		::OnActorDisabledEvent& Disabled = Poolable->GetOnActorDisabledEvent();
		if (Disabled.IsBound())
		{
			Disabled.Broadcast();
			Disabled.Clear();
		}
		Poolable->Disable();
	}

	// Visibility, tick and collision, as far as the class defaults allow.
	Actor->SetActorHiddenInGame(!bEnable);
	Actor->SetActorTickEnabled(bEnable && Defaults->PrimaryActorTick.bCanEverTick);
	Actor->SetActorEnableCollision(bEnable && Defaults->GetActorEnableCollision());

	// Parked far from everything, at normal speed.
	if (!bEnable)
	{
		Actor->CustomTimeDilation = 1.f;
		Actor->SetActorLocation(ParkingLocation, false, nullptr, ETeleportType::None);
	}

	// The root's own tick, as far as the default root allows.
	if (USceneComponent* Root = Actor->GetRootComponent())
	{
		const USceneComponent* DefaultRoot = Defaults->GetRootComponent();
		Root->SetComponentTickEnabled(bEnable && DefaultRoot && DefaultRoot->PrimaryComponentTick.bCanEverTick);
	}

	// Physics on the primitive: no gravity while idle; back in use, default gravity and bodies moved to the root, at rest.
	if (UPrimitiveComponent* Primitive = GetPhysicsPrimitive(Actor))
	{
		// Gravity comes back from the default object's primitive chosen the same way; without one it stays as it is.
		if (!bEnable)
		{
			Primitive->SetEnableGravity(false);
		}
		else if (const UPrimitiveComponent* DefaultPrimitive = GetPhysicsPrimitive(Defaults))
		{
			Primitive->SetEnableGravity(DefaultPrimitive->IsGravityEnabled());
		}
		if (bEnable)
		{
			const USceneComponent* Root = Actor->GetRootComponent();
			Primitive->MoveAllBodiesTo(Root ? Root->GetComponentLocation() : FVector::ZeroVector);
			Primitive->SetAllPhysicsLinearVelocity(FVector::ZeroVector, false);
			Primitive->SetAllPhysicsAngularVelocityInDegrees(FVector::ZeroVector, false);
		}
	}

	// Back in use: the actor's own restart, then the enabled event (its bindings then dropped).
	if (bEnable && Poolable)
	{
		Poolable->Enable();
		::OnActorEnabledEvent& Enabled = Poolable->GetOnActorEnabledEvent();
		if (Enabled.IsBound())
		{
			Enabled.Broadcast();
			Enabled.Clear();
		}
	}
}

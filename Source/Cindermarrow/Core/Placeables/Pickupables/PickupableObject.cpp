/*
 * Gives physical objects the shared behaviour of being selected, held, dropped, pooled and of
 * hurting what they strike. UserMotionController is the single record of being held: OnPickedUp
 * sets it, OnDropped clears it, and GetHand and GetIsPickedUp derive their answers from it.
 * Collision profiles change along with it, so subclasses that override these two must call Super
 * and reapply their own channel responses afterwards. Hits and overlaps both run through HitActor,
 * which deals damage and then notifies content.
 */
#include "Core/Placeables/Pickupables/PickupableObject.h"

#include "CindermarrowConstants.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Characters/UserMotionController.h"
#include "Core/Components/GrabPointComponent.h"
#include "Core/Damage/HealthComponent.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/HitResult.h"
#include "GameFramework/DamageType.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundWave.h"

namespace
{
	const FName PickupableProfile(TEXT("Pickupable"));
	const FName PickupableOnHandProfile(TEXT("PickupableOnHand"));
	const FName GrabPointProfile(TEXT("GrabPoint"));
	const FName NoCollisionProfile(TEXT("NoCollision"));

	const FName GrabHandle(TEXT("grab_handle"));
	const FName GrabHandleLeft(TEXT("grab_handle_left"));
	const FName GrabHandleRight(TEXT("grab_handle_right"));
}

APickupableObject::APickupableObject()
{
	PrimaryActorTick.bCanEverTick = true;

	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));

	MeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(CindermarrowConstants::RootMeshComponentName());
	MeshComponent->SetSimulatePhysics(true);
	// Needed for the physics simulation to raise the hit events that BeginPlay binds to OnHit.
	MeshComponent->SetNotifyRigidBodyCollision(true);
	MeshComponent->SetCollisionProfileName(PickupableProfile);
	SetRootComponent(MeshComponent);

	GrabPointComponent = CreateDefaultSubobject<UGrabPointComponent>(TEXT("GrabPoint"));
	GrabPointComponent->SetupAttachment(MeshComponent);
}

// Reflected operations

EControllerHand APickupableObject::GetHand() const
{
	return UserMotionController ? UserMotionController->Hand : EControllerHand::AnyHand;
}

bool APickupableObject::GetIsPickedUp() const
{
	return UserMotionController != nullptr;
}

void APickupableObject::HitActor(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit)
{
	// Without an other actor no damage is dealt, but content is still told of the hit.
	if (OtherActor)
	{
		// The impulse is passed as the direction of the hit. There is no instigating controller,
		// and this object is named as the causer.
		UGameplayStatics::ApplyPointDamage(OtherActor, Damage, NormalImpulse, Hit, nullptr, this, DamageType);
	}
	ReceiveOnHit(HitComponent, OtherActor, OtherComponent, NormalImpulse, Hit);
}

void APickupableObject::OnHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit)
{
	HitActor(HitComponent, OtherActor, OtherComponent, NormalImpulse, Hit);
}

void APickupableObject::OnOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	// An overlap carries no impulse, so the reversed impact normal stands in as the direction into
	// the surface.
	HitActor(OverlappedComp, OtherActor, OtherComp, -SweepResult.ImpactNormal, SweepResult);
}

void APickupableObject::ReturnToPool()
{
	APoolManager::ReturnToPool(this);
}

// IPickupable

void APickupableObject::OnSelected(EControllerHand Hand)
{
	(Hand == EControllerHand::Left ? bSelectedByLeftHand : bSelectedByRightHand) = true;
}

// Each hand has its own flag, so one hand letting go leaves the other's selection in place.
void APickupableObject::OnDeselected(EControllerHand Hand)
{
	(Hand == EControllerHand::Left ? bSelectedByLeftHand : bSelectedByRightHand) = false;
}

void APickupableObject::ResetSelection()
{
	bSelectedByLeftHand = false;
	bSelectedByRightHand = false;
}

void APickupableObject::OnPickedUp(AUserMotionController* Hand)
{
	// Set before the broadcast, so listeners to OnGrabPickup already see the object as held and
	// can ask for its hand.
	UserMotionController = Hand;
	if (MeshComponent)
	{
		MeshComponent->SetCollisionProfileName(PickupableOnHandProfile);
	}
	if (GrabPointComponent)
	{
		// While held, the grab point takes no part in collision; OnDropped gives it its profile
		// back.
		GrabPointComponent->SetCollisionProfileName(NoCollisionProfile);
	}
	AAudioManager::PlaySound(GrabObjectSound, GetRootComponent());
	OnGrabPickup.Broadcast();
}

void APickupableObject::OnDropped()
{
	// Cleared before the broadcast, so listeners to OnReleasePickup see a free object and GetHand
	// returns AnyHand.
	UserMotionController = nullptr;
	if (MeshComponent)
	{
		MeshComponent->SetCollisionProfileName(PickupableProfile);
	}
	if (GrabPointComponent)
	{
		GrabPointComponent->SetCollisionProfileName(GrabPointProfile);
	}
	OnReleasePickup.Broadcast();
}

bool APickupableObject::IsSelectedByHand(EControllerHand Hand) const
{
	return Hand == EControllerHand::Left ? bSelectedByLeftHand : bSelectedByRightHand;
}

bool APickupableObject::IsSelected() const
{
	return bSelectedByLeftHand || bSelectedByRightHand;
}

FName APickupableObject::GetGrabHandleName(EControllerHand Hand)
{
	// The first answer for a hand is kept, None included, so sockets of a mesh swapped in later
	// are not looked up.
	if (const FName* Cached = GrabHandleNames.Find(Hand))
	{
		return *Cached;
	}
	FName Picked = NAME_None;
	// The hand's own socket wins over the shared one. A mesh with only grab_handle_left and
	// grab_handle gives the left hand the former and the right hand the latter; with no matching
	// socket the result is None.
	if (Hand == EControllerHand::Left && HasGrabSocket(GrabHandleLeft))
	{
		Picked = GrabHandleLeft;
	}
	else if (Hand == EControllerHand::Right && HasGrabSocket(GrabHandleRight))
	{
		Picked = GrabHandleRight;
	}
	else if (HasGrabSocket(GrabHandle))
	{
		Picked = GrabHandle;
	}
	GrabHandleNames.Add(Hand, Picked);
	return Picked;
}

bool APickupableObject::HasGrabSocket(FName SocketName) const
{
	// A skeletal mesh answers for its bones as well as its sockets.
	return MeshComponent && MeshComponent->DoesSocketExist(SocketName);
}

// Pooling

void APickupableObject::Enable()
{
	if (HealthComponent)
	{
		HealthComponent->Health = HealthComponent->MaxHealth;
	}
}

void APickupableObject::Disable()
{
	ResetSelection();
	if (UserMotionController)
	{
		// The release is asked of the hand; the pointer itself is cleared in OnDropped, not here.
		UserMotionController->DropActor();
	}
}

bool APickupableObject::IsEnabled()
{
	// There is no separate flag: an actor hidden for another reason also counts as disabled.
	return !IsHidden();
}

// Engine

void APickupableObject::BeginPlay()
{
	Super::BeginPlay();
	if (!MeshComponent)
	{
		return;
	}
	MeshComponent->OnComponentHit.AddDynamic(this, &APickupableObject::OnHit);
	MeshComponent->OnComponentBeginOverlap.AddDynamic(this, &APickupableObject::OnOverlap);
}

void APickupableObject::OnFellBelowKillZ()
{
	APoolManager::ReturnToPool(this);
}

float APickupableObject::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	// Reports the full amount as taken without calling Super or lowering any health in this
	// override.
	return DamageAmount;
}

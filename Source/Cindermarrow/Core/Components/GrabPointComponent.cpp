/*
 * Keeps a sphere on its owning pickup's grab handle and drives an indicator flipbook that tells
 * the player the pickup is within reach or selected. BeginPlay builds the indicator hidden and
 * binds the overlap events, which only adjust a counter. On a tick with a pickup as owner,
 * UpdatePickupIndicator places, turns and scales the indicator, then picks its flipbook from that
 * counter and the pickup's selection. The flipbooks come from the pool manager, so without one the
 * indicator still moves but keeps its last look.
 */
#include "Core/Components/GrabPointComponent.h"

#include "Components/StaticMeshComponent.h"
#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/World.h"
#include "PaperFlipbook.h"
#include "PaperFlipbookComponent.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	const FName GrabPointProfile(TEXT("GrabPoint"));
	const FName NoCollisionProfile(TEXT("NoCollision"));
	const FName IndicatorName(TEXT("PickupIndicatorFlipbook"));

	/** Distance to the viewer up to which the indicator grows with it. */
	constexpr float MaxIndicatorDistance = 150.f;
	/** Distance assumed before any view has been rendered. */
	constexpr float DefaultIndicatorDistance = 100.f;
	/** Indicator scale per unit of distance. */
	constexpr float IndicatorScalePerUnit = 0.01f;
}

UGrabPointComponent::UGrabPointComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	SetCollisionProfileName(GrabPointProfile);
	// With absolute rotation and scale, the sphere's radius and the indicator offset taken from it
	// do not change when the pickup is scaled or turned.
	SetAbsolute(false, true, true);
}

// A count rather than a flag, because both hands can be near at once: when one of two leaves, the
// count drops from 2 to 1 and the indicator stays.
void UGrabPointComponent::OnObjectBeginOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	++OverlappedCount;
}

void UGrabPointComponent::OnObjectEndOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex)
{
	--OverlappedCount;
}

void UGrabPointComponent::BeginPlay()
{
	Super::BeginPlay();
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		UnregisterComponent();
		return;
	}

	PickupIndicatorFlipbook = NewObject<UPaperFlipbookComponent>(this, UPaperFlipbookComponent::StaticClass(), IndicatorName);
	PickupIndicatorFlipbook->SetCollisionProfileName(NoCollisionProfile);
	PickupIndicatorFlipbook->SetSimulatePhysics(false);
	PickupIndicatorFlipbook->SetNotifyRigidBodyCollision(false);
	PickupIndicatorFlipbook->SetLooping(false);
	PickupIndicatorFlipbook->SetVisibility(false);
	// SetupAttachment is meant for components that are not registered yet, so this has to come
	// before the registration below.
	PickupIndicatorFlipbook->SetupAttachment(this);
	if (GetOwnerPickup())
	{
		// A component made with NewObject at run time is not drawn until it is registered; this
		// call picks up the new flipbook among the owner's components.
		Owner->RegisterAllComponents();
	}

	OnComponentBeginOverlap.AddDynamic(this, &UGrabPointComponent::OnObjectBeginOverlap);
	OnComponentEndOverlap.AddDynamic(this, &UGrabPointComponent::OnObjectEndOverlap);
}

void UGrabPointComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (GetOwnerPickup())
	{
		UpdatePickupIndicator();
	}
}

void UGrabPointComponent::UpdatePickupIndicator()
{
	APickupableObject* Pickup = GetOwnerPickup();
	if (!Pickup || !PickupIndicatorFlipbook)
	{
		return;
	}

	// Sit on the grab handle when the pickup has one.
	FVector Point = GetComponentLocation();
	const FName HandleName = Pickup->GetGrabHandleName(EControllerHand::Right);
	if (!HandleName.IsNone() && Pickup->MeshComponent)
	{
		const FVector SocketLocation = Pickup->MeshComponent->GetSocketLocation(HandleName);
		// This moves the sphere itself, so the overlap area follows the handle and not just the
		// indicator.
		SetWorldLocationAndRotation(SocketLocation, Pickup->MeshComponent->GetSocketRotation(HandleName));
		Point = SocketLocation;
	}

	// Face the viewer of the last rendered frame, or +X before there is one.
	FVector Direction(1.f, 0.f, 0.f);
	float Distance = DefaultIndicatorDistance;
	const UWorld* World = GetWorld();
	if (World && World->ViewLocationsRenderedLastFrame.Num() > 0)
	{
		const FVector ToViewer = World->ViewLocationsRenderedLastFrame[0] - Point;
		Direction = ToViewer;
		// With the viewer practically on the point the vector is left unnormalised, and the
		// indicator then stays on the point.
		Direction.Normalize(SMALL_NUMBER);
		// At 80 units the scale becomes 0.8; at 400 the distance is capped to 150 and the scale
		// stays at 1.5, so beyond the cap the indicator shrinks with distance like any other
		// object.
		Distance = FMath::Min(ToViewer.Size(), MaxIndicatorDistance);
	}
	const FVector IndicatorLocation = Point + Direction * (GetScaledSphereRadius() * SpriteRadiusScale);
	// A flipbook lies in its local X-Z plane: a quarter turn about Z sets that plane square to the direction.
	const FQuat IndicatorRotation = Direction.Rotation().Quaternion() * FRotator(0.f, 90.f, 0.f).Quaternion();
	PickupIndicatorFlipbook->SetWorldLocationAndRotation(IndicatorLocation, IndicatorRotation);
	PickupIndicatorFlipbook->SetWorldScale3D(FVector(Distance * IndicatorScalePerUnit));

	const APoolManager* PoolManager = APoolManager::Instance;
	if (!PoolManager)
	{
		return;
	}
	const bool bSelected = Pickup->IsSelected();
	const bool bVisible = bSelected || OverlappedCount > 0;
	UPaperFlipbook* Flipbook = bSelected ? PoolManager->IndicatorOverlapFlipbook : PoolManager->IndicatorFlipbook;
	// While the indicator is shown, playback restarts only on a change, such as from near to
	// selected. Restarting on each tick would hold it at its first frames; left alone, it runs
	// once to its end, as looping is off.
	if (PickupIndicatorFlipbook->IsVisible() != bVisible || PickupIndicatorFlipbook->GetFlipbook() != Flipbook)
	{
		PickupIndicatorFlipbook->SetVisibility(bVisible, true);
		PickupIndicatorFlipbook->SetFlipbook(Flipbook);
		if (Flipbook)
		{
			PickupIndicatorFlipbook->PlayFromStart();
		}
	}
	if (!bVisible)
	{
		// A hidden indicator holds no flipbook.
		PickupIndicatorFlipbook->SetFlipbook(nullptr);
	}
}

APickupableObject* UGrabPointComponent::GetOwnerPickup() const
{
	return Cast<APickupableObject>(GetOwner());
}

#pragma once

#include "Components/SphereComponent.h"
#include "GrabPointComponent.generated.h"

class APickupableObject;
class UPaperFlipbookComponent;

/**
 * The sphere at a pickup's grab handle. It counts the hands' grab spheres that overlap it and, while a hand is near
 * or has selected the pickup, shows a camera-facing indicator flipbook that keeps about the same apparent size.
 */
UCLASS(EditInlineNew, DefaultToInstanced)
class CINDERMARROW_API UGrabPointComponent : public USphereComponent
{
	GENERATED_BODY()

public:
	/** Ticks; profile "GrabPoint"; rotation and scale absolute, location relative. */
	UGrabPointComponent();

	/** The pickup indicator, created at begin play; null before. */
	UPROPERTY(VisibleInstanceOnly, Instanced)
	UPaperFlipbookComponent* PickupIndicatorFlipbook = nullptr;

	/** Begin-overlaps minus end-overlaps of this sphere so far. */
	UPROPERTY(VisibleInstanceOnly)
	int32 OverlappedCount = 0;

	/** How far out the indicator sits, as a multiple of the scaled sphere radius. */
	UPROPERTY(VisibleInstanceOnly)
	float SpriteRadiusScale = 1.f;

	/** A sphere begins to overlap this one. */
	UFUNCTION()
	void OnObjectBeginOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	/** A sphere stops overlapping this one. */
	UFUNCTION()
	void OnObjectEndOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

	/** Creates the hidden indicator and binds the overlap events; without an owner the component unregisters. */
	void BeginPlay() override;
	/** Keeps the indicator in place when the owner is a pickup. */
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	/** Follows the grab handle, faces the indicator to the viewer, sizes it by distance and shows the flipbook that
	 *  fits the pickup's state; the state is left alone while no pool manager holds the flipbooks. */
	void UpdatePickupIndicator();

private:
	/** The owner when it is a pickup, else null. */
	APickupableObject* GetOwnerPickup() const;
};

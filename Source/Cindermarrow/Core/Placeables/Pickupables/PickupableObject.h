#pragma once

#include "GameFramework/Actor.h"
#include "Delegates/DelegateCombinations.h"
#include "Core/Placeables/Pickupables/Pickupable.h"
#include "Core/Pool/PoolableActor.h"
#include "Templates/SubclassOf.h"
#include "PickupableObject.generated.h"

class UAnimSequenceBase;
class UDamageType;
class UGrabPointComponent;
class UHapticFeedbackEffect_Base;
class UHealthComponent;
class UPrimitiveComponent;
class USoundWave;
class UStaticMeshComponent;
class AUserMotionController;
struct FHitResult;

/** Raised when a hand grabs the pickup. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(OnGrabPickup);
/** Raised when a hand lets the pickup go. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(OnReleasePickup);

/**
 * The base of every actor a hand can grab: a physics-simulated mesh at the root with a grab point on it. Its impacts
 * turn into point damage on what it strikes; it keeps which hand selects it and which one holds it, and looks up per
 * hand the socket it is grabbed by. Pooled: it leaves its pool at full health and enters it released and unselected.
 */
UCLASS()
class CINDERMARROW_API APickupableObject : public AActor, public IPickupable, public IPoolableActor
{
	GENERATED_BODY()

public:
	/** Creates the health, the simulated root mesh ("Pickupable", hit events on) and the grab point on it; ticks. */
	APickupableObject();

	// Components
	/** Restored to full health each time the object leaves its pool; the base class never charges it. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UHealthComponent* HealthComponent = nullptr;

	/** The root: the simulated mesh that a hand's physics handle holds. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* MeshComponent = nullptr;

	/** Tells the object a hand is near and shows the pickup indicator. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UGrabPointComponent* GrabPointComponent = nullptr;

	// Settings
	/** Hand pose while held; none by default. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UAnimSequenceBase* GrabAnimationAsset = nullptr;

	/** Damage type of the object's impacts; none by default. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<UDamageType> DamageType;

	/** Point damage of one impact. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Damage = 1.f;

	/** Haptic effect that subclasses play on the holding hand. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UHapticFeedbackEffect_Base* HapticFeedbackEffect = nullptr;

	/** Played when a hand grabs the object. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundWave* GrabObjectSound = nullptr;

	/** Played when a bullet knocks a weapon out of the hand. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundWave* DropObjectSound = nullptr;

	// Events
	/** Raised when a hand grabs the object. */
	UPROPERTY(BlueprintAssignable)
	::OnGrabPickup OnGrabPickup;

	/** Raised when the holding hand releases it. */
	UPROPERTY(BlueprintAssignable)
	::OnReleasePickup OnReleasePickup;

	// Reflected operations
	/** The side of the holding hand; AnyHand while nothing holds the object. */
	UFUNCTION()
	EControllerHand GetHand() const;

	/** A hand holds the object. */
	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool GetIsPickedUp() const override;

	/** An impact: point damage on the other actor (when there is one), then ReceiveOnHit. */
	UFUNCTION()
	virtual void HitActor(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit);

	/** The mesh's hit event: HitActor with the same arguments. */
	UFUNCTION()
	void OnHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit);

	/** The mesh's begin-overlap event: HitActor with the negated sweep normal as the hit direction. */
	UFUNCTION()
	virtual void OnOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	/** Content hook of every impact, after its damage. */
	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveOnHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit);

	/** Sends the object back to its pool; a timer target. */
	UFUNCTION()
	void ReturnToPool();

	// IPickupable
	void OnSelected(EControllerHand Hand) override;
	void OnDeselected(EControllerHand Hand) override;
	void ResetSelection() override;
	/** Records the holder, switches to the held profiles, plays the grab sound and raises OnGrabPickup. */
	void OnPickedUp(AUserMotionController* Hand) override;
	/** Forgets the holder, switches back to the free profiles and raises OnReleasePickup. */
	void OnDropped() override;
	void OnShoot() override {}
	void OnStopShoot() override {}
	bool IsSelectedByHand(EControllerHand Hand) const override;
	bool IsSelected() const override;
	/** The hand's own grab socket, else "grab_handle", else None; the first answer per hand is kept for good. */
	FName GetGrabHandleName(EControllerHand Hand) override;
	UAnimSequenceBase* GetGrabAnimation() const override { return GrabAnimationAsset; }

	/** Whether the mesh has a socket (or, on a skeletal mesh, a bone) of that name. */
	bool HasGrabSocket(FName SocketName) const;

	// Pooling
	/** Leaves the pool: back to full health. */
	void Enable() override;
	/** Enters the pool: no hand selects it and none holds it any more. */
	void Disable() override;
	::OnActorEnabledEvent& GetOnActorEnabledEvent() override { return OnActorEnabledEvent; }
	::OnActorDisabledEvent& GetOnActorDisabledEvent() override { return OnActorDisabledEvent; }
	/** In use: whether it is shown in game. */
	bool IsEnabled() override;

	// Engine
	/** Binds the mesh's hit and begin-overlap events after the engine's begin play. */
	void BeginPlay() override;
	/** Goes back to its pool instead of being destroyed. */
	void OnFellBelowKillZ() override;
	/** Pickups take no damage: the amount comes back unchanged and the engine's damage handling is skipped. */
	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

protected:
	/** The holding hand; null while not held. */
	UPROPERTY()
	AUserMotionController* UserMotionController = nullptr;

	/** Heard once after the actor leaves its pool. */
	UPROPERTY()
	::OnActorEnabledEvent OnActorEnabledEvent;

	/** Heard once before the actor enters its pool. */
	UPROPERTY()
	::OnActorDisabledEvent OnActorDisabledEvent;

private:
	bool bSelectedByLeftHand = false;
	bool bSelectedByRightHand = false;
	/** GetGrabHandleName's answers per hand value, None included, kept for the object's lifetime. */
	TMap<EControllerHand, FName> GrabHandleNames;
};

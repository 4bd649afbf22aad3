#pragma once

#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "FireWeapon.generated.h"

class ABulletCounter;
class UAnimSequenceBase;
struct FDamageEvent;
class UChildActorComponent;
class UMaterialInstanceDynamic;
class UParticleSystem;
class USceneComponent;
class UShootingComponent;
class UStaticMeshComponent;

/**
 * The base of the guns: a pickup whose holding hand's trigger fires its shooting component. Every shot that leaves
 * the muzzle shows smoke and a flash, pulses the hand, updates the bullet counter and kicks the hand back.
 */
UCLASS()
class CINDERMARROW_API AFireWeapon : public APickupableObject
{
	GENERATED_BODY()

public:
	/** Creates the trigger (at the mesh's "Trigger" socket, no collision), the muzzle "Bullet Spawn Point", the two
	 *  shell spawn points the muzzle ejects from and the bullet counter, all on the mesh. */
	AFireWeapon();

	// Components
	/** The trigger, pulled back while the holding hand's trigger is held. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* Trigger = nullptr;

	/** The muzzle: ammunition, cadence and the bullets it fires. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	UShootingComponent* ShootingComponent = nullptr;

	/** Where shells leave a gun held in the right hand. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	USceneComponent* RightShellFirePoint = nullptr;

	/** Where shells leave a gun held in the left hand. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	USceneComponent* LeftShellFirePoint = nullptr;

	/** Carries the ammunition display; it shows the shots left when its child actor is a bullet counter. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UChildActorComponent* BulletCounter = nullptr;

	// Settings
	/** Hand pose for shooting; the hand takes it when it grabs the weapon. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UAnimSequenceBase* ShootAnimationAsset = nullptr;

	/** Kept for content; native code does not read it. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float WeaponRecoil = 100.f;

	/** Pitch in degrees the holding hand is kicked to by each shot. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float RecoilAngle = 15.f;

	/** The pitch the holding hand is moving toward; 0 once the recoil has played. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float DesiredRecoilAngle = 0.f;

	/** Smoke at the muzzle after a shot that leaves ammunition. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* ParticleSmoke = nullptr;

	/** Smoke at the muzzle after the last shot. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* ParticleSmokeOutBullets = nullptr;

	/** The muzzle flash. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* ParticleShoot = nullptr;

	// Shooting
	/** Fires as with the trigger held: with an automatic muzzle, at its cadence until the trigger is released. */
	UFUNCTION(BlueprintCallable)
	virtual void Shoot();

	/** Starts the recoil of a shot. */
	virtual void PlayShootAnimations();

	/** The effects of one shot that fired: smoke, flash, haptic pulse, counter and recoil. */
	void PlayShotEffects();

	/** The hand pose for shooting. */
	UAnimSequenceBase* GetShootAnimationAsset() const { return ShootAnimationAsset; }

	// IPickupable
	/** Trigger pressed: shoot, show an empty gun, and pull the trigger back. */
	void OnShoot() override;
	/** Trigger released: the muzzle stops and the hand no longer holds its trigger. */
	void OnStopShoot() override;
	/** Released by the hand: the trigger is released first, so that an automatic gun stops firing. */
	void OnDropped() override;

	// Pooling
	/** Leaves the pool: full health and a full magazine, ready with the trigger released, shown on the counter. */
	void Enable() override;

	// Impacts
	/** The pickup's impact; a held gun striking an enemy also plays the hand's punch haptic. */
	void HitActor(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit) override;

	// Engine
	/** The pickup's begin play, then the mesh's dynamic material, shared with the trigger. */
	void BeginPlay() override;
	/** While held: the trigger eases back and the holding hand follows the recoil. */
	void Tick(float DeltaSeconds) override;

protected:
	/** Creates a moving part of the gun: a mesh without collision on the parent, at the socket. Constructors only. */
	UStaticMeshComponent* CreatePart(const TCHAR* Name, USceneComponent* Parent, FName Socket = NAME_None);
	/** Sets a parameter of the gun's dynamic material; nothing until it exists (begin play, a mesh with a material). */
	void SetMaterialParameter(FName ParameterName, float Value) const;
	/** Shows the muzzle's shots left on the counter, when the counter's child actor is a bullet counter: at once, or
	 *  with the wheels turning there in its tick. */
	void ShowShotsLeft(bool bAtOnce) const;
	/** A bullet's damage knocks a held gun out of the hand, with the drop sound; anything else is ignored. */
	void DropFromHandOnBulletHit(const FDamageEvent& DamageEvent);
	/** Tells the world's timeline what the gun did ("fires (5 left)"). */
	void ReportEvent(const FString& What) const;
	/** The counter's child actor as a bullet counter; null otherwise. */
	ABulletCounter* GetBulletCounterActor() const;

	/** Dynamic material of the gun mesh, shared with its moving parts; null before begin play. */
	UPROPERTY()
	UMaterialInstanceDynamic* MeshComponentDynamicMaterial = nullptr;
};

#pragma once

#include "GameFramework/Pawn.h"
#include "Engine/DamageEvents.h"
#include "InputCoreTypes.h"
#include "Templates/SubclassOf.h"
#include "MotionControllerPawn.generated.h"

class AController;
class AHealthBracelet;
class AMotionControllerProjectilePath;
class ARevolver;
class ATargetPoint;
class AUserMotionController;
class UCameraComponent;
class UCapsuleComponent;
class UChildActorComponent;
class UDecalComponent;
class UHapticFeedbackEffect_Base;
class UHealthComponent;
class UInputComponent;
class UMaterialInstanceDynamic;
class UMaterialInterface;
class UParticleSystem;
class UParticleSystemComponent;
class UPhysicsConstraintComponent;
class USceneComponent;
class USoundWave;
class USphereComponent;
class UTextRenderComponent;

/**
 * The player: a room-scale VR pawn whose camera follows the headset and whose hands are separate actors. At begin
 * play it chooses the tracking origin by headset, spawns the hands, the teleport arc, the bracelet, the holster
 * revolvers and the point enemies aim at, and stands on the floor; every frame its capsule reaches from the floor
 * to the eyes a little behind the head.
 */
UCLASS()
class CINDERMARROW_API AMotionControllerPawn : public APawn
{
	GENERATED_BODY()

public:
	/** Ticks; creates the tracking origin with the camera and the head-following capsule below it, the reach
	 *  sphere, the two holsters with their constraints, the health and its text, the trail, the child-actor slots
	 *  and the distance decal. */
	AMotionControllerPawn();

	// Body and tracking
	/** Body volume from the floor to the eyes, behind the head. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UCapsuleComponent* PlayerCapsule = nullptr;

	/** Tracking-space origin; the hands and the camera hang below it. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USceneComponent* VROrigin = nullptr;

	/** The head: its relative transform is the head pose in tracking space. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UCameraComponent* Camera = nullptr;

	/** Eye height added to the tracking origin when tracking is eye-relative or no connected headset is found. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float DefaultPlayerHeight = 180.f;

	/** World Z of the floor under the pawn; set at start-up, by RecalculateCorrectPlayerPosition and by teleports. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	float CurrentFloorZ = 0.f;

	// Hands
	/** Class of both hands. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TSubclassOf<AUserMotionController> MotionControllerClass;

	/** The left hand actor. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	AUserMotionController* LeftController = nullptr;

	/** The right hand actor. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	AUserMotionController* RightController = nullptr;

	/** Sphere of reach around the body; its radius is set at start-up. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USphereComponent* GrabRangeOverlap = nullptr;

	/** How far a hand reaches for objects; handed to both hands. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float GrabRange = 300.f;

	/** Added to GrabRange for the reach sphere. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float ArmLength = 30.f;

	/** Class of the health bracelet. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TSubclassOf<AHealthBracelet> BraceletClass;

	/** The bracelet on the right hand. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	AHealthBracelet* HealthBracelet = nullptr;

	/** Launch speed of the throw arcs and of throws; the hands read it. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float LaunchVelocity = 900.f;

	/** Copied to both hands when they spawn. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	bool bShowGrabLaser = false;

	// Holsters
	/** Class of the two holster revolvers. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TSubclassOf<ARevolver> RevolverClass;

	/** Revolver bound to the left holster. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	ARevolver* LeftRevolver = nullptr;

	/** Left holster sphere. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USphereComponent* LeftRevolverHolder = nullptr;

	/** Pulls the left revolver into its holster. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UPhysicsConstraintComponent* LeftHolderPhysicsConstraint = nullptr;

	/** Revolver bound to the right holster. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	ARevolver* RightRevolver = nullptr;

	/** Right holster sphere. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USphereComponent* RightRevolverHolder = nullptr;

	/** Pulls the right revolver into its holster. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UPhysicsConstraintComponent* RightHolderPhysicsConstraint = nullptr;

	/** Grab-sphere radius of a holstered revolver while the player looks ahead. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float MaxRevolverGrabSize = 40.f;

	/** Grab-sphere radius while the player looks down or while the revolver is held. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float MinRevolverGrabSize = 5.f;

	/** Head pitch in degrees at or below which the grab spheres shrink. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float PitchValueToSizeDown = -40.f;

	/** Grab-sphere radius change per second. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float SizeSpeed = 25.f;

	// Capsule turning
	/** Yaw difference in degrees below which the capsule may snap instead of turning. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float CapsuleYawTolerance = 0.f;

	/** Capsule turn rate in degrees per second. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float CapsuleRotationSpeed = 50.f;

	/** Inside the tolerance, turn the capsule at CapsuleRotationSpeed instead of snapping. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	bool bInterpolateCapsuleRotation = true;

	// Screen effects and health
	/** Post-process material of the camera. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	UMaterialInterface* PostProcessMaterial = nullptr;

	/** Instance of PostProcessMaterial made at start-up; the slow-motion service writes its parameters. */
	UPROPERTY()
	UMaterialInstanceDynamic* DynamicPostProcessMaterial = nullptr;

	/** The player's health. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UHealthComponent* HealthComponent = nullptr;

	/** Shows the current health as a whole number. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UTextRenderComponent* LifeIndicatorText = nullptr;

	/** Whether reaching 0 health raises the game mode's player-death event. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bAllowTobrelioDeath = true;

	/** Colour of the damage flash. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FColor DamageEffectColor = FColor(255, 0, 0, 255);

	/** Particle shown on a damaging hit. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	UParticleSystem* DamageEffect = nullptr;

	/** Damage flash duration in seconds. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float DamageEffectTime = 0.1f;

	/** Damage flash start opacity. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float DamageEffectAlpha = 0.1f;

	/** Health at or below which the low-health effect fades in. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float DamageUntilLowHealthEffect = 25.f;

	/** Haptic effect played on both hands on a damaging hit. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	UHapticFeedbackEffect_Base* OnDamagedHapticEffect = nullptr;

	/** Direction of the last hit around the body, in degrees. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	float DamageEffectDirection = 0.f;

	/** Low-health effect strength from 0 to 1, driven by the slow-motion service. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	float CurrentLowHealthEffect = 0.f;

	/** Child actor whose class content chooses; created again at the end of begin play. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UChildActorComponent* SlowMotionChildComponent = nullptr;

	// Teleport
	/** Class of the teleport arc. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
	TSubclassOf<AMotionControllerProjectilePath> TeleportProjectilePathClass;

	/** The teleport arc. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	AMotionControllerProjectilePath* TeleportProjectilePath = nullptr;

	/** Trail particle on the body; auto-activates. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	UParticleSystemComponent* MagicTrail = nullptr;

	/** Teleport fade to FadeColor, in seconds. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
	float FadeOutDuration = 0.1f;

	/** Fade back after a teleport, in seconds. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
	float FadeInDuration = 0.2f;

	/** Teleport fade colour. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
	FLinearColor FadeColor = FLinearColor(0.f, 0.f, 0.f, 1.f);

	/** A teleport is between its fade-out and its move. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	bool bIsTeleporting = false;

	/** Share of the head yaw removed from the new pawn yaw at a teleport. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	float TeleportRotationCorrectionPercentage = 1.f;

	/** Teleport sound. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundWave* TeleportSoundWave = nullptr;

	// Guidance
	/** Point on the body that enemies aim at, spawned at start-up; it moves with the capsule. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	ATargetPoint* TrackingPoint = nullptr;

	/** Floor decal that shows how far the head is from the play-space centre. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UDecalComponent* DistanceDecal = nullptr;

	/** Child actor expected to be the turn-around indicator. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UChildActorComponent* FaceIndicatorSystem = nullptr;

	/** Material of DistanceDecal. */
	UPROPERTY(EditAnywhere)
	UMaterialInterface* DecalMaterial = nullptr;

	/** Rate in units per second at which the decal's distance follows the head. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float DistanceInterpSpeed = 50.f;

	// Reflected operations
	/** Binds the revolver to a free holster, the preferred one when both are free; nothing for a null revolver,
	 *  one already bound, or with both holsters full. Neither spawns, moves nor checks the revolver. */
	UFUNCTION(BlueprintCallable)
	void AttachRevolver(ARevolver* Revolver, EControllerHand PreferredHolderHand);

	/** Lets the body's trail particles die out. */
	UFUNCTION()
	void DeactivateMagicTrail();

	/** The world-static floor up to 200 below the location, else the location itself. */
	UFUNCTION()
	FVector FindFloorLocation(FVector Location) const;

	/** A yaw-only rotation of the head that stays stable when it looks straight up or down. */
	UFUNCTION()
	FRotator GetHMDPureYaw(FRotator HMDRotation);

	/** Where enemies aim: the tracking point, or the origin without one. */
	UFUNCTION()
	FVector GetPlayerRealLocation();

	/** The point enemies aim at and measure distances to. */
	UFUNCTION()
	AActor* GetPlayerTrackingActor();

	/** Advances the capsule yaw toward the given yaw for this frame and returns the capsule's rotation. */
	UFUNCTION()
	FQuat InterpolateRotation(FRotator InverseRot, float DeltaTime);

	/** Stands the pawn on the floor under the navigation mesh's nearest point (or under itself off the mesh). */
	UFUNCTION(BlueprintCallable)
	void RecalculateCorrectPlayerPosition();

	/** Shows the current health on LifeIndicatorText. */
	UFUNCTION()
	void UpdateDebugTexts();

	// Hand input
	/** The left grab button: the left hand closes and grabs. */
	UFUNCTION()
	void GrabLeftPressed();
	/** The left grab button let go: the left hand opens and drops what it holds. */
	UFUNCTION()
	void GrabLeftReleased();
	/** The right grab button: the right hand closes and grabs. */
	UFUNCTION()
	void GrabRightPressed();
	/** The right grab button let go: the right hand opens and drops what it holds. */
	UFUNCTION()
	void GrabRightReleased();
	/** The left throw button: the left hand shows its throw arc while it holds something. */
	UFUNCTION()
	void ThrowLeftPressed();
	/** The left throw button let go: the left hand throws. */
	UFUNCTION()
	void ThrowLeftReleased();
	/** The right throw button: the right hand shows its throw arc while it holds something. */
	UFUNCTION()
	void ThrowRightPressed();
	/** The right throw button let go: the right hand throws. */
	UFUNCTION()
	void ThrowRightReleased();
	/** The right trigger: passed to the right hand, then ReceiveOnShootRight. */
	UFUNCTION()
	void ShootRightPressed();
	/** The right trigger let go: passed to what the right hand holds. */
	UFUNCTION()
	void ShootRightReleased();
	/** The left trigger: passed to the left hand, then ReceiveOnShootLeft. */
	UFUNCTION()
	void ShootLeftPressed();
	/** The left trigger let go: passed to what the left hand holds. */
	UFUNCTION()
	void ShootLeftReleased();

	/** Content hook after the left trigger press reached the hand. */
	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveOnShootLeft();
	/** Content hook after the right trigger press reached the hand. */
	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveOnShootRight();

	// Engine
	/** Start-up: decal material, hands, teleport arc, holster revolvers, tracking origin, floor, reach, health
	 *  text, tracking point, post-process material and the slow-motion child actor. */
	void BeginPlay() override;
	/** Feeds the teleport sticks to the arc; the capsule follows the head; the holstered revolvers' grab spheres,
	 *  the distance decal and the turn-around indicator follow the view. */
	void Tick(float DeltaSeconds) override;
	/** Binds the hands' grab, throw and shoot actions, each pressed then released, and the four teleport axes for
	 *  reading. */
	void BindPlayerInput(UInputComponent* PlayerInputComponent) override;
	/** Bullets, enemy punches and explosions (at half) cost health with a red flash, a hit particle, the bracelet,
	 *  a haptic pulse on both hands and, at 0 health, the game mode's player-death event. Returns the amount
	 *  charged, or the engine's amount for damage of any other type. */
	UFUNCTION()
	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

protected:
	/** Starts a teleport to the teleport arc's destination: sound and fade out, then the move; bound to the arc's
	 *  event. Ignored while a teleport runs. */
	UFUNCTION()
	void StartTeleportation();

	/** Moves the pawn so that the head stands over the arc's destination facing its arrow, then fades back in. */
	UFUNCTION()
	void FinishTeleportation();

private:
	/** Spawns both hands, sets them up, links them to each other and puts the bracelet on the right one. */
	void SpawnHands();
	/** Spawns one hand on its side of the capsule, sets it up and hangs it below the tracking origin. */
	AUserMotionController* SpawnHand(EControllerHand Side, float OffsetX);
	/** Spawns a revolver at each holster and binds them. */
	void SpawnRevolvers();
	/** Chooses the tracking origin by the connected headset's type. */
	void SetupTrackingOrigin();
	/** Moves a revolver's grab-sphere radius toward its goal for this frame. */
	void UpdateRevolverGrabSize(ARevolver* Revolver, float TargetSize, float DeltaSeconds) const;
	/** Hands the arc this frame's teleport sticks, the right one first. */
	void FeedTeleportSticks();
	/** A teleport effect of the particle manager's by key; nothing when the key has no template. */
	void SpawnTeleportParticle(const FString& Key, const FVector& Location, const FRotator& Rotation) const;
	/** The hit particle around the capsule, turned toward where the hit came from. */
	void SpawnDamageEffect(AActor* DamageCauser);

	/** Current capsule yaw in [0, 360). */
	float CapsuleYaw = 0.f;
	/** CapsuleYaw has been seeded from the head yaw once. */
	bool bCapsuleYawSet = false;
	/** Instance of DecalMaterial on DistanceDecal. */
	UMaterialInstanceDynamic* DynamicDecalMaterial = nullptr;
	/** Horizontal distance of the head from the tracking origin this frame. */
	float HeadDistance = 0.f;
	/** Smoothed HeadDistance shown by the decal, within [0, 200]. */
	float DisplayedHeadDistance = 0.f;
	/** A teleport without a fade-out time finishes on the next tick, as no timer runs for it. */
	bool bFinishTeleportOnNextTick = false;
};

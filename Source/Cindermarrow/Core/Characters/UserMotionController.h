#pragma once

#include "GameFramework/Actor.h"
#include "Engine/DamageEvents.h"
#include "Engine/HitResult.h"
#include "Engine/TimerHandle.h"
#include "InputCoreTypes.h"
#include "Math/Transform.h"
#include "Templates/SubclassOf.h"
#include "UserMotionController.generated.h"

class AController;
class AMotionControllerPawn;
class AMotionControllerProjectilePath;
class AOculusTouchController;
class APickupableObject;
class UAnimSequenceBase;
class UArrowComponent;
class UHapticFeedbackEffect_Base;
class UMotionControllerComponent;
class UPaperSpriteComponent;
class UPhysicsHandleComponent;
class UPrimitiveComponent;
class USceneComponent;
class USkeletalMeshComponent;
class USoundWave;
class USphereComponent;

/**
 * One hand of the player, following its tracked controller. It selects the pickup it points at or touches, grabs
 * it with a physics handle and pulls it into the palm, drops and throws it, punches what its fist meets, passes the
 * trigger on to what it holds, plays haptic effects on its controller and hands the damage it takes to the pawn.
 */
UCLASS()
class CINDERMARROW_API AUserMotionController : public AActor
{
	GENERATED_BODY()

public:
	/** Ticks; tagged "Player"; creates the controller (root), the hand holder and mesh, the grab arrow, the touch
	 *  and punch spheres, the no-shoot sprite and the physics handle. */
	AUserMotionController();

	/** Set by the held fire weapon while its recoil plays; the hand holder is then not pulled back to rest. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bWantsToRecoil = false;

	// Components
	/** The tracked controller; the actor's root. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UMotionControllerComponent* MotionController = nullptr;

	/** Holder of the visible hand, eased back to rest relative to the controller every tick. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USceneComponent* HandMeshHolder = nullptr;

	/** The visible hand; carries the palm socket; the health bracelet sits on the right one. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USkeletalMeshComponent* HandMesh = nullptr;

	/** The fist: whatever it hits or begins to overlap is punched. Its profile tells an open hand from a closed one. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USphereComponent* HandHitSphere = nullptr;

	/** Selects the pickups it touches. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USphereComponent* SphereOverlap = nullptr;

	/** Origin and direction of the grab trace. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UArrowComponent* GrabDirection = nullptr;

	/** Holds the grabbed pickup's mesh. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UPhysicsHandleComponent* GrabPhysicsHandle = nullptr;

	// Identity
	/** Which controller this hand is: Left or Right once set up. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	EControllerHand Hand = EControllerHand::Special_9;

	/** The player's other hand, set by the pawn. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	AUserMotionController* OtherHandController = nullptr;

	/** The owning pawn, set by SetupHand. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	AMotionControllerPawn* MotionControllerPawn = nullptr;

	// Settings
	/** Length of the grab trace; the pawn hands its own over in SetupHand; 0 turns the trace off. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float GrabRange = 300.f;

	/** Draw the grab trace; copied from the pawn. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bShowGrabLaser = false;

	/** How fast the hand holder eases back to rest. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float HandCenterPullStrength = 7.5f;

	// Poses
	/** Grab pose when the held object gives none or nothing is held. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UAnimSequenceBase* DefaultGrabAnimationAsset = nullptr;

	/** Current grab pose, for the hand's animation content. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	UAnimSequenceBase* GrabAnimationAsset = nullptr;

	/** Trigger pose unless a fire weapon is held. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UAnimSequenceBase* DefaultShootAnimationAsset = nullptr;

	/** Current trigger pose, for the hand's animation content. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	UAnimSequenceBase* ShootAnimationAsset = nullptr;

	// State
	/** The selected pickup. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	APickupableObject* OverlappedObject = nullptr;

	/** The held pickup. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	APickupableObject* AttachedObject = nullptr;

	/** The grab button is held: set by GrabActor, cleared by ReleaseActor. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	bool bWantsToGrip = false;

	/** The trigger is held on a fire weapon; the weapon writes and reads it. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	bool bWantsToShoot = false;

	// Feedback
	/** Played when the hand selects a pickup and when the throw arc's validity changes. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	UHapticFeedbackEffect_Base* OnSelectedHapticEffect = nullptr;

	/** Played on a punch. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	UHapticFeedbackEffect_Base* OnPunchHapticEffect = nullptr;

	// Controller model
	/** Class of the controller model spawned at begin play. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TSubclassOf<AOculusTouchController> OculusTouchControllerClass;

	/** The spawned controller model. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	AOculusTouchController* OculusTouchController = nullptr;

	/** Identity; content may write it. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	FTransform TransformBeforeTeleport;

	// Trigger
	/** Shown for a second after a trigger pull with an empty hand. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UPaperSpriteComponent* NoShootIndicatorSprite = nullptr;

	/** Sound of a trigger pull with an empty hand. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	USoundWave* ErrorSoundWave = nullptr;

	/** Sound of a punch that hits an enemy. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundWave* PunchSoundWave = nullptr;

	// Throw arc
	/** Class of the throw arc spawned by SetupHand. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
	TSubclassOf<AMotionControllerProjectilePath> ThrowProjectilePathClass;

	/** The spawned throw arc. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	AMotionControllerProjectilePath* ThrowProjectilePath = nullptr;

	// Grabbing and throwing
	/** Closes the fist and grabs the selected pickup, dropping what was held; the grab button's press. */
	UFUNCTION(BlueprintCallable)
	void GrabActor();

	/** Opens the fist and drops what is held; the grab button's release. */
	UFUNCTION(BlueprintCallable)
	void ReleaseActor();

	/** Lets go of the held pickup, which then moves under its own physics. */
	UFUNCTION(BlueprintCallable)
	void DropActor();

	/** The throw button is pressed: the throw arc shows while something is held. */
	UFUNCTION(BlueprintCallable)
	void ThrowArc();

	/** The throw button is released: the held pickup leaves along the throw arc at its launch speed. */
	UFUNCTION(BlueprintCallable)
	void ThrowActor();

	/** Spawns the throw arc of ThrowProjectilePathClass for this hand and its pawn. */
	UFUNCTION(BlueprintCallable)
	void SpawnThrowArc();

	/** Whether the hand holds a pickup. */
	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool HasActorInHand() const;

	/** Moves the physics handle's target to the palm, ever faster during the pull-in; every tick. */
	UFUNCTION(BlueprintCallable)
	void UpdateGrabHandle(float DeltaTime);

	/** Selects what the grab trace hits, else the nearest pickup the sphere touches, and deselects when there is
	 *  neither; every tick while nothing is held. */
	UFUNCTION(BlueprintCallable)
	void UpdateOverlappedActor();

	/** Ends the pull-in: the held pickup locks to the palm; the grab's timer target. */
	UFUNCTION()
	void SnapAttachedActorToHand();

	/** The touch sphere meets an actor: select it. */
	UFUNCTION()
	void OnObjectBeginOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	/** The touch sphere leaves an actor: deselect it. */
	UFUNCTION()
	void OnObjectEndOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

	// Punching, trigger and haptics
	/** The trigger is pulled: passed on to what is held, else the no-shoot sprite and the error sound. */
	UFUNCTION(BlueprintCallable)
	void StartTriggerShootOnActor();

	/** The trigger is released: passed on to what is held. */
	UFUNCTION(BlueprintCallable)
	void EndTriggerShootOnActor();

	/** Hides the no-shoot sprite; also its timer target. */
	UFUNCTION(BlueprintCallable)
	void HideNoShootIndicatorSprite();

	/** Plays an effect on this hand's controller; nothing for a null effect or without a player controller. */
	UFUNCTION(BlueprintCallable)
	void PlayHapticEffect(UHapticFeedbackEffect_Base* Effect);

	/** A punch: 10 points of punch damage on the other actor, the punch haptic, and on an enemy the punch sound. */
	UFUNCTION()
	void HandHitActor(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit);

	/** The fist's hit event: a punch with the hit's normal impulse. */
	UFUNCTION()
	void OnHandHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit);

	/** The fist's begin-overlap event: a punch from the negated sweep normal. */
	UFUNCTION()
	void OnHandOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	/** The engine's damage, then the same damage passed to the pawn; returns the engine's result. */
	UFUNCTION()
	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

	// Set-up
	/** Called by the pawn on a newly spawned hand before its spawn finishes: its pawn, side and reach; spawns the
	 *  throw arc. */
	void SetupHand(AMotionControllerPawn* Pawn, EControllerHand InHand, float InGrabRange);

	/** Selects a pickup that no hand holds, when nothing is selected yet. */
	void TrySelectObject(AActor* Actor);

	/** Deselects the actor if it is the selection. */
	void DeselectObject(AActor* Actor);

	// Engine
	/** Spawns the controller model, mirrors a left hand and binds the sphere events. */
	void BeginPlay() override;
	/** Selection, the grab handle, the hand holder's pull-back and the throw arc. */
	void Tick(float DeltaSeconds) override;
	/** The motion controller follows this hand's side. */
	void OnActorConstruction(const FTransform& Transform) override;

private:
	/** Deselects the selection once it has gone back to its pool. */
	void ForgetDisabledSelection();
	/** A pickup in play that no hand holds. */
	bool IsSelectable(AActor* Actor) const;
	/** The selectable pickup nearest to the sphere's centre among those the sphere overlaps; null when none. */
	APickupableObject* FindTouchedPickup() const;
	/** Makes the nearest touched pickup the selection; false when the sphere touches none. */
	bool SelectTouchedPickup();
	/** Tells the world's timeline what this hand did to an actor. */
	void ReportEvent(const TCHAR* What, const AActor* Actor, const FString& Detail = FString()) const;

	/** Seconds since the current grab began. */
	float GrabElapsedTime = 0.f;
	/** The pending hide of the no-shoot sprite. */
	FTimerHandle NoShootIndicatorTimerHandle;
	/** The pending end of the grab's pull-in. */
	FTimerHandle GrabSnapTimerHandle;
	/** The socket of HandMesh the held pickup is pulled to. */
	FName PalmSocketName = FName(TEXT("palm_center"));

public:
	/** The throw button is held. */
	bool bWantsToThrow = false;
};

#pragma once

// AActor: an object placed or spawned in a level. It owns components (one of them the root, which gives the actor
// its transform), registers a tick when it begins play, and ends play when destroyed or when its level goes away.

#include "CoreMinimal.h"
#include "Delegates/DelegateCombinations.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Engine/TimerHandle.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "Actor.generated.h"

class AActor;
class APawn;
class AController;
class ULevel;
class UActorComponent;
class UChildActorComponent;
class USceneComponent;
class UPrimitiveComponent;
class UDamageType;
class FTimerManager;
struct FDamageEvent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FActorDestroyedSignature, AActor*, DestroyedActor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorEndPlaySignature, AActor*, Actor, TEnumAsByte<EEndPlayReason::Type>, EndPlayReason);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorBeginOverlapSignature, AActor*, OverlappedActor, AActor*, OtherActor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorEndOverlapSignature, AActor*, OverlappedActor, AActor*, OtherActor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FActorHitSignature, AActor*, SelfActor, AActor*, OtherActor, FVector, NormalImpulse, const FHitResult&, Hit);
// Damage notifications, raised by TakeDamage for damage that did not come to 0.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(FTakeAnyDamageSignature, AActor*, DamagedActor, float, Damage, const UDamageType*, DamageType, AController*, InstigatedBy, AActor*, DamageCauser);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_NineParams(FTakePointDamageSignature, AActor*, DamagedActor, float, Damage, AController*, InstigatedBy, FVector, HitLocation, UPrimitiveComponent*, FHitComponent, FName, BoneName, FVector, ShotFromDirection, const UDamageType*, DamageType, AActor*, DamageCauser);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_SevenParams(FTakeRadialDamageSignature, AActor*, DamagedActor, float, Damage, const UDamageType*, DamageType, FVector, Origin, FHitResult, HitInfo, AController*, InstigatedBy, AActor*, DamageCauser);

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor();

	// Reflected state
	/** Tags content and game code test with ActorHasTag. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FName> Tags;

	/** The actor's own hidden-in-game flag; it reaches neither attached actors nor collision. */
	UPROPERTY(EditAnywhere)
	bool bHidden = false;

	/** Whether damage reaches TakeDamage. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bCanBeDamaged = true;

	/** Scales the world delta this actor and its components tick with. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float CustomTimeDilation = 1.f;

	/** Seconds the actor lives after it begins play; 0 forever. */
	UPROPERTY(EditAnywhere)
	float InitialLifeSpan = 0.f;

	/** What a spawn does when the root starts in blocking geometry and the caller did not say. */
	UPROPERTY(EditAnywhere)
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingMethod = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;

	/** Raised after EndPlay and Destroyed when the actor is destroyed. */
	UPROPERTY(BlueprintAssignable)
	FActorDestroyedSignature OnDestroyed;

	/** Raised when the actor ends play, for any reason. */
	UPROPERTY(BlueprintAssignable)
	FActorEndPlaySignature OnEndPlay;

	/** Raised when a first primitive of this actor begins overlapping one of another actor. */
	UPROPERTY(BlueprintAssignable)
	FActorBeginOverlapSignature OnActorBeginOverlap;

	/** Raised when the last overlap between this actor's primitives and another actor's ends. */
	UPROPERTY(BlueprintAssignable)
	FActorEndOverlapSignature OnActorEndOverlap;

	/** Raised for every blocking hit on one of this actor's primitives (sweeps, and physics contacts when notified). */
	UPROPERTY(BlueprintAssignable)
	FActorHitSignature OnActorHit;

	/** Raised for any damage TakeDamage let through, after the point or radial notification. */
	UPROPERTY(BlueprintAssignable)
	FTakeAnyDamageSignature OnTakeAnyDamage;

	/** Raised for point damage TakeDamage let through. */
	UPROPERTY(BlueprintAssignable)
	FTakePointDamageSignature OnTakePointDamage;

	/** Raised for radial damage TakeDamage let through, with the actor's nearest hit. */
	UPROPERTY(BlueprintAssignable)
	FTakeRadialDamageSignature OnTakeRadialDamage;

	/** Tick settings; made in constructors, registered at begin play. */
	FActorTickFunction PrimaryActorTick;

	// Lifecycle
	/** Runs once when the actor starts playing: registers ticks, begins components, then the content event. */
	virtual void BeginPlay();
	/** Runs when the actor stops playing (destroyed, level change, quit). */
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
	/** Per-frame update with the actor's dilated delta. */
	virtual void Tick(float DeltaSeconds);
	/** Runs the tick: Tick and the content tick event. */
	virtual void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction);
	/** After EndPlay on destroy, before OnDestroyed. */
	virtual void Destroyed();
	/** The construction hook, once per life, with the actor's transform. */
	virtual void OnActorConstruction(const FTransform& Transform) {}
	virtual void PreInitializeComponents() {}
	virtual void PostInitializeComponents();
	void PostInitProperties() override;
	/** Root below the world's kill height: turns physics and collision off, hides and destroys the actor. */
	virtual void OnFellBelowKillZ();
	/** Root bounds outside the world: destroys the actor. */
	virtual void OutsideWorldBounds();
	/** Damage entry: the base lets generic and point damage through unchanged, scales radial damage by the
	 *  distance to the actor's nearest hit, and raises the damage notifications for a result other than 0. */
	virtual float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser);

	/** Content begin-play event. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "BeginPlay"))
	void ReceiveBeginPlay();
	/** Content tick event. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);
	/** Content end-play event. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "EndPlay"))
	void ReceiveEndPlay(EEndPlayReason::Type EndPlayReason);
	/** Content destroyed event. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Destroyed"))
	void ReceiveDestroyed();

	// Collision events
	/** The first overlap with another actor began; the base raises the content event. */
	virtual void NotifyActorBeginOverlap(AActor* OtherActor);
	/** The last overlap with another actor ended; the base raises the content event. */
	virtual void NotifyActorEndOverlap(AActor* OtherActor);
	/** A blocking hit on MyComp; the base raises the content event. */
	virtual void NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved, FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit);
	/** Content begin-overlap event. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "ActorBeginOverlap"))
	void ReceiveActorBeginOverlap(AActor* OtherActor);
	/** Content end-overlap event. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "ActorEndOverlap"))
	void ReceiveActorEndOverlap(AActor* OtherActor);
	/** Content hit event. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Hit"))
	void ReceiveHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved, FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit);

	/** Destroys the actor (see the world's destroy steps); true also when it was already being destroyed. */
	bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "DestroyActor"))
	void K2_DestroyActor();
	/** Destroys the actor after the given seconds of game time; 0 cancels. */
	UFUNCTION(BlueprintCallable)
	void SetLifeSpan(float InLifespan);
	UFUNCTION(BlueprintCallable)
	float GetLifeSpan() const;

	/** Completes a deferred spawn: construction, component initialisation, begin play, overlaps. */
	void FinishSpawning(const FTransform& Transform, bool bIsDefaultTransform = false);

	bool HasActorBegunPlay() const { return bActorHasBegunPlay; }
	bool IsActorBeginningPlay() const { return bActorIsBeginningPlay; }
	bool IsActorInitialized() const { return bActorInitialized; }
	/** True from the first step of Destroy on. */
	bool IsPendingKillPending() const { return bActorIsBeingDestroyed || IsPendingKill(); }
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }

	// Transform
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetActorLocation"))
	FVector K2_GetActorLocation() const { return GetActorLocation(); }
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetActorRotation"))
	FRotator K2_GetActorRotation() const { return GetActorRotation(); }
	FVector GetActorLocation() const;
	FRotator GetActorRotation() const;
	FQuat GetActorQuat() const;
	FVector GetActorScale3D() const;
	FTransform GetActorTransform() const;
	UFUNCTION(BlueprintCallable)
	FVector GetActorForwardVector() const;
	UFUNCTION(BlueprintCallable)
	FVector GetActorRightVector() const;
	UFUNCTION(BlueprintCallable)
	FVector GetActorUpVector() const;

	bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(FRotator NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "SetActorLocationAndRotation"))
	bool K2_SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);
	bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	UFUNCTION(BlueprintCallable)
	void SetActorScale3D(FVector NewScale3D);
	void AddActorWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddActorWorldRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddActorWorldRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddActorLocalOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	/** Moves the root with teleport physics; no encroachment adjustment. */
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "Teleport"))
	bool K2_TeleportTo(FVector DestLocation, FRotator DestRotation);
	/** The root's physics velocity when it simulates, else its component velocity. */
	virtual FVector GetVelocity() const;
	UFUNCTION(BlueprintCallable)
	float GetDistanceTo(const AActor* OtherActor) const;

	// State switches
	UFUNCTION(BlueprintCallable)
	virtual void SetActorHiddenInGame(bool bNewHidden);
	bool IsHidden() const { return bHidden; }
	/** Off: every component's effective collision is none; overlaps refresh at once. */
	UFUNCTION(BlueprintCallable)
	virtual void SetActorEnableCollision(bool bNewActorEnableCollision);
	UFUNCTION(BlueprintCallable)
	bool GetActorEnableCollision() const { return bActorEnableCollision; }
	UFUNCTION(BlueprintCallable)
	virtual void SetActorTickEnabled(bool bEnabled);
	UFUNCTION(BlueprintCallable)
	bool IsActorTickEnabled() const { return PrimaryActorTick.IsTickFunctionEnabled(); }
	/** This actor ticks after the other one. */
	void AddTickPrerequisiteActor(AActor* PrerequisiteActor);
	void AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent);
	UFUNCTION(BlueprintCallable)
	bool ActorHasTag(FName Tag) const;
	/** The actor's dilation, as game code reads it. */
	float GetActorTimeDilation() const;

	// Relations
	UFUNCTION(BlueprintCallable)
	AActor* GetOwner() const { return Owner; }
	UFUNCTION(BlueprintCallable)
	virtual void SetOwner(AActor* NewOwner);
	UFUNCTION(BlueprintCallable)
	APawn* GetInstigator() const { return Instigator; }
	template <typename T>
	T* GetInstigator() const
	{
		return Cast<T>(Instigator);
	}
	AController* GetInstigatorController() const;
	void SetInstigator(APawn* InInstigator) { Instigator = InInstigator; }
	/** The actor whose child-actor component made this one, or null. */
	UFUNCTION(BlueprintCallable)
	AActor* GetParentActor() const;
	UChildActorComponent* GetParentComponent() const;
	/** Children of child-actor components (and theirs, when asked). */
	void GetAllChildActors(TArray<AActor*>& ChildActors, bool bIncludeDescendants = true) const;
	/** Actors whose root is attached to one of this actor's components. */
	void GetAttachedActors(TArray<AActor*>& OutActors, bool bResetArray = true) const;
	/** The actor this actor's root is attached to, or null. */
	AActor* GetAttachParentActor() const;
	FName GetAttachParentSocketName() const;
	void AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
	void AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "AttachToComponent"))
	void K2_AttachToComponent(USceneComponent* Parent, FName SocketName, EAttachmentRule LocationRule, EAttachmentRule RotationRule, EAttachmentRule ScaleRule, bool bWeldSimulatedBodies);
	void DetachFromActor(const FDetachmentTransformRules& DetachmentRules);

	// Components
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetRootComponent"))
	USceneComponent* K2_GetRootComponent() const { return RootComponent; }
	USceneComponent* GetRootComponent() const { return RootComponent; }
	/** Makes the component the root; it must belong to this actor. */
	bool SetRootComponent(USceneComponent* NewRootComponent);
	/** The first owned component of the class, or null. */
	UActorComponent* FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const;
	template <typename T>
	T* FindComponentByClass() const
	{
		return static_cast<T*>(FindComponentByClass(T::StaticClass()));
	}
	UFUNCTION(BlueprintCallable)
	TArray<UActorComponent*> GetComponentsByClass(TSubclassOf<UActorComponent> ComponentClass) const;
	UFUNCTION(BlueprintCallable)
	TArray<UActorComponent*> GetComponentsByTag(TSubclassOf<UActorComponent> ComponentClass, FName Tag) const;
	template <typename T>
	void GetComponents(TArray<T*>& OutComponents, bool bIncludeFromChildActors = false) const
	{
		OutComponents.Reset();
		ForEachComponent(bIncludeFromChildActors, [&OutComponents](UActorComponent* Component) {
			if (T* Typed = Cast<T>(Component))
			{
				OutComponents.Add(Typed);
			}
		});
	}
	/** Owned components in creation order, live ones only. */
	const TArray<UActorComponent*>& GetOwnedComponents() const { return OwnedComponents; }
	/** Registers every owned component that is not yet registered. */
	void RegisterAllComponents();
	void UnregisterAllComponents();
	/** Component initialisation of the spawn: PreInitializeComponents, InitializeComponent, PostInitializeComponents. */
	void InitializeComponents();
	/** The union of the world boxes of the actor's own registered primitives (colliding ones only when asked). */
	UFUNCTION(BlueprintCallable)
	void GetActorBounds(bool bOnlyCollidingComponents, FVector& Origin, FVector& BoxExtent) const;

	// Overlaps
	/** Actors overlapping any of this actor's primitives, once each, optionally of a class; never this actor. */
	UFUNCTION(BlueprintCallable)
	void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
	/** Primitives of other actors and of this one overlapping this actor's primitives, once each. */
	UFUNCTION(BlueprintCallable)
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OverlappingComponents) const;
	/** True when one of this actor's primitives overlaps one of Other's. */
	UFUNCTION(BlueprintCallable)
	bool IsOverlappingActor(const AActor* Other) const;
	/** Refreshes the overlaps of every registered primitive of the actor. */
	void UpdateOverlaps(bool bDoNotifies = true);

	// World
	UWorld* GetWorld() const override;
	ULevel* GetLevel() const;
	FTimerManager& GetWorldTimerManager() const;

	// Internal, for components and the world
	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);
	/** Places the root (unless SpawnTransform is null), registers the components and, unless deferred, runs the
	 *  spawn's remaining steps (construction, initialisation, begin play if due). */
	void PostSpawnInitialize(const FTransform* SpawnTransform, const FRotator* SpawnRotation, bool bDeferConstruction);
	/** Begin play as the world's pass or a finished spawn calls it. */
	void DispatchBeginPlay();
	/** End play on the actor and its begun components, once per life. */
	void RouteEndPlay(EEndPlayReason::Type EndPlayReason);
	/** The transform a deferred spawn was created with. */
	const FTransform& GetDeferredSpawnTransform() const { return DeferredSpawnTransform; }
	bool IsDeferredSpawnPending() const { return bDeferredSpawnPending; }
	void SetParentComponent(UChildActorComponent* Component) { ParentComponent = Component; }

protected:
	/** The actor's owner (damage, relevance and spawn bookkeeping). */
	UPROPERTY()
	AActor* Owner = nullptr;

	/** The pawn responsible for what this actor does. */
	UPROPERTY(BlueprintReadWrite)
	APawn* Instigator = nullptr;

	/** Gives the actor its transform; the rest of the scene components hang below it. */
	UPROPERTY()
	USceneComponent* RootComponent = nullptr;

private:
	void ForEachComponent(bool bIncludeFromChildActors, const TFunction<void(UActorComponent*)>& Visit) const;
	void LifeSpanExpired();
	/** Construction, component initialisation and, when the world plays, begin play. */
	void FinishSpawningInternal();
	/** Whether begin play waits for a parent child-actor component or for the world's begin-play pass. */
	bool ShouldDeferBeginPlay() const;

	/** Off: no component collides. */
	UPROPERTY()
	bool bActorEnableCollision = true;

	TArray<UActorComponent*> OwnedComponents;
	UChildActorComponent* ParentComponent = nullptr;
	FTransform DeferredSpawnTransform;
	FTimerHandle TimerHandle_LifeSpanExpired;
	bool bActorHasBegunPlay = false;
	bool bActorIsBeginningPlay = false;
	bool bActorInitialized = false;
	bool bActorIsBeingDestroyed = false;
	bool bDeferredSpawnPending = false;
	bool bHasEndedPlay = false;
	bool bHasRunConstruction = false;
};

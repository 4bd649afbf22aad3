#pragma once

// UActorComponent: reusable behaviour owned by an actor (or, rarely, by the world alone). It registers with its
// owner's world, may tick, and begins and ends play with its owner.

#include "CoreMinimal.h"
#include "Delegates/DelegateCombinations.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Templates/Casts.h"
#include "UObject/Object.h"
#include "ActorComponent.generated.h"

class AActor;
class UActorComponent;
class UWorld;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorComponentActivatedSignature, UActorComponent*, Component, bool, bReset);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FActorComponentDeactivateSignature, UActorComponent*, Component);

UCLASS(DefaultToInstanced, BlueprintType, Abstract)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	UActorComponent();

	/** Tags tested with ComponentHasTag. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FName> ComponentTags;

	/** Activates at the owner's component initialisation (or at registration after it). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bAutoActivate = false;

	/** Raised when Activate turns the component on. */
	UPROPERTY(BlueprintAssignable)
	FActorComponentActivatedSignature OnComponentActivated;

	/** Raised when Deactivate turns the component off. */
	UPROPERTY(BlueprintAssignable)
	FActorComponentDeactivateSignature OnComponentDeactivated;

	/** Tick settings; made in constructors, registered at begin play. */
	FActorComponentTickFunction PrimaryComponentTick;

	/** Whether InitializeComponent runs during the owner's component initialisation. */
	bool bWantsInitializeComponent = false;

	// Lifecycle
	/** Once per life, after the owner's tick registered. */
	virtual void BeginPlay();
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
	/** Per-frame update with the owner's dilated delta. */
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);
	virtual void InitializeComponent();
	virtual void UninitializeComponent() {}
	virtual void OnRegister();
	virtual void OnUnregister();
	void PostInitProperties() override;

	/** Content begin-play event. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "BeginPlay"))
	void ReceiveBeginPlay();
	/** Content tick event. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);
	/** Content end-play event. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "EndPlay"))
	void ReceiveEndPlay(EEndPlayReason::Type EndPlayReason);

	// Registration
	/** Registers with the owner's world; an unowned component uses RegisterComponentWithWorld. */
	void RegisterComponent();
	void RegisterComponentWithWorld(UWorld* InWorld);
	void UnregisterComponent();
	bool IsRegistered() const { return bRegistered; }
	/** Ends play if begun, unregisters and marks the component pending kill. */
	virtual void DestroyComponent(bool bPromoteChildren = false);
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "DestroyComponent"))
	void K2_DestroyComponent(UObject* Object);

	// Activation and tick
	UFUNCTION(BlueprintCallable)
	virtual void Activate(bool bReset = false);
	UFUNCTION(BlueprintCallable)
	virtual void Deactivate();
	UFUNCTION(BlueprintCallable)
	virtual void SetActive(bool bNewActive, bool bReset = false);
	UFUNCTION(BlueprintCallable)
	bool IsActive() const { return bIsActive; }
	UFUNCTION(BlueprintCallable)
	virtual void SetComponentTickEnabled(bool bEnabled);
	UFUNCTION(BlueprintCallable)
	bool IsComponentTickEnabled() const { return PrimaryComponentTick.IsTickFunctionEnabled(); }
	void AddTickPrerequisiteActor(AActor* PrerequisiteActor);
	void AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent);
	void SetTickGroup(ETickingGroup NewTickGroup) { PrimaryComponentTick.TickGroup = NewTickGroup; }

	UFUNCTION(BlueprintCallable)
	bool ComponentHasTag(FName Tag) const;

	// Ownership
	/** The actor the outer chain reaches; null for world-owned components. */
	UFUNCTION(BlueprintCallable)
	AActor* GetOwner() const;
	template <typename T>
	T* GetOwner() const
	{
		return Cast<T>(GetOwner());
	}
	UWorld* GetWorld() const override;
	bool HasBegunPlay() const { return bHasBegunPlay; }
	bool IsBeingDestroyed() const { return bIsBeingDestroyed; }

	// Internal, for the owner and the world
	/** Begin play once per life; registers the tick first. */
	void DispatchBeginPlay();
	/** End play if begun. */
	void RouteEndPlay(EEndPlayReason::Type EndPlayReason);
	/** Registers the component's tick with its world, honouring an explicit switch made before. */
	void RegisterComponentTickFunctions(bool bRegister);
	bool HasBeenInitialized() const { return bHasBeenInitialized; }

protected:
	/** Runs once the component is registered (scene components update their transform here). */
	virtual void OnComponentCreated() {}
	/** Sets whether the component counts as active, without touching its tick or raising events (for components
	 *  whose activity is a playback of their own: audio, particles). */
	void SetActiveFlag(bool bNewIsActive) { bIsActive = bNewIsActive; }

private:
	UWorld* WorldPrivate = nullptr;
	bool bRegistered = false;
	bool bIsActive = false;
	bool bHasBegunPlay = false;
	bool bHasBeenInitialized = false;
	bool bIsBeingDestroyed = false;
	/** The outer last found to be an actor: asked for on every query and move, the owner needs no walk of the
	 *  outer chain while the outer stays that actor. */
	mutable const UObject* OwnerOuter = nullptr;
};

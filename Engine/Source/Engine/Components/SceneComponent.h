#pragma once

// USceneComponent: a component with a transform relative to its attach parent (or a socket of it). World transforms
// are derived from the chain of parents whenever they are read, so a moved parent carries its children at once.

#include "Components/ActorComponent.h"
#include "Engine/HitResult.h"
#include "SceneComponent.generated.h"

/** What caused a transform update, for components that mirror it elsewhere (physics, overlaps). */
enum class EUpdateTransformFlags : int32
{
	None = 0x0,
	SkipPhysicsUpdate = 0x1,
	PropagateFromParent = 0x2,
	OnlyUpdateIfUsingSocket = 0x4
};

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USceneComponent();

	// Reflected transform and state
	/** Location relative to the parent (or the world with bAbsoluteLocation). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FVector RelativeLocation = FVector::ZeroVector;
	/** Rotation relative to the parent, kept as given (a pitch of 252 reads back 252). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FRotator RelativeRotation = FRotator::ZeroRotator;
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FVector RelativeScale3D = FVector::OneVector;
	/** Velocity of the component when it does not simulate (set by movers). */
	UPROPERTY()
	FVector ComponentVelocity = FVector::ZeroVector;

	UPROPERTY(EditAnywhere)
	bool bAbsoluteLocation = false;
	UPROPERTY(EditAnywhere)
	bool bAbsoluteRotation = false;
	UPROPERTY(EditAnywhere)
	bool bAbsoluteScale = false;

	UPROPERTY(EditAnywhere)
	bool bVisible = true;
	UPROPERTY(EditAnywhere)
	bool bHiddenInGame = false;

	UPROPERTY(EditAnywhere)
	TEnumAsByte<EComponentMobility::Type> Mobility = EComponentMobility::Movable;

	// Attachment
	/** Attaches before registration (constructors and content). */
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
	/** Attaches with the rules; false for self, a cycle or a null parent. Re-parents an attached component. */
	bool AttachToComponent(USceneComponent* InParent, const FAttachmentTransformRules& AttachmentRules, FName InSocketName = NAME_None);
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "AttachToComponent"))
	bool K2_AttachToComponent(USceneComponent* Parent, FName SocketName, EAttachmentRule LocationRule, EAttachmentRule RotationRule, EAttachmentRule ScaleRule, bool bWeldSimulatedBodies);
	void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);
	UFUNCTION(BlueprintCallable)
	USceneComponent* GetAttachParent() const { return AttachParent; }
	UFUNCTION(BlueprintCallable)
	FName GetAttachSocketName() const { return AttachSocketName; }
	const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }
	UFUNCTION(BlueprintCallable)
	int32 GetNumChildrenComponents() const { return AttachChildren.Num(); }
	UFUNCTION(BlueprintCallable)
	USceneComponent* GetChildComponent(int32 ChildIndex) const;
	void GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const;
	void GetParentComponents(TArray<USceneComponent*>& Parents) const;
	/** True when this component is Parent or below it. */
	bool IsAttachedTo(const USceneComponent* Parent) const;

	// Relative transform
	void SetRelativeLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetRelativeTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	UFUNCTION(BlueprintCallable)
	void SetRelativeScale3D(FVector NewScale3D);
	void AddRelativeLocation(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddRelativeRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddLocalOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddLocalRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddLocalRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	FTransform GetRelativeTransform() const;
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "SetRelativeLocation"))
	void K2_SetRelativeLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "SetRelativeRotation"))
	void K2_SetRelativeRotation(FRotator NewRotation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);

	// World transform
	void SetWorldLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetWorldTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	UFUNCTION(BlueprintCallable)
	void SetWorldScale3D(FVector NewScale);
	void AddWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddWorldRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddWorldRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddWorldTransform(const FTransform& DeltaTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "SetWorldLocation"))
	void K2_SetWorldLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "SetWorldRotation"))
	void K2_SetWorldRotation(FRotator NewRotation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "SetWorldLocationAndRotation"))
	void K2_SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);

	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetWorldLocation"))
	FVector K2_GetComponentLocation() const { return GetComponentLocation(); }
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetWorldRotation"))
	FRotator K2_GetComponentRotation() const { return GetComponentRotation(); }
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetWorldScale"))
	FVector K2_GetComponentScale() const { return GetComponentScale(); }
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetWorldTransform"))
	FTransform K2_GetComponentToWorld() const { return GetComponentTransform(); }
	FVector GetComponentLocation() const;
	FRotator GetComponentRotation() const;
	FQuat GetComponentQuat() const;
	FVector GetComponentScale() const;
	/** Relative × parent (socket) transform, with the absolute parts taken as stored. */
	FTransform GetComponentTransform() const;
	const FTransform GetComponentToWorld() const { return GetComponentTransform(); }
	UFUNCTION(BlueprintCallable)
	FVector GetForwardVector() const;
	UFUNCTION(BlueprintCallable)
	FVector GetRightVector() const;
	UFUNCTION(BlueprintCallable)
	FVector GetUpVector() const;
	UFUNCTION(BlueprintCallable)
	virtual FVector GetComponentVelocity() const { return ComponentVelocity; }
	UFUNCTION(BlueprintCallable)
	void SetAbsolute(bool bNewAbsoluteLocation = false, bool bNewAbsoluteRotation = false, bool bNewAbsoluteScale = false);

	// Sockets
	/** The socket's transform; an unknown name or None gives the component's transform. */
	virtual FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const;
	UFUNCTION(BlueprintCallable)
	FVector GetSocketLocation(FName InSocketName) const;
	UFUNCTION(BlueprintCallable)
	FRotator GetSocketRotation(FName InSocketName) const;
	FQuat GetSocketQuaternion(FName InSocketName) const;
	UFUNCTION(BlueprintCallable)
	virtual bool DoesSocketExist(FName InSocketName) const { return false; }
	virtual bool HasAnySockets() const { return false; }

	// Mobility and visibility
	UFUNCTION(BlueprintCallable)
	virtual void SetMobility(EComponentMobility::Type NewMobility);
	/** Visibility of this component (and its children when asked); independent of collision and ticks. */
	UFUNCTION(BlueprintCallable)
	void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
	UFUNCTION(BlueprintCallable)
	void ToggleVisibility(bool bPropagateToChildren = false);
	UFUNCTION(BlueprintCallable)
	bool IsVisible() const { return bVisible; }
	UFUNCTION(BlueprintCallable)
	void SetHiddenInGame(bool NewHidden, bool bPropagateToChildren = false);
	/** Visible, not hidden in game, and the owner not hidden. */
	bool IsRendered() const;

	// Overrides
	void OnRegister() override;
	void OnUnregister() override;
	void DestroyComponent(bool bPromoteChildren = false) override;

	/** Runs on this component and its descendants whenever their world transform changes. */
	virtual void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport) {}
	/** Runs after attachment changes. */
	virtual void OnAttachmentChanged() {}

protected:
	/** Moves the component by Delta to NewRotation; primitives sweep their shape here. True when it moved. */
	virtual bool MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit, ETeleportType Teleport);
	/** Tells this component and its descendants that their world transforms changed. */
	void PropagateTransformUpdate(ETeleportType Teleport);
	/** The same for the descendants only, without allocating. */
	void PropagateTransformUpdateToChildren(ETeleportType Teleport);
	/** False (with a warning) for a registered static component during play. */
	bool CheckStaticMobilityAllowsMove() const;
	/** The parent's transform at the attach socket, identity when unattached. */
	FTransform GetAttachParentTransform() const;
	/** Stores a world transform as the relative one, honouring the absolute parts. */
	void SetRelativeFromWorld(const FTransform& NewWorld, bool bKeepRotator, const FRotator& RotatorHint);

	UPROPERTY()
	USceneComponent* AttachParent = nullptr;
	UPROPERTY()
	FName AttachSocketName;
	UPROPERTY()
	TArray<USceneComponent*> AttachChildren;

private:
	void MoveTo(const FTransform& NewWorld, bool bSweep, FHitResult* OutHit, ETeleportType Teleport, const FRotator* RotatorHint);
	void RemoveFromParent();
	/** The world transform from the relative one and the parent's. */
	FTransform ComputeComponentTransform(const FTransform& Parent) const;

	/** What the world transform was last worked out from (the relative parts, the absolute flags and the parent's
	 *  transform, bit for bit) and the result: asked for many times a frame, it is worked out again only when one
	 *  of them changed. */
	struct FWorldTransformCache
	{
		static constexpr int32 NumInputs = 19;
		float Inputs[NumInputs] = {};
		uint32 Flags = 0;
		bool bValid = false;
		FTransform World;
	};
	mutable FWorldTransformCache WorldCache;
};

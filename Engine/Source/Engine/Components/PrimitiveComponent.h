#pragma once

// UPrimitiveComponent: a scene component with geometry. It carries the collision settings (a profile and edits),
// takes part in overlaps, sweeps and hits, and is a body of the world's physics scene while registered: static,
// kinematic (moved by its owner) or dynamic (moved by the physics step). Lengths in centimetres, masses in kg.

#include "CollisionQueryParams.h"
#include "Components/SceneComponent.h"
#include "Delegates/DelegateCombinations.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Math/Box.h"
#include "PhysicsEngine/AggregateGeom.h"
#include "PhysicsEngine/BodyInstance.h"
#include "Templates/SubclassOf.h"
#include "PrimitiveComponent.generated.h"

class AActor;
class UMaterialInstanceDynamic;
class UMaterialInterface;
class UPrimitiveComponent;
struct FPhysicsBodyRecord;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(FComponentHitSignature, UPrimitiveComponent*, HitComponent, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, FVector, NormalImpulse, const FHitResult&, Hit);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FComponentBeginOverlapSignature, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex, bool, bFromSweep, const FHitResult&, SweepResult);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FComponentEndOverlapSignature, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex);

/** One current overlap: the other primitive and its body. */
struct FOverlapInfo
{
	UPrimitiveComponent* Component = nullptr;
	int32 BodyIndex = INDEX_NONE;

	FOverlapInfo() = default;
	FOverlapInfo(UPrimitiveComponent* InComponent, int32 InBodyIndex) : Component(InComponent), BodyIndex(InBodyIndex) {}
	bool operator==(const FOverlapInfo& Other) const { return Component == Other.Component && BodyIndex == Other.BodyIndex; }
};

UCLASS(Abstract, BlueprintType)
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPrimitiveComponent();

	// Reflected settings
	/** Collision and physics settings of the body. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FBodyInstance BodyInstance;

	/** Whether this primitive begins and ends overlaps (both sides of a pair need it). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bGenerateOverlapEvents = true;

	/** Stored for the navigation build only. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bCanEverAffectNavigation = true;

	/** Stored; nothing is drawn. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool CastShadow = true;

	// Events
	/** A blocking hit: sweeps of this or the other primitive, or physics contacts when notified. */
	UPROPERTY(BlueprintAssignable)
	FComponentHitSignature OnComponentHit;
	UPROPERTY(BlueprintAssignable)
	FComponentBeginOverlapSignature OnComponentBeginOverlap;
	UPROPERTY(BlueprintAssignable)
	FComponentEndOverlapSignature OnComponentEndOverlap;

	// Geometry
	/** The simple collision in component space, unscaled; the base has none. */
	virtual void GetBodyGeometry(FKAggregateGeom& OutGeom) const;
	/** Rebuilds the body from the current geometry, settings and scale; refreshes overlaps. */
	void RecreatePhysicsState();
	/** The collision as a query shape, grown by Inflation; the base gives the box of its bounds. */
	virtual FCollisionShape GetCollisionShape(float Inflation = 0.f) const;
	/** The world-space box around the geometry at LocalToWorld; a point at the origin without geometry. */
	virtual FBox CalcBoundingBox(const FTransform& LocalToWorld) const;
	/** The box around the geometry where the component is now. */
	FBox GetWorldBounds() const { return CalcBoundingBox(GetComponentTransform()); }
	/** Friction and restitution of the body's surface (0.7 and 0.3 unless an asset says otherwise). */
	virtual void GetBodyMaterial(float& OutFriction, float& OutRestitution) const;
	/** The mass an asset gives the body; 0 lets the volume decide. */
	virtual float GetBodyAssetMassInKg() const { return 0.f; }

	// Collision settings
	/** Replaces mode, object type and every response with the profile's; an unknown name warns and changes nothing. */
	UFUNCTION(BlueprintCallable)
	virtual void SetCollisionProfileName(FName InCollisionProfileName);
	/** The profile, or "Custom" once the settings were edited. */
	UFUNCTION(BlueprintCallable)
	FName GetCollisionProfileName() const { return BodyInstance.GetCollisionProfileName(); }
	UFUNCTION(BlueprintCallable)
	virtual void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	/** The effective mode: none while the owner's collision is off. */
	UFUNCTION(BlueprintCallable)
	virtual ECollisionEnabled::Type GetCollisionEnabled() const;
	bool IsCollisionEnabled() const { return GetCollisionEnabled() != ECollisionEnabled::NoCollision; }
	bool IsQueryCollisionEnabled() const;
	bool IsPhysicsCollisionEnabled() const;
	UFUNCTION(BlueprintCallable)
	void SetCollisionObjectType(ECollisionChannel Channel);
	UFUNCTION(BlueprintCallable)
	ECollisionChannel GetCollisionObjectType() const { return BodyInstance.GetObjectType(); }
	UFUNCTION(BlueprintCallable)
	void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
	UFUNCTION(BlueprintCallable)
	void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);
	void SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses);
	UFUNCTION(BlueprintCallable)
	ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const { return BodyInstance.GetResponseToChannel(Channel); }
	const FCollisionResponseContainer& GetCollisionResponseToChannels() const { return BodyInstance.GetResponseToChannels(); }
	/** The lesser of the two primitives' responses to each other's object type. */
	ECollisionResponse GetPairResponse(const UPrimitiveComponent* Other) const;
	UFUNCTION(BlueprintCallable)
	void SetGenerateOverlapEvents(bool bInGenerateOverlapEvents);
	UFUNCTION(BlueprintCallable)
	void SetNotifyRigidBodyCollision(bool bNewNotifyRigidBodyCollision);
	UFUNCTION(BlueprintCallable)
	void SetCastShadow(bool NewCastShadow) { CastShadow = NewCastShadow; }
	UFUNCTION(BlueprintCallable)
	void SetCanEverAffectNavigation(bool bRelevant) { bCanEverAffectNavigation = bRelevant; }

	// Overlaps
	/** The primitives overlapping this one now, in the order the overlaps began. */
	UFUNCTION(BlueprintCallable)
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const;
	/** The owners of the overlapping primitives, once each, optionally of a class. */
	UFUNCTION(BlueprintCallable)
	void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
	UFUNCTION(BlueprintCallable)
	bool IsOverlappingActor(const AActor* Other) const;
	UFUNCTION(BlueprintCallable)
	bool IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const;
	/** The current overlaps with their bodies, as the world's overlap tracker keeps them. */
	const TArray<FOverlapInfo>& GetOverlapInfos() const;
	/** Finds the current overlaps and begins and ends the changed ones, with or without events. */
	void UpdateOverlaps(bool bDoNotifies = true);

	// Physics
	UFUNCTION(BlueprintCallable)
	virtual void SetSimulatePhysics(bool bSimulate);
	/** True while the body is dynamic in the physics scene. */
	UFUNCTION(BlueprintCallable)
	virtual bool IsSimulatingPhysics(FName BoneName = NAME_None) const;
	UFUNCTION(BlueprintCallable)
	virtual void SetEnableGravity(bool bGravityEnabled);
	/** The gravity switch; readable on class default objects. */
	UFUNCTION(BlueprintCallable)
	virtual bool IsGravityEnabled() const { return BodyInstance.bEnableGravity; }
	UFUNCTION(BlueprintCallable)
	virtual void SetPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent = false, FName BoneName = NAME_None);
	UFUNCTION(BlueprintCallable)
	virtual FVector GetPhysicsLinearVelocity(FName BoneName = NAME_None) const;
	UFUNCTION(BlueprintCallable)
	virtual void SetAllPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent = false);
	UFUNCTION(BlueprintCallable)
	virtual void SetPhysicsAngularVelocityInDegrees(FVector NewAngVel, bool bAddToCurrent = false, FName BoneName = NAME_None);
	void SetPhysicsAngularVelocityInRadians(FVector NewAngVel, bool bAddToCurrent = false, FName BoneName = NAME_None);
	UFUNCTION(BlueprintCallable)
	virtual void SetAllPhysicsAngularVelocityInDegrees(const FVector& NewAngVel, bool bAddToCurrent = false);
	UFUNCTION(BlueprintCallable)
	virtual FVector GetPhysicsAngularVelocityInDegrees(FName BoneName = NAME_None) const;
	FVector GetPhysicsAngularVelocityInRadians(FName BoneName = NAME_None) const;
	/** Δv = J / m, or J with bVelChange. */
	UFUNCTION(BlueprintCallable)
	virtual void AddImpulse(FVector Impulse, FName BoneName = NAME_None, bool bVelChange = false);
	/** Also turns the body by the impulse's moment about its centre. */
	UFUNCTION(BlueprintCallable)
	virtual void AddImpulseAtLocation(FVector Impulse, FVector Location, FName BoneName = NAME_None);
	/** A force (or acceleration) applied through the next step. */
	UFUNCTION(BlueprintCallable)
	virtual void AddForce(FVector Force, FName BoneName = NAME_None, bool bAccelChange = false);
	UFUNCTION(BlueprintCallable)
	virtual void AddForceAtLocation(FVector Force, FVector Location, FName BoneName = NAME_None);
	/** A torque (kg·cm²/s²) applied through the next step. */
	UFUNCTION(BlueprintCallable)
	virtual void AddTorqueInRadians(FVector Torque, FName BoneName = NAME_None, bool bAccelChange = false);
	UFUNCTION(BlueprintCallable)
	void SetLinearDamping(float InDamping);
	UFUNCTION(BlueprintCallable)
	float GetLinearDamping() const { return BodyInstance.LinearDamping; }
	UFUNCTION(BlueprintCallable)
	void SetAngularDamping(float InDamping);
	UFUNCTION(BlueprintCallable)
	float GetAngularDamping() const { return BodyInstance.AngularDamping; }
	UFUNCTION(BlueprintCallable)
	void SetMassScale(FName BoneName = NAME_None, float InMassScale = 1.f);
	UFUNCTION(BlueprintCallable)
	float GetMassScale(FName BoneName = NAME_None) const { return BodyInstance.MassScale; }
	/** Sets the mass by hand (or goes back to the derived one). */
	UFUNCTION(BlueprintCallable)
	void SetMassOverrideInKg(FName BoneName = NAME_None, float MassInKg = 1.f, bool bOverrideMass = true);
	/** The body's mass; 0 without a body. */
	UFUNCTION(BlueprintCallable)
	virtual float GetMass() const;
	UFUNCTION(BlueprintCallable)
	virtual void WakeRigidBody(FName BoneName = NAME_None);
	UFUNCTION(BlueprintCallable)
	virtual void WakeAllRigidBodies();
	UFUNCTION(BlueprintCallable)
	virtual void PutRigidBodyToSleep(FName BoneName = NAME_None);
	UFUNCTION(BlueprintCallable)
	bool RigidBodyIsAwake(FName BoneName = NAME_None) const;
	/** Teleports every simulated body to the location, keeping rotation and velocity. */
	virtual void MoveAllBodiesTo(const FVector& Location);
	/** Stored, not enforced. */
	UFUNCTION(BlueprintCallable)
	void SetConstraintMode(EDOFMode::Type ConstraintMode) { BodyInstance.DOFMode = ConstraintMode; }
	FBodyInstance* GetBodyInstance(FName BoneName = NAME_None, bool bGetWelded = true) { return &BodyInstance; }
	const FBodyInstance* GetBodyInstance(FName BoneName = NAME_None, bool bGetWelded = true) const { return &BodyInstance; }
	/** The body of a bone for multi-body primitives (ragdolls); 0, the root body, otherwise. */
	virtual int32 GetBodyIndexForBone(FName BoneName) const;

	// Materials (looked up and read only: nothing is drawn)
	/** Number of material elements; a plain primitive has none. */
	UFUNCTION(BlueprintCallable)
	virtual int32 GetNumMaterials() const { return 0; }
	/** The element's material; null for a plain primitive. */
	UFUNCTION(BlueprintCallable)
	virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const { return nullptr; }
	/** Overrides the element's material (null clears the override); nothing on a plain primitive. */
	UFUNCTION(BlueprintCallable)
	virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material) {}
	/** The element's dynamic instance: the one it has, else a new one of its material, set as its override; null
	 *  (with a warning) for an empty or out-of-range element. */
	UFUNCTION(BlueprintCallable)
	virtual UMaterialInstanceDynamic* CreateAndSetMaterialInstanceDynamic(int32 ElementIndex);
	/** Sets one element of a list of material overrides, growing the list as needed; a negative element does nothing. */
	static void SetMaterialOverride(TArray<UMaterialInterface*>& Overrides, int32 ElementIndex, UMaterialInterface* Material);

	// Test hook
	/** Dispatches a physics hit on Comp as the step would: its owner's hit events, then its own. */
	static void InjectHit(UPrimitiveComponent* Comp, UPrimitiveComponent* OtherComp, const FVector& NormalImpulse, const FHitResult& Hit);

	// Overrides
	FVector GetComponentVelocity() const override;
	void SetMobility(EComponentMobility::Type NewMobility) override;
	void OnRegister() override;
	void OnUnregister() override;
	void BeginPlay() override;
	void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport) override;

	// Internal, for the physics scene and the owner
	/** Re-reads the collision settings into the physics scene and refreshes overlaps. */
	void OnComponentCollisionSettingsChanged();
	/** The geometry scaled by the world scale as bodies use it. */
	virtual void GetScaledBodyGeometry(FKAggregateGeom& OutGeom, const FVector& WorldScale) const;
	/** Mesh scaling: boxes and hulls per axis, spheres by the smallest axis, capsules radius by the larger of X and Y
	 *  and length by Z. */
	static void ScaleGeometry(const FKAggregateGeom& Geom, const FVector& WorldScale, FKAggregateGeom& OutGeom);
	/** Whether overlaps are tracked: registered, with query collision and overlap events, owner done spawning. */
	bool CanTrackOverlaps() const;
	/** Places the component where the physics step left its body, without writing it back to the body. */
	void SetWorldTransformFromPhysics(const FTransform& NewWorld);
	/** Raises the events of a blocking sweep hit on the mover and on the hit primitive. */
	void DispatchBlockingHit(const FHitResult& BlockingHit);
	/** Raises a hit on this primitive's owner and on this primitive. */
	void DispatchHitEvents(UPrimitiveComponent* OtherComp, const FVector& NormalImpulse, const FHitResult& Hit, bool bSelfMoved = true);

	/** The physics scene's record of this primitive's bodies; null without bodies. */
	FPhysicsBodyRecord* PhysicsRecord = nullptr;

protected:
	bool MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit, ETeleportType Teleport) override;
	/** The scene of the world the component is registered with, or null. */
	class FPhysScene* GetPhysicsScene() const;
	/** The overlap tracker of the component's world, or null. */
	class FOverlapTracker* GetOverlapTracker() const;
	/** Rebuilds the body after a geometry change; overlaps refresh when asked. */
	void RebuildPhysicsState(bool bUpdateOverlaps);

private:
	friend class FOverlapTracker;

	/** True while the physics step writes the body's pose into the component. */
	bool bMovingFromPhysics = false;
	/** The overlap tracker's entry for this primitive, or INDEX_NONE. */
	int32 OverlapEntry = INDEX_NONE;
};

#pragma once

// USkeletalMeshComponent: a mesh with bones and sockets, held in the asset's reference pose. Bones count as sockets.
// A ragdoll writes its bodies back with SetBoneWorldTransform; such a bone keeps that world transform (and carries
// the bones below it) until the pose is reset or the mesh changes. Playing an animation sequence drives time and
// notifies in the component's tick (dilated with its owner), never the pose; the owner's class may add animation
// rules (FAnimationRules) that start and stop sequences on its bool properties.

#include "Animation/AnimationRule.h"
#include "Components/MeshComponent.h"
#include "PhysicsEngine/AggregateGeom.h"
#include "SkeletalMeshComponent.generated.h"

class FBoolProperty;
class UAnimSequenceBase;
class UAnimationAsset;
class UPhysicsAsset;
struct FAnimNotifyEvent;
class USkeletalMesh;

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API USkeletalMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	/** Collision profile "BlockAllDynamic"; ticks (pre-physics) only while it plays or follows animation rules. */
	USkeletalMeshComponent();

	/** Takes up the animation rules of the owner's class for this mesh. */
	void BeginPlay() override;
	/** Follows the animation rules, then advances the playing sequence and fires the notifies it passes. */
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Mesh
	/** The mesh whose bones and sockets this component has; content sets it, play changes it through SetSkeletalMesh. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	USkeletalMesh* SkeletalMesh = nullptr;

	/** Uses NewMesh (null for none): back to its reference pose, collision rebuilt, socket children moved. */
	UFUNCTION(BlueprintCallable)
	virtual void SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose = true);
	/** The mesh in use, or null. */
	USkeletalMesh* GetSkeletalMesh() const { return SkeletalMesh; }
	/** The mesh's physics asset, or null. */
	UFUNCTION(BlueprintCallable)
	UPhysicsAsset* GetPhysicsAsset() const;

	// Rendering (stored state)
	/** Whether the mesh casts a capsule shadow from indirect light. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bCastCapsuleIndirectShadow = false;

	// Bones
	/** Number of bones of the mesh; 0 without one. */
	UFUNCTION(BlueprintCallable)
	int32 GetNumBones() const;
	/** The bone's name, or None for a bad index. */
	UFUNCTION(BlueprintCallable)
	FName GetBoneName(int32 BoneIndex) const;
	/** Index of the bone of that name, or INDEX_NONE. */
	UFUNCTION(BlueprintCallable)
	int32 GetBoneIndex(FName BoneName) const;
	/** Index of the bone's parent; INDEX_NONE for the root or a bad index. */
	int32 GetParentBone(int32 BoneIndex) const;
	/** Name of the bone's parent; None for the root or an unknown bone. */
	UFUNCTION(BlueprintCallable)
	FName GetParentBone(FName BoneName) const;
	/** The bone's world transform; the component's transform for a bad index. */
	FTransform GetBoneTransform(int32 BoneIndex) const;
	/** Puts the bone at World (ragdoll write-back); it stays there, carrying the bones below, until the pose resets. */
	void SetBoneWorldTransform(int32 BoneIndex, const FTransform& World);
	/** True while the bone holds a transform written by SetBoneWorldTransform. */
	bool IsBoneTransformOverridden(int32 BoneIndex) const;
	/** Back to the reference pose: every bone follows the component again. */
	void ResetBoneTransforms();

	// Sockets: the mesh's sockets, then its bones
	/** The socket's or bone's transform; unknown names and None give the component's transform. */
	FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const override;
	/** True for a socket or a bone of the mesh. */
	bool DoesSocketExist(FName InSocketName) const override;
	/** True when the mesh has a socket or a bone. */
	bool HasAnySockets() const override;
	/** The mesh's socket names in authored order, then its bone names in hierarchy order. */
	TArray<FName> GetAllSocketNames() const;
	/** The bone a socket is fixed to, the bone itself for a bone name, None otherwise. */
	UFUNCTION(BlueprintCallable)
	FName GetSocketBoneName(FName InSocketName) const;

	// Animation
	/** Pauses the playing animation where it is; the animation rules wait as well. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bPauseAnims = false;
	/** Plays NewAnimToPlay from its start (null stops playing). A sequence that is not looping stops at its end. */
	UFUNCTION(BlueprintCallable)
	void PlayAnimation(UAnimationAsset* NewAnimToPlay, bool bLooping);
	/** Stops the animation; it stays set. */
	UFUNCTION(BlueprintCallable)
	void Stop();
	/** True from PlayAnimation until Stop or the end of a play that is not looping (pausing does not stop). */
	UFUNCTION(BlueprintCallable)
	bool IsPlaying() const { return bPlaying; }
	/** The animation last given to PlayAnimation, or null. */
	UAnimationAsset* GetAnimationAsset() const { return AnimToPlay; }
	/** Whether the animation was started looping. */
	bool IsLooping() const { return bLoopingAnimation; }
	/** Playback time in seconds from the start of the sequence. */
	UFUNCTION(BlueprintCallable)
	float GetPosition() const { return AnimPosition; }
	/** Moves playback to InPos seconds. */
	UFUNCTION(BlueprintCallable)
	void SetPosition(float InPos) { AnimPosition = InPos; }

	// Physics
	/** Switches simulation of every body of the physics asset at once (the ragdoll); the same as SetSimulatePhysics
	 *  for the whole mesh here. */
	UFUNCTION(BlueprintCallable)
	void SetAllBodiesSimulatePhysics(bool bNewSimulate);
	/** Whether the simulated bodies' pose replaces the animated one; stored (the simulated bones already lead). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bBlendPhysics = false;

	// Collision and materials
	/** The physics-asset bodies in the reference pose, or one box of the mesh's bounds without any; empty without a mesh. */
	void GetBodyGeometry(FKAggregateGeom& OutGeom) const override;
	/** The sum of the physics-asset bodies' masses when every body gives one; else 0 (the volume decides). */
	float GetBodyAssetMassInKg() const override;
	/** The slot names of the mesh. */
	TArray<FName> GetMaterialSlotNames() const override;
	/** The mesh's material of the slot. */
	UMaterialInterface* GetMeshMaterial(int32 ElementIndex) const override;

private:
	/** The bone's transform relative to the component (overrides included). */
	FTransform GetBoneComponentSpaceTransform(int32 BoneIndex) const;
	/** True when the overrides were written for the current mesh. */
	bool HasOverridesForMesh() const;

	/** An animation rule of the owner's class, with the owner's property it waits on. */
	struct FFollowedRule
	{
		FAnimationRule Rule;
		const FBoolProperty* Property = nullptr;
	};

	/** Starts the sequence of the first rule whose property is true, and stops a rule's sequence once it is not. */
	void FollowAnimationRules();
	/** Moves playback on by DeltaTime seconds, firing the notifies it passes; ends a play that is not looping. */
	void AdvanceAnimation(const UAnimSequenceBase* Sequence, float DeltaTime);
	/** Fires the sequence's notifies from From up to To (To itself too when bThroughTo); false once a notify changed
	 *  what plays or destroyed the mesh, so that the advance stops. */
	bool FireNotifies(const UAnimSequenceBase* Sequence, float From, float To, bool bThroughTo);
	/** Calls the notify's function on the owner, or hands a named notify to the script hook. */
	void TriggerNotify(const FAnimNotifyEvent& Notify);
	/** A play that is not looping reached its end: the rule that started it may clear its property. */
	void OnPlayReachedEnd();
	/** Ticks while something plays or rules are followed. */
	void UpdateAnimationTick();

	UPROPERTY()
	UAnimationAsset* AnimToPlay = nullptr;
	bool bPlaying = false;
	bool bLoopingAnimation = false;
	float AnimPosition = 0.f;
	/** Counts the plays started, so that a notify that starts another can be told apart. */
	uint32 PlayCount = 0;

	/** The rules this mesh follows, taken up at begin play. */
	TArray<FFollowedRule> FollowedRules;
	/** The rule whose property was true at the last look, or INDEX_NONE. */
	int32 CurrentRule = INDEX_NONE;
	/** The play that CurrentRule started; 0 when it started none. */
	uint32 CurrentRulePlay = 0;

	/** World transforms written per bone, valid where bBoneOverridden is set, for OverridesMesh only. */
	TArray<FTransform> BoneOverrides;
	TArray<uint8> bBoneOverridden;
	const USkeletalMesh* OverridesMesh = nullptr;
};

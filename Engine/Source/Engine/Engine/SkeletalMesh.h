#pragma once

// USkeletalMesh: a mesh asset with a bone hierarchy in its reference pose, sockets fixed to bones, material slot
// names and an optional physics asset (its ragdoll). Nothing is drawn or skinned; the pose stays the reference pose.

#include "CoreMinimal.h"
#include "PhysicsEngine/AggregateGeom.h"
#include "UObject/Object.h"
#include "SkeletalMesh.generated.h"

class UMaterialInterface;
class UPhysicsAsset;

/** One bone: its parent (earlier in the list, INDEX_NONE for the root) and its reference pose relative to it. */
struct FMeshBoneInfo
{
	FName Name;
	int32 ParentIndex = INDEX_NONE;
	FTransform ReferencePose;
};

/** A named place fixed to a bone, relative to that bone. */
struct FSkeletalMeshSocket
{
	FName SocketName;
	FName BoneName;
	FVector RelativeLocation = FVector::ZeroVector;
	FRotator RelativeRotation = FRotator::ZeroRotator;
	FVector RelativeScale = FVector::OneVector;

	/** The socket relative to its bone. */
	FTransform GetLocalTransform() const { return FTransform(RelativeRotation, RelativeLocation, RelativeScale); }
};

UCLASS(BlueprintType)
class ENGINE_API USkeletalMesh : public UObject
{
	GENERATED_BODY()

public:
	USkeletalMesh() = default;

	// Bones
	/** The hierarchy, every parent before its children; names are unique. */
	TArray<FMeshBoneInfo> Bones;
	/** Number of bones, root included. */
	int32 GetNumBones() const { return Bones.Num(); }
	/** Index of the bone of that name, or INDEX_NONE. */
	int32 FindBoneIndex(FName BoneName) const;
	/** The bone's reference pose in the mesh's space (through all its parents); identity for a bad index. */
	FTransform GetRefPoseComponentSpace(int32 BoneIndex) const;

	// Sockets
	/** Sockets in authored order; names are unique and differ from bone names. */
	TArray<FSkeletalMeshSocket> Sockets;
	/** The socket of that name, or null. */
	const FSkeletalMeshSocket* FindSocket(FName InSocketName) const;

	// Materials
	/** Names of the material slots, one per material index. */
	TArray<FName> MaterialSlotNames;
	/** The material of each slot by material index; missing or null entries are empty slots. */
	UPROPERTY()
	TArray<UMaterialInterface*> SlotMaterials;
	/** The material of the slot; null for an empty or unknown slot. */
	UMaterialInterface* GetMaterial(int32 MaterialIndex) const { return SlotMaterials.IsValidIndex(MaterialIndex) ? SlotMaterials[MaterialIndex] : nullptr; }

	// Physics
	/** The ragdoll, or null: a simulating mesh without one is a single box of its bounds. */
	UPROPERTY()
	UPhysicsAsset* PhysicsAsset = nullptr;
	/** The ragdoll, or null. */
	UPhysicsAsset* GetPhysicsAsset() const { return PhysicsAsset; }
	/**
	 * The collision of the whole mesh in the reference pose, in the mesh's space: every physics-asset body placed at
	 * its bone, or one box of the bounds when there are no bodies (nothing when the bounds are empty too).
	 */
	void GetReferencePoseGeometry(FKAggregateGeom& OutGeom) const;

	// Bounds
	/** The box around the mesh in its own space: as authored, else around bones and bodies in the reference pose. */
	FBox Bounds;
	/** The bounds as a box (empty for a mesh without bones, bodies or authored bounds). */
	FBox GetBounds() const { return Bounds; }
	/** Sets Bounds around the bone positions and the physics bodies in the reference pose. */
	void CalculateBoundsFromReferencePose();
};

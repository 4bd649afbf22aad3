#pragma once

// UStaticMesh: a mesh asset as the stand-in needs it. Nothing is drawn, so it holds what collision, physics and
// attachment read: simple collision shapes, bounds, mass and surface values, sockets and material slot names.

#include "CoreMinimal.h"
#include "PhysicsEngine/AggregateGeom.h"
#include "UObject/Object.h"
#include "StaticMesh.generated.h"

class UMaterialInterface;

/** A named place on a static mesh, in the mesh's own space. */
struct FStaticMeshSocket
{
	FName SocketName;
	FVector RelativeLocation = FVector::ZeroVector;
	FRotator RelativeRotation = FRotator::ZeroRotator;
	FVector RelativeScale = FVector::OneVector;

	/** The socket relative to the mesh's origin. */
	FTransform GetLocalTransform() const { return FTransform(RelativeRotation, RelativeLocation, RelativeScale); }
};

UCLASS(BlueprintType)
class ENGINE_API UStaticMesh : public UObject
{
	GENERATED_BODY()

public:
	UStaticMesh() = default;

	// Collision and physics
	/** The simple collision of the mesh (and a triangle mesh for static use), in the mesh's space. */
	FKAggregateGeom AggGeom;
	/** Mass of a body made from the mesh; 0 lets physics derive it from the collision volume. */
	float MassInKg = 0.f;
	/** Surface friction of the mesh's body. */
	float Friction = 0.7f;
	/** Bounciness of the mesh's body, 0 to 1. */
	float Restitution = 0.3f;

	// Bounds
	/** The box around the mesh in its own space: as authored, else around the collision; empty without either. */
	FBox Bounds;
	/** The bounds as a box (empty for a mesh without any). */
	FBox GetBoundingBox() const { return Bounds; }
	/** Sets Bounds around the collision geometry. */
	void CalculateBoundsFromGeometry() { Bounds = CalcGeometryBounds(AggGeom, FTransform::Identity); }
	/** The box around Geom placed by Transform; empty for empty geometry. Shared with skeletal meshes. */
	static FBox CalcGeometryBounds(const FKAggregateGeom& Geom, const FTransform& Transform);

	// Sockets
	/** Sockets in authored order; names are unique. */
	TArray<FStaticMeshSocket> Sockets;
	/** The socket of that name, or null. */
	const FStaticMeshSocket* FindSocket(FName InSocketName) const;

	// Materials
	/** Names of the material slots, one per material index. */
	TArray<FName> MaterialSlotNames;
	/** The material of each slot by material index; missing or null entries are empty slots. */
	UPROPERTY()
	TArray<UMaterialInterface*> SlotMaterials;
	/** The material of the slot; null for an empty or unknown slot. */
	UMaterialInterface* GetMaterial(int32 MaterialIndex) const { return SlotMaterials.IsValidIndex(MaterialIndex) ? SlotMaterials[MaterialIndex] : nullptr; }
	/** Index of the slot of that name, or INDEX_NONE. */
	int32 GetMaterialIndex(FName MaterialSlotName) const { return MaterialSlotNames.Find(MaterialSlotName); }
};

#pragma once

// UStaticMeshComponent: a primitive shaped by a static mesh asset. Its collision is the mesh's simple collision, its
// sockets the mesh's sockets; setting another mesh rebuilds the collision and moves the children on its sockets.

#include "Components/MeshComponent.h"
#include "PhysicsEngine/AggregateGeom.h"
#include "StaticMeshComponent.generated.h"

class UStaticMesh;
struct FStaticMeshSocket;

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API UStaticMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	/** Collision profile "BlockAllDynamic". */
	UStaticMeshComponent();

	// Mesh
	/** The mesh shown and collided with; content sets it, play changes it through SetStaticMesh. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UStaticMesh* StaticMesh = nullptr;

	/**
	 * Uses NewMesh (null for none), rebuilding collision and refreshing overlaps. False when it is the mesh in use, or
	 * when the component is registered, static and playing.
	 */
	UFUNCTION(BlueprintCallable)
	virtual bool SetStaticMesh(UStaticMesh* NewMesh);
	/** The mesh in use, or null. */
	UFUNCTION(BlueprintCallable)
	UStaticMesh* GetStaticMesh() const { return StaticMesh; }

	// Sockets
	/** The mesh socket's transform; unknown names and None give the component's transform. */
	FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const override;
	/** True for a socket of the mesh. */
	bool DoesSocketExist(FName InSocketName) const override;
	/** True when the mesh has a socket. */
	bool HasAnySockets() const override;
	/** The names of the mesh's sockets in authored order. */
	TArray<FName> GetAllSocketNames() const;
	/** The mesh's socket of that name, or null. */
	const FStaticMeshSocket* GetSocketByName(FName InSocketName) const;

	// Collision and materials
	/** The mesh's collision in the component's space; empty without a mesh. */
	void GetBodyGeometry(FKAggregateGeom& OutGeom) const override;
	/** The mesh's friction and restitution; the defaults without a mesh. */
	void GetBodyMaterial(float& OutFriction, float& OutRestitution) const override;
	/** The mesh's mass; 0 (the volume decides) without a mesh or a mass. */
	float GetBodyAssetMassInKg() const override;
	/** The slot names of the mesh. */
	TArray<FName> GetMaterialSlotNames() const override;
	/** The mesh's material of the slot. */
	UMaterialInterface* GetMeshMaterial(int32 ElementIndex) const override;
};

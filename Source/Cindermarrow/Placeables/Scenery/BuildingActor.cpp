/*
 * Assembles a building facade from a permanent base and corners plus up to ten pieces chosen by
 * the meshes set on the actor. The constructor makes the permanent parts; each construction run
 * then walks a table of pieces and hands every row to ConstructMeshComponent, which skips rows
 * without a mesh. Mobility is settled last, once the new pieces hang from the root.
 */
#include "Placeables/Scenery/BuildingActor.h"

#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Materials/MaterialInterface.h"
#include "UObject/UObjectGlobals.h"

ABuildingActor::ABuildingActor()
{
	BuildingBase = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("BuildingBaseMesh"));
	RootComponent = BuildingBase;

	BuildingCorners = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("BuildingCornersMesh"));
	BuildingCorners->SetupAttachment(BuildingBase);
}

void ABuildingActor::OnActorConstruction(const FTransform& Transform)
{
	Super::OnActorConstruction(Transform);
	ConstructedComponents.Empty();

	struct FPiece
	{
		const TCHAR* ComponentName;
		UStaticMesh* Mesh;
		UMaterialInterface* MaterialOverride;
		FRotator Rotation;
	};
	// Filled anew on each run, so the rows carry the current property values. The component names
	// must differ from one another, because all pieces share this actor as their outer.
	const FPiece Pieces[] = {
		{TEXT("Door1Mesh"), Door1Mesh, Door1MaterialOverride, Door1InitialRotation},
		{TEXT("Door2Mesh"), Door2Mesh, Door2MaterialOverride, Door2InitialRotation},
		{TEXT("DoorFrame1Mesh"), DoorFrame1Mesh, DoorFrame1MaterialOverride, DoorFrame1InitialRotation},
		{TEXT("DoorFrame2Mesh"), DoorFrame2Mesh, DoorFrame2MaterialOverride, DoorFrame2InitialRotation},
		{TEXT("Window1Mesh"), Window1Mesh, Window1MaterialOverride, Window1InitialRotation},
		{TEXT("Window2Mesh"), Window2Mesh, Window2MaterialOverride, Window2InitialRotation},
		{TEXT("Balcony1Mesh"), Balcony1Mesh, Balcony1MaterialOverride, Balcony1InitialRotation},
		{TEXT("Balcony2Mesh"), Balcony2Mesh, Balcony2MaterialOverride, Balcony2InitialRotation},
		{TEXT("SunShade1Mesh"), SunShade1Mesh, SunShade1MaterialOverride, SunShade1InitialRotation},
		{TEXT("SunShade2Mesh"), SunShade2Mesh, SunShade2MaterialOverride, SunShade2InitialRotation}
	};
	for (const FPiece& Piece : Pieces)
	{
		ConstructMeshComponent(FName(Piece.ComponentName), Piece.Mesh, Piece.MaterialOverride, FVector::ZeroVector, Piece.Rotation);
	}

	// Gathered after the loop so that the new pieces turn static along with the base and the
	// corners.
	TArray<USceneComponent*> SceneComponents;
	GetComponents(SceneComponents, true);
	for (USceneComponent* Component : SceneComponents)
	{
		Component->SetMobility(EComponentMobility::Static);
	}
}

void ABuildingActor::ConstructMeshComponent(FName Name, UStaticMesh* Mesh, UMaterialInterface* MaterialOverride, const FVector& Location, const FRotator& Rotation)
{
	if (!Mesh)
	{
		return;
	}
	UStaticMeshComponent* Piece = NewObject<UStaticMeshComponent>(this, UStaticMeshComponent::StaticClass(), Name);
	if (!Piece)
	{
		return;
	}
	ConstructedComponents.Add(Piece);
	Piece->RegisterComponent();
	Piece->SetStaticMesh(Mesh);
	// The piece has no parent yet, so its world transform is also its relative one, which the
	// attachment below then keeps. A piece yaw of 90 on a base with a yaw of 30 therefore ends at
	// 120 in the world.
	Piece->SetWorldLocation(Location);
	Piece->SetWorldRotation(Rotation);
	// Kept relative: the piece sits at the base's origin, turned by its rotation relative to the base.
	Piece->AttachToComponent(GetRootComponent(), FAttachmentTransformRules::KeepRelativeTransform);
	if (MaterialOverride)
	{
		Piece->SetMaterial(0, MaterialOverride);
	}
}

#pragma once

#include "GameFramework/Actor.h"
#include "BuildingActor.generated.h"

class UMaterialInterface;
class UStaticMesh;
class UStaticMeshComponent;

/**
 * A building facade: a base and its corners, plus up to ten optional pieces (doors, door frames, windows, balconies,
 * sun shades) that the construction step builds from the meshes set, each at the base's origin turned by its own
 * rotation. Everything ends static.
 */
UCLASS()
class CINDERMARROW_API ABuildingActor : public AActor
{
	GENERATED_BODY()

public:
	/** Creates the base as the root with the corners on it. */
	ABuildingActor();

	// Components
	/** The building's base, the root; the pieces hang from it. */
	UPROPERTY(VisibleAnywhere)
	UStaticMeshComponent* BuildingBase = nullptr;

	/** The building's corners. */
	UPROPERTY(VisibleAnywhere)
	UStaticMeshComponent* BuildingCorners = nullptr;

	// Pieces, built in this order
	/** Mesh of the door 1 piece; none leaves the piece out. */
	UPROPERTY(EditAnywhere)
	UStaticMesh* Door1Mesh = nullptr;

	/** Rotation of the door 1 piece relative to the base. */
	UPROPERTY(EditAnywhere)
	FRotator Door1InitialRotation = FRotator::ZeroRotator;

	/** Material of the door 1 piece in place of its mesh's first; none keeps the mesh's. */
	UPROPERTY(EditAnywhere)
	UMaterialInterface* Door1MaterialOverride = nullptr;

	/** Mesh of the door 2 piece; none leaves the piece out. */
	UPROPERTY(EditAnywhere)
	UStaticMesh* Door2Mesh = nullptr;

	/** Rotation of the door 2 piece relative to the base. */
	UPROPERTY(EditAnywhere)
	FRotator Door2InitialRotation = FRotator::ZeroRotator;

	/** Material of the door 2 piece in place of its mesh's first; none keeps the mesh's. */
	UPROPERTY(EditAnywhere)
	UMaterialInterface* Door2MaterialOverride = nullptr;

	/** Mesh of the door frame 1 piece; none leaves the piece out. */
	UPROPERTY(EditAnywhere)
	UStaticMesh* DoorFrame1Mesh = nullptr;

	/** Rotation of the door frame 1 piece relative to the base. */
	UPROPERTY(EditAnywhere)
	FRotator DoorFrame1InitialRotation = FRotator::ZeroRotator;

	/** Material of the door frame 1 piece in place of its mesh's first; none keeps the mesh's. */
	UPROPERTY(EditAnywhere)
	UMaterialInterface* DoorFrame1MaterialOverride = nullptr;

	/** Mesh of the door frame 2 piece; none leaves the piece out. */
	UPROPERTY(EditAnywhere)
	UStaticMesh* DoorFrame2Mesh = nullptr;

	/** Rotation of the door frame 2 piece relative to the base. */
	UPROPERTY(EditAnywhere)
	FRotator DoorFrame2InitialRotation = FRotator::ZeroRotator;

	/** Material of the door frame 2 piece in place of its mesh's first; none keeps the mesh's. */
	UPROPERTY(EditAnywhere)
	UMaterialInterface* DoorFrame2MaterialOverride = nullptr;

	/** Mesh of the window 1 piece; none leaves the piece out. */
	UPROPERTY(EditAnywhere)
	UStaticMesh* Window1Mesh = nullptr;

	/** Rotation of the window 1 piece relative to the base. */
	UPROPERTY(EditAnywhere)
	FRotator Window1InitialRotation = FRotator::ZeroRotator;

	/** Material of the window 1 piece in place of its mesh's first; none keeps the mesh's. */
	UPROPERTY(EditAnywhere)
	UMaterialInterface* Window1MaterialOverride = nullptr;

	/** Mesh of the window 2 piece; none leaves the piece out. */
	UPROPERTY(EditAnywhere)
	UStaticMesh* Window2Mesh = nullptr;

	/** Rotation of the window 2 piece relative to the base. */
	UPROPERTY(EditAnywhere)
	FRotator Window2InitialRotation = FRotator::ZeroRotator;

	/** Material of the window 2 piece in place of its mesh's first; none keeps the mesh's. */
	UPROPERTY(EditAnywhere)
	UMaterialInterface* Window2MaterialOverride = nullptr;

	/** Mesh of the balcony 1 piece; none leaves the piece out. */
	UPROPERTY(EditAnywhere)
	UStaticMesh* Balcony1Mesh = nullptr;

	/** Rotation of the balcony 1 piece relative to the base. */
	UPROPERTY(EditAnywhere)
	FRotator Balcony1InitialRotation = FRotator::ZeroRotator;

	/** Material of the balcony 1 piece in place of its mesh's first; none keeps the mesh's. */
	UPROPERTY(EditAnywhere)
	UMaterialInterface* Balcony1MaterialOverride = nullptr;

	/** Mesh of the balcony 2 piece; none leaves the piece out. */
	UPROPERTY(EditAnywhere)
	UStaticMesh* Balcony2Mesh = nullptr;

	/** Rotation of the balcony 2 piece relative to the base. */
	UPROPERTY(EditAnywhere)
	FRotator Balcony2InitialRotation = FRotator::ZeroRotator;

	/** Material of the balcony 2 piece in place of its mesh's first; none keeps the mesh's. */
	UPROPERTY(EditAnywhere)
	UMaterialInterface* Balcony2MaterialOverride = nullptr;

	/** Mesh of the sun shade 1 piece; none leaves the piece out. */
	UPROPERTY(EditAnywhere)
	UStaticMesh* SunShade1Mesh = nullptr;

	/** Rotation of the sun shade 1 piece relative to the base. */
	UPROPERTY(EditAnywhere)
	FRotator SunShade1InitialRotation = FRotator::ZeroRotator;

	/** Material of the sun shade 1 piece in place of its mesh's first; none keeps the mesh's. */
	UPROPERTY(EditAnywhere)
	UMaterialInterface* SunShade1MaterialOverride = nullptr;

	/** Mesh of the sun shade 2 piece; none leaves the piece out. */
	UPROPERTY(EditAnywhere)
	UStaticMesh* SunShade2Mesh = nullptr;

	/** Rotation of the sun shade 2 piece relative to the base. */
	UPROPERTY(EditAnywhere)
	FRotator SunShade2InitialRotation = FRotator::ZeroRotator;

	/** Material of the sun shade 2 piece in place of its mesh's first; none keeps the mesh's. */
	UPROPERTY(EditAnywhere)
	UMaterialInterface* SunShade2MaterialOverride = nullptr;

	/** Builds the pieces that have a mesh, then makes every scene component of the building static. */
	void OnActorConstruction(const FTransform& Transform) override;

	/** Builds one piece: a registered mesh component of that name on the root at Location and Rotation, with the
	 *  material override as its material 0; nothing without a mesh. */
	void ConstructMeshComponent(FName Name, UStaticMesh* Mesh, UMaterialInterface* MaterialOverride, const FVector& Location, const FRotator& Rotation);

private:
	/** The pieces built; a new construction forgets (but does not destroy) the earlier ones. */
	UPROPERTY()
	TArray<UStaticMeshComponent*> ConstructedComponents;
};

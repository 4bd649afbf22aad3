#pragma once

// The parts that static and skeletal mesh files share: collision shape lists, bounds, placements of sockets and
// bones, names and material slots. Every failure is "file:line:col: Field: message" at the value, in the error of
// the value's reader.

#include "CoreMinimal.h"
#include "PhysicsEngine/AggregateGeom.h"

class FContentObject;
class FContentValue;
class UMaterialInterface;

class FMeshContentReader
{
public:
	/** Where a shape list is used: triangle meshes are for static collision only. */
	enum class EShapeUse : uint8
	{
		StaticMesh,
		PhysicsBody,
	};

	/**
	 * Reads [{"Shape": "Box" | "Sphere" | "Capsule" | "Convex" | "TriangleMesh", ...}, ...] into OutGeom. Boxes give
	 * their half size as "Extent", capsules "Radius" and "HalfHeight" (to the tip, at least the radius).
	 */
	static bool ReadCollision(const FContentValue& Value, EShapeUse Use, FKAggregateGeom& OutGeom);
	/** Reads {"Min": [x, y, z], "Max": [x, y, z]}, Min not above Max on any axis. */
	static bool ReadBounds(const FContentValue& Value, FBox& OutBounds);
	/**
	 * Reads ["Slot", {"Name": "Slot", "Material": "/Game/..." or null}, ...]: unique, non-empty names, each with the
	 * material it starts with (null for an empty slot), index by index.
	 */
	static bool ReadMaterialSlots(const FContentValue& Value, TArray<FName>& OutSlots, TArray<UMaterialInterface*>& OutMaterials);
	/** Reads the optional "Location", "Rotation" and "Scale" of Entry; parts left out stay as given. */
	static bool ReadPlacement(const FContentObject& Entry, FVector& InOutLocation, FRotator& InOutRotation, FVector& InOutScale);
	/** Reads a name that is neither empty nor "None" (bones, sockets, slots). */
	static bool ReadName(const FContentValue& Value, FName& OutName);
	/** A vector as content writes it, for messages: "[1, -2, 0.5]". */
	static FString VectorText(const FVector& Vector);
};

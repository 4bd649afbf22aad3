#pragma once

// The parts that static and skeletal mesh files share: collision shape lists, bounds, placements of sockets and
// bones, names, material slots and checked numbers. Every failure is "file:line:col: Label: message" at the value.

#include "CoreMinimal.h"
#include "Json/JsonValue.h"
#include "PhysicsEngine/AggregateGeom.h"

#include <initializer_list>
#include <string_view>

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
	static bool ReadCollision(const FJsonValue& Value, const FString& Label, EShapeUse Use, FKAggregateGeom& OutGeom, FString& OutError);
	/** Reads {"Min": [x, y, z], "Max": [x, y, z]}, Min not above Max on any axis. */
	static bool ReadBounds(const FJsonValue& Value, const FString& Label, FBox& OutBounds, FString& OutError);
	/** Reads ["Slot", ...]: unique, non-empty names. */
	static bool ReadMaterialSlots(const FJsonValue& Value, const FString& Label, TArray<FName>& OutSlots, FString& OutError);

	/** Reads the optional "Location", "Rotation" and "Scale" of Entry; parts left out stay as given. */
	static bool ReadPlacement(const FJsonValue& Entry, const FString& Label, FVector& InOutLocation, FRotator& InOutRotation, FVector& InOutScale, FString& OutError);
	/** Reads the required string member Key of Entry as a name (not empty, not "None"). */
	static bool ReadRequiredName(const FJsonValue& Entry, std::string_view Key, const FString& Label, FName& OutName, FString& OutError);
	/** Reads a number within the float range that is at least Min (and at most Max when Max is given). */
	static bool ReadFloat(const FJsonValue& Value, const FString& Label, float Min, const float* Max, float& OutValue, FString& OutError);
	/** Reads the required member Key of Entry as ReadFloat does. */
	static bool ReadRequiredFloat(const FJsonValue& Entry, std::string_view Key, const FString& Label, float Min, const float* Max, float& OutValue, FString& OutError);
	/** Checks that Value is an array; OutError says what its elements should be. */
	static bool CheckArray(const FJsonValue& Value, const FString& Label, std::string_view Elements, FString& OutError);
	/** "Label[Index]". */
	static FString Element(const FString& Label, int32 Index) { return Label + "[" + FString::FromInt(Index) + "]"; }
	/** "file:line:col: Label: missing key "Key"" at Entry. */
	static FString MissingKey(const FJsonValue& Entry, const FString& Label, std::string_view Key);
};

#pragma once

// Builds UStaticMesh objects from "Type": "StaticMesh" assets, named after the asset:
//   { "Type": "StaticMesh",
//     "Collision": [ { "Shape": "Box", "Center": [x, y, z], "Rotation": {..}, "Extent": [hx, hy, hz] },
//                    { "Shape": "Sphere", "Center": [..], "Radius": r },
//                    { "Shape": "Capsule", "Center": [..], "Rotation": {..}, "Radius": r, "HalfHeight": h },
//                    { "Shape": "Convex", "Points": [[x, y, z], ...] },
//                    { "Shape": "TriangleMesh", "Vertices": [[x, y, z], ...], "Indices": [0, 1, 2, ...] } ],
//     "Bounds": { "Min": [..], "Max": [..] }, "Mass": kg, "Friction": f, "Restitution": r,
//     "Sockets": [ { "Name": "Muzzle", "Location": [..], "Rotation": {..}, "Scale": [..] } ],
//     "MaterialSlots": [ "Body", ... ] }
// Every key but "Type" is optional. Without "Bounds" the bounds surround the collision; without "Mass" (or with 0)
// physics derives the mass from the volume.

#include "Assets/AssetLoadContext.h"
#include "CoreMinimal.h"

class FStaticMeshFactory
{
public:
	/** The asset type this factory builds. */
	static constexpr const TCHAR* TypeName = TEXT("StaticMesh");

	/** Builds the mesh; false with a "file:line:col: message" error. */
	static bool Build(FAssetLoadContext& Context, FString& OutError);
};

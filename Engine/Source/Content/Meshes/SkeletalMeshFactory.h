#pragma once

// Builds USkeletalMesh objects from "Type": "SkeletalMesh" assets, named after the asset, with their physics asset
// as a subobject named "PhysicsAsset":
//   { "Type": "SkeletalMesh",
//     "Bones": [ { "Name": "root", "Location": [..], "Rotation": {..}, "Scale": [..] },
//                { "Name": "spine", "Parent": "root", "Location": [..] }, ... ],
//     "Sockets": [ { "Name": "Muzzle", "Bone": "hand_r", "Location": [..], "Rotation": {..}, "Scale": [..] } ],
//     "MaterialSlots": [ "Body", ... ],
//     "Bounds": { "Min": [..], "Max": [..] },
//     "PhysicsAsset": { "Bodies": [ { "Bone": "spine", "Collision": [ shapes as for static meshes ], "Mass": kg } ],
//                       "Joints": [ { "Parent": "root", "Child": "spine", "Swing1": deg, "Swing2": deg, "Twist": deg } ] } }
// Bones give their pose relative to their parent; the first bone is the one root and every parent comes before its
// children. Sockets and bones share one set of names. Without "Bounds" the bounds surround the bones and bodies in
// the reference pose. Bodies take simple shapes only; a body without "Mass" (or with 0) gets one from its volume.

#include "Assets/AssetLoadContext.h"
#include "CoreMinimal.h"

class FSkeletalMeshFactory
{
public:
	/** The asset type this factory builds. */
	static constexpr const TCHAR* TypeName = TEXT("SkeletalMesh");

	/** Builds the mesh and its physics asset; false with a "file:line:col: message" error. */
	static bool Build(FAssetLoadContext& Context, FString& OutError);
};

// Builds UStaticMesh objects from "Type": "StaticMesh" assets, named after the asset:
//   { "Type": "StaticMesh",
//     "Collision": [ { "Shape": "Box", "Center": [x, y, z], "Rotation": {..}, "Extent": [hx, hy, hz] },
//                    { "Shape": "Sphere", "Center": [..], "Radius": r },
//                    { "Shape": "Capsule", "Center": [..], "Rotation": {..}, "Radius": r, "HalfHeight": h },
//                    { "Shape": "Convex", "Points": [[x, y, z], ...] },
//                    { "Shape": "TriangleMesh", "Vertices": [[x, y, z], ...], "Indices": [0, 1, 2, ...] } ],
//     "Bounds": { "Min": [..], "Max": [..] }, "Mass": kg, "Friction": f, "Restitution": r,
//     "Sockets": [ { "Name": "Muzzle", "Location": [..], "Rotation": {..}, "Scale": [..] } ],
//     "MaterialSlots": [ "Body", { "Name": "Glass", "Material": "/Game/Materials/M_Glass" }, ... ] }
// Every key but "Type" is optional. Without "Bounds" the bounds surround the collision; without "Mass" (or with 0)
// physics derives the mass from the volume. A slot is its name, or its name and the material it starts with (a
// Material or MaterialInstanceConstant asset); without one, or with null, the slot is empty.

#include "Assets/AssetKindRegistration.h"
#include "Engine/StaticMesh.h"
#include "Meshes/MeshContentReader.h"
#include "Reader/ContentError.h"
#include "Reader/ContentReader.h"

namespace
{
	bool ReadSockets(const FContentValue& Value, TArray<FStaticMeshSocket>& OutSockets)
	{
		return Value.ForEachElement("an array of sockets {\"Name\", ...}", [&OutSockets](const FContentValue& Element, int32)
		{
			FContentObject Entry;
			if (!Element.ReadObject(Entry, "a socket {\"Name\", ...}", "a socket", { "Name", "Location", "Rotation", "Scale" }))
			{
				return false;
			}
			FStaticMeshSocket Socket;
			const FContentValue Name = Entry.Required("Name");
			if (!FMeshContentReader::ReadName(Name, Socket.SocketName))
			{
				return false;
			}
			if (OutSockets.ContainsByPredicate([&Socket](const FStaticMeshSocket& Other) { return Other.SocketName == Socket.SocketName; }))
			{
				return Name.Fail("another socket is named " + FContentError::Quote(Name.GetJson().AsString()));
			}
			if (!FMeshContentReader::ReadPlacement(Entry, Socket.RelativeLocation, Socket.RelativeRotation, Socket.RelativeScale))
			{
				return false;
			}
			OutSockets.Add(Socket);
			return true;
		});
	}

	bool BuildStaticMesh(FAssetLoadContext& Context, FString& OutError)
	{
		const FContentReader Reader(Context, OutError);
		FContentObject Root;
		FKAggregateGeom Geom;
		FBox Bounds(ForceInit);
		float Mass = 0.f;
		float Friction = 0.7f;
		float Restitution = 0.3f;
		TArray<FStaticMeshSocket> Sockets;
		TArray<FName> Slots;
		TArray<UMaterialInterface*> SlotMaterials;
		if (!Reader.ReadRoot(Root, "a StaticMesh asset", { "Type", "Collision", "Bounds", "Mass", "Friction", "Restitution", "Sockets", "MaterialSlots" }) ||
			!FMeshContentReader::ReadCollision(Root.Optional("Collision"), FMeshContentReader::EShapeUse::StaticMesh, Geom) ||
			!FMeshContentReader::ReadBounds(Root.Optional("Bounds"), Bounds) ||
			!Root.Optional("Mass").Read(Mass, 0.f) ||
			!Root.Optional("Friction").Read(Friction, 0.f) ||
			!Root.Optional("Restitution").Read(Restitution, 0.f, 1.f) ||
			!ReadSockets(Root.Optional("Sockets"), Sockets) ||
			!FMeshContentReader::ReadMaterialSlots(Root.Optional("MaterialSlots"), Slots, SlotMaterials))
		{
			return false;
		}

		UStaticMesh* Mesh = Context.CreateObject<UStaticMesh>(OutError);
		if (!Mesh)
		{
			return false;
		}
		Mesh->AggGeom = MoveTemp(Geom);
		Mesh->MassInKg = Mass;
		Mesh->Friction = Friction;
		Mesh->Restitution = Restitution;
		Mesh->Sockets = MoveTemp(Sockets);
		Mesh->MaterialSlotNames = MoveTemp(Slots);
		Mesh->SlotMaterials = MoveTemp(SlotMaterials);
		if (Root.Has("Bounds"))
		{
			Mesh->Bounds = Bounds;
		}
		else
		{
			Mesh->CalculateBoundsFromGeometry();
		}
		Context.Object = Mesh;
		return true;
	}

	const FAssetKindRegistration StaticMeshKind(TEXT("StaticMesh"), &BuildStaticMesh);
}

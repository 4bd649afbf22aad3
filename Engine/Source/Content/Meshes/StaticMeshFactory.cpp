#include "Meshes/StaticMeshFactory.h"

#include "Assets/ContentSyntax.h"
#include "Engine/StaticMesh.h"
#include "Json/JsonError.h"
#include "Json/JsonGrammar.h"
#include "Meshes/MeshContentReader.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	bool ReadSockets(const FJsonValue& Value, TArray<FStaticMeshSocket>& OutSockets, FString& OutError)
	{
		if (!FMeshContentReader::CheckArray(Value, "Sockets", "sockets {\"Name\", ...}", OutError))
		{
			return false;
		}
		for (int32 Index = 0; Index < Value.Num(); ++Index)
		{
			const FJsonValue& Entry = Value.GetElements()[static_cast<size_t>(Index)];
			const FString Label = FMeshContentReader::Element("Sockets", Index);
			FStaticMeshSocket Socket;
			if (!FContentSyntax::CheckKind(Entry, EJsonKind::Object, Label, "a socket {\"Name\", ...}", OutError) ||
				!FContentSyntax::CheckKeys(Entry, { "Name", "Location", "Rotation", "Scale" }, "a socket", OutError) ||
				!FMeshContentReader::ReadRequiredName(Entry, "Name", Label, Socket.SocketName, OutError))
			{
				return false;
			}
			if (OutSockets.ContainsByPredicate([&Socket](const FStaticMeshSocket& Other) { return Other.SocketName == Socket.SocketName; }))
			{
				OutError = FContentSyntax::ErrorAt(*Entry.Find("Name"), Label + ".Name", "another socket is named " + FString(FJsonGrammar::Quote(Entry.Find("Name")->AsString())));
				return false;
			}
			if (!FMeshContentReader::ReadPlacement(Entry, Label, Socket.RelativeLocation, Socket.RelativeRotation, Socket.RelativeScale, OutError))
			{
				return false;
			}
			OutSockets.Add(Socket);
		}
		return true;
	}
}

bool FStaticMeshFactory::Build(FAssetLoadContext& Context, FString& OutError)
{
	const FJsonValue& Root = Context.GetRoot();
	if (!FContentSyntax::CheckKeys(Root, { "Type", "Collision", "Bounds", "Mass", "Friction", "Restitution", "Sockets", "MaterialSlots" }, "a StaticMesh asset", OutError))
	{
		return false;
	}
	FKAggregateGeom Geom;
	FBox Bounds(ForceInit);
	float Mass = 0.f;
	float Friction = 0.7f;
	float Restitution = 0.3f;
	const float One = 1.f;
	TArray<FStaticMeshSocket> Sockets;
	TArray<FName> Slots;
	const FJsonValue* Collision = Root.Find("Collision");
	const FJsonValue* BoundsValue = Root.Find("Bounds");
	const FJsonValue* MassValue = Root.Find("Mass");
	const FJsonValue* FrictionValue = Root.Find("Friction");
	const FJsonValue* RestitutionValue = Root.Find("Restitution");
	const FJsonValue* SocketsValue = Root.Find("Sockets");
	const FJsonValue* SlotsValue = Root.Find("MaterialSlots");
	if ((Collision && !FMeshContentReader::ReadCollision(*Collision, "Collision", FMeshContentReader::EShapeUse::StaticMesh, Geom, OutError)) ||
		(BoundsValue && !FMeshContentReader::ReadBounds(*BoundsValue, "Bounds", Bounds, OutError)) ||
		(MassValue && !FMeshContentReader::ReadFloat(*MassValue, "Mass", 0.f, nullptr, Mass, OutError)) ||
		(FrictionValue && !FMeshContentReader::ReadFloat(*FrictionValue, "Friction", 0.f, nullptr, Friction, OutError)) ||
		(RestitutionValue && !FMeshContentReader::ReadFloat(*RestitutionValue, "Restitution", 0.f, &One, Restitution, OutError)) ||
		(SocketsValue && !ReadSockets(*SocketsValue, Sockets, OutError)) ||
		(SlotsValue && !FMeshContentReader::ReadMaterialSlots(*SlotsValue, "MaterialSlots", Slots, OutError)))
	{
		return false;
	}

	UPackage* Package = Context.GetPackage();
	const FName Name(FString(Context.Path.AssetName));
	if (FUObjectArray::Get().FindByOuterAndName(Package, Name))
	{
		OutError = FString(FJsonError::At(Root, "the object " + Context.Path.PackageName + "." + Context.Path.AssetName + " exists already (loaded from another file of the same path)"));
		return false;
	}
	UStaticMesh* Mesh = NewObject<UStaticMesh>(Package, UStaticMesh::StaticClass(), Name, RF_Public);
	Mesh->AggGeom = MoveTemp(Geom);
	Mesh->MassInKg = Mass;
	Mesh->Friction = Friction;
	Mesh->Restitution = Restitution;
	Mesh->Sockets = MoveTemp(Sockets);
	Mesh->MaterialSlotNames = MoveTemp(Slots);
	if (BoundsValue)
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

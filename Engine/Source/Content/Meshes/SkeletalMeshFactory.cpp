#include "Meshes/SkeletalMeshFactory.h"

#include "Assets/ContentSyntax.h"
#include "Engine/SkeletalMesh.h"
#include "Json/JsonError.h"
#include "Json/JsonGrammar.h"
#include "Meshes/MeshContentReader.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	FString Quoted(std::string_view Text)
	{
		return FString(FJsonGrammar::Quote(Text));
	}

	FString Where(const FJsonValue& Value)
	{
		return FString(Value.GetLocation().ToString());
	}

	/** What the mesh file holds, read before any object exists. */
	struct FSkeletalMeshFile
	{
		TArray<FMeshBoneInfo> Bones;
		/** The "Name" value of each bone, for messages that point at the other one. */
		TArray<const FJsonValue*> BoneNames;
		TArray<FSkeletalMeshSocket> Sockets;
		TArray<FName> Slots;
		TArray<FPhysicsAssetBody> Bodies;
		TArray<FPhysicsAssetJoint> Joints;

		int32 FindBone(FName Name) const
		{
			return Bones.IndexOfByPredicate([Name](const FMeshBoneInfo& Bone) { return Bone.Name == Name; });
		}
		bool HasBody(FName Bone) const
		{
			return Bodies.ContainsByPredicate([Bone](const FPhysicsAssetBody& Body) { return Body.BoneName == Bone; });
		}
	};

	/** Reads the "Name" of a bone, a socket or a body's "Bone" that must name a bone of the file. */
	bool ReadBoneReference(const FJsonValue& Entry, std::string_view Key, const FString& Label, const FSkeletalMeshFile& File, FName& OutBone, FString& OutError)
	{
		if (!FMeshContentReader::ReadRequiredName(Entry, Key, Label, OutBone, OutError))
		{
			return false;
		}
		if (File.FindBone(OutBone) == INDEX_NONE)
		{
			const FJsonValue& Value = *Entry.Find(Key);
			OutError = FContentSyntax::ErrorAt(Value, Label + "." + FString(Key), "no bone is named " + Quoted(Value.AsString()));
			return false;
		}
		return true;
	}

	bool ReadBones(const FJsonValue& Value, FSkeletalMeshFile& File, FString& OutError)
	{
		if (!FMeshContentReader::CheckArray(Value, "Bones", "bones {\"Name\", \"Parent\", ...}", OutError))
		{
			return false;
		}
		const std::vector<FJsonValue>& Entries = Value.GetElements();
		for (int32 Index = 0; Index < Value.Num(); ++Index)
		{
			const FJsonValue& Entry = Entries[static_cast<size_t>(Index)];
			FString Label = FMeshContentReader::Element("Bones", Index);
			FMeshBoneInfo Bone;
			if (!FContentSyntax::CheckKind(Entry, EJsonKind::Object, Label, "a bone {\"Name\", \"Parent\", ...}", OutError) ||
				!FContentSyntax::CheckKeys(Entry, { "Name", "Parent", "Location", "Rotation", "Scale" }, "a bone", OutError) ||
				!FMeshContentReader::ReadRequiredName(Entry, "Name", Label, Bone.Name, OutError))
			{
				return false;
			}
			const FJsonValue& Name = *Entry.Find("Name");
			const int32 Existing = File.FindBone(Bone.Name);
			if (Existing != INDEX_NONE)
			{
				OutError = FContentSyntax::ErrorAt(Name, Label + ".Name", "another bone is named " + Quoted(Name.AsString()) + " (" + Where(*File.BoneNames[Existing]) + ")");
				return false;
			}
			Label = FString(Name.AsString());

			const FJsonValue* Parent = Entry.Find("Parent");
			if (Parent && !Parent->IsNull())
			{
				if (!FContentSyntax::CheckKind(*Parent, EJsonKind::String, Label + ".Parent", "a bone name or null", OutError))
				{
					return false;
				}
				if (Index == 0)
				{
					OutError = FContentSyntax::ErrorAt(*Parent, Label + ".Parent", "the first bone is the root and has no parent");
					return false;
				}
				const FName ParentName(std::string_view(Parent->AsString()));
				Bone.ParentIndex = File.FindBone(ParentName);
				if (Bone.ParentIndex == INDEX_NONE)
				{
					bool bListedLater = false;
					for (size_t Later = static_cast<size_t>(Index); Later < Entries.size(); ++Later)
					{
						const FJsonValue* LaterName = Entries[Later].IsObject() ? Entries[Later].Find("Name") : nullptr;
						bListedLater |= LaterName && LaterName->IsString() && FName(std::string_view(LaterName->AsString())) == ParentName;
					}
					OutError = FContentSyntax::ErrorAt(*Parent, Label + ".Parent", bListedLater
						? "the parent " + Quoted(Parent->AsString()) + " is listed after its child; parents come first"
						: "no bone is named " + Quoted(Parent->AsString()));
					return false;
				}
			}
			else if (Index > 0)
			{
				OutError = FContentSyntax::ErrorAt(Name, Label, "only the first bone is the root; this one needs a \"Parent\"");
				return false;
			}

			FVector Location = FVector::ZeroVector;
			FRotator Rotation = FRotator::ZeroRotator;
			FVector Scale = FVector::OneVector;
			if (!FMeshContentReader::ReadPlacement(Entry, Label, Location, Rotation, Scale, OutError))
			{
				return false;
			}
			Bone.ReferencePose = FTransform(Rotation, Location, Scale);
			File.Bones.Add(Bone);
			File.BoneNames.Add(&Name);
		}
		return true;
	}

	bool ReadSockets(const FJsonValue& Value, FSkeletalMeshFile& File, FString& OutError)
	{
		if (!FMeshContentReader::CheckArray(Value, "Sockets", "sockets {\"Name\", \"Bone\", ...}", OutError))
		{
			return false;
		}
		for (int32 Index = 0; Index < Value.Num(); ++Index)
		{
			const FJsonValue& Entry = Value.GetElements()[static_cast<size_t>(Index)];
			const FString Label = FMeshContentReader::Element("Sockets", Index);
			FSkeletalMeshSocket Socket;
			if (!FContentSyntax::CheckKind(Entry, EJsonKind::Object, Label, "a socket {\"Name\", \"Bone\", ...}", OutError) ||
				!FContentSyntax::CheckKeys(Entry, { "Name", "Bone", "Location", "Rotation", "Scale" }, "a socket", OutError) ||
				!FMeshContentReader::ReadRequiredName(Entry, "Name", Label, Socket.SocketName, OutError))
			{
				return false;
			}
			const FJsonValue& Name = *Entry.Find("Name");
			if (File.Sockets.ContainsByPredicate([&Socket](const FSkeletalMeshSocket& Other) { return Other.SocketName == Socket.SocketName; }))
			{
				OutError = FContentSyntax::ErrorAt(Name, Label + ".Name", "another socket is named " + Quoted(Name.AsString()));
				return false;
			}
			const int32 SameBone = File.FindBone(Socket.SocketName);
			if (SameBone != INDEX_NONE)
			{
				OutError = FContentSyntax::ErrorAt(Name, Label + ".Name", "a bone is named " + Quoted(Name.AsString()) + " (" + Where(*File.BoneNames[SameBone]) + "); sockets and bones share their names");
				return false;
			}
			if (!ReadBoneReference(Entry, "Bone", Label, File, Socket.BoneName, OutError) ||
				!FMeshContentReader::ReadPlacement(Entry, Label, Socket.RelativeLocation, Socket.RelativeRotation, Socket.RelativeScale, OutError))
			{
				return false;
			}
			File.Sockets.Add(Socket);
		}
		return true;
	}

	bool ReadBodies(const FJsonValue& Value, FSkeletalMeshFile& File, FString& OutError)
	{
		const FString Label = "PhysicsAsset.Bodies";
		if (!FMeshContentReader::CheckArray(Value, Label, "bodies {\"Bone\", \"Collision\", ...}", OutError))
		{
			return false;
		}
		for (int32 Index = 0; Index < Value.Num(); ++Index)
		{
			const FJsonValue& Entry = Value.GetElements()[static_cast<size_t>(Index)];
			const FString EntryLabel = FMeshContentReader::Element(Label, Index);
			FPhysicsAssetBody Body;
			if (!FContentSyntax::CheckKind(Entry, EJsonKind::Object, EntryLabel, "a body {\"Bone\", \"Collision\", ...}", OutError) ||
				!FContentSyntax::CheckKeys(Entry, { "Bone", "Collision", "Mass" }, "a physics body", OutError) ||
				!ReadBoneReference(Entry, "Bone", EntryLabel, File, Body.BoneName, OutError))
			{
				return false;
			}
			if (File.HasBody(Body.BoneName))
			{
				OutError = FContentSyntax::ErrorAt(*Entry.Find("Bone"), EntryLabel + ".Bone", "the bone " + Quoted(Entry.Find("Bone")->AsString()) + " has a body already");
				return false;
			}
			const FJsonValue* Collision = Entry.Find("Collision");
			if (!Collision)
			{
				OutError = FMeshContentReader::MissingKey(Entry, EntryLabel, "Collision");
				return false;
			}
			if (!FMeshContentReader::ReadCollision(*Collision, EntryLabel + ".Collision", FMeshContentReader::EShapeUse::PhysicsBody, Body.Geom, OutError))
			{
				return false;
			}
			if (Body.Geom.GetElementCount() == 0)
			{
				OutError = FContentSyntax::ErrorAt(*Collision, EntryLabel + ".Collision", "a body needs at least one shape");
				return false;
			}
			const FJsonValue* Mass = Entry.Find("Mass");
			if (Mass && !FMeshContentReader::ReadFloat(*Mass, EntryLabel + ".Mass", 0.f, nullptr, Body.Mass, OutError))
			{
				return false;
			}
			File.Bodies.Add(Body);
		}
		return true;
	}

	/** Reads a joint end: a bone of the file that has a body. */
	bool ReadJointBone(const FJsonValue& Entry, std::string_view Key, const FString& Label, const FSkeletalMeshFile& File, FName& OutBone, FString& OutError)
	{
		if (!ReadBoneReference(Entry, Key, Label, File, OutBone, OutError))
		{
			return false;
		}
		if (!File.HasBody(OutBone))
		{
			const FJsonValue& Value = *Entry.Find(Key);
			OutError = FContentSyntax::ErrorAt(Value, Label + "." + FString(Key), "the bone " + Quoted(Value.AsString()) + " has no body to join");
			return false;
		}
		return true;
	}

	bool ReadJoints(const FJsonValue& Value, FSkeletalMeshFile& File, FString& OutError)
	{
		const FString Label = "PhysicsAsset.Joints";
		if (!FMeshContentReader::CheckArray(Value, Label, "joints {\"Parent\", \"Child\", ...}", OutError))
		{
			return false;
		}
		const float MaxAngle = 180.f;
		for (int32 Index = 0; Index < Value.Num(); ++Index)
		{
			const FJsonValue& Entry = Value.GetElements()[static_cast<size_t>(Index)];
			const FString EntryLabel = FMeshContentReader::Element(Label, Index);
			FPhysicsAssetJoint Joint;
			if (!FContentSyntax::CheckKind(Entry, EJsonKind::Object, EntryLabel, "a joint {\"Parent\", \"Child\", ...}", OutError) ||
				!FContentSyntax::CheckKeys(Entry, { "Parent", "Child", "Swing1", "Swing2", "Twist" }, "a joint", OutError) ||
				!ReadJointBone(Entry, "Parent", EntryLabel, File, Joint.ParentBone, OutError) ||
				!ReadJointBone(Entry, "Child", EntryLabel, File, Joint.ChildBone, OutError))
			{
				return false;
			}
			const FJsonValue& Child = *Entry.Find("Child");
			if (Joint.ChildBone == Joint.ParentBone)
			{
				OutError = FContentSyntax::ErrorAt(Child, EntryLabel + ".Child", "a joint needs two different bones");
				return false;
			}
			if (File.Joints.ContainsByPredicate([&Joint](const FPhysicsAssetJoint& Other) { return Other.ChildBone == Joint.ChildBone; }))
			{
				OutError = FContentSyntax::ErrorAt(Child, EntryLabel + ".Child", "the bone " + Quoted(Child.AsString()) + " is the child of another joint already");
				return false;
			}
			if (!FMeshContentReader::ReadRequiredFloat(Entry, "Swing1", EntryLabel, 0.f, &MaxAngle, Joint.Swing1LimitDegrees, OutError) ||
				!FMeshContentReader::ReadRequiredFloat(Entry, "Swing2", EntryLabel, 0.f, &MaxAngle, Joint.Swing2LimitDegrees, OutError) ||
				!FMeshContentReader::ReadRequiredFloat(Entry, "Twist", EntryLabel, 0.f, &MaxAngle, Joint.TwistLimitDegrees, OutError))
			{
				return false;
			}
			File.Joints.Add(Joint);
		}
		return true;
	}

	bool ReadPhysicsAsset(const FJsonValue& Value, FSkeletalMeshFile& File, FString& OutError)
	{
		if (!FContentSyntax::CheckKind(Value, EJsonKind::Object, "PhysicsAsset", "an object {\"Bodies\", \"Joints\"}", OutError) ||
			!FContentSyntax::CheckKeys(Value, { "Bodies", "Joints" }, "a physics asset", OutError))
		{
			return false;
		}
		const FJsonValue* Bodies = Value.Find("Bodies");
		const FJsonValue* Joints = Value.Find("Joints");
		return (!Bodies || ReadBodies(*Bodies, File, OutError)) && (!Joints || ReadJoints(*Joints, File, OutError));
	}
}

bool FSkeletalMeshFactory::Build(FAssetLoadContext& Context, FString& OutError)
{
	const FJsonValue& Root = Context.GetRoot();
	if (!FContentSyntax::CheckKeys(Root, { "Type", "Bones", "Sockets", "MaterialSlots", "Bounds", "PhysicsAsset" }, "a SkeletalMesh asset", OutError))
	{
		return false;
	}
	FSkeletalMeshFile File;
	FBox Bounds(ForceInit);
	const FJsonValue* Bones = Root.Find("Bones");
	const FJsonValue* Sockets = Root.Find("Sockets");
	const FJsonValue* Slots = Root.Find("MaterialSlots");
	const FJsonValue* BoundsValue = Root.Find("Bounds");
	const FJsonValue* PhysicsAsset = Root.Find("PhysicsAsset");
	if ((Bones && !ReadBones(*Bones, File, OutError)) ||
		(Sockets && !ReadSockets(*Sockets, File, OutError)) ||
		(Slots && !FMeshContentReader::ReadMaterialSlots(*Slots, "MaterialSlots", File.Slots, OutError)) ||
		(BoundsValue && !FMeshContentReader::ReadBounds(*BoundsValue, "Bounds", Bounds, OutError)) ||
		(PhysicsAsset && !PhysicsAsset->IsNull() && !ReadPhysicsAsset(*PhysicsAsset, File, OutError)))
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
	USkeletalMesh* Mesh = NewObject<USkeletalMesh>(Package, USkeletalMesh::StaticClass(), Name, RF_Public);
	Mesh->Bones = MoveTemp(File.Bones);
	Mesh->Sockets = MoveTemp(File.Sockets);
	Mesh->MaterialSlotNames = MoveTemp(File.Slots);
	if (PhysicsAsset && !PhysicsAsset->IsNull())
	{
		UPhysicsAsset* Asset = NewObject<UPhysicsAsset>(Mesh, UPhysicsAsset::StaticClass(), FName("PhysicsAsset"), RF_Public);
		Asset->Bodies = MoveTemp(File.Bodies);
		Asset->Joints = MoveTemp(File.Joints);
		Mesh->PhysicsAsset = Asset;
	}
	if (BoundsValue)
	{
		Mesh->Bounds = Bounds;
	}
	else
	{
		Mesh->CalculateBoundsFromReferencePose();
	}
	Context.Object = Mesh;
	return true;
}

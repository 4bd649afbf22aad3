// Builds USkeletalMesh objects from "Type": "SkeletalMesh" assets, named after the asset, with their physics asset
// as a subobject named "PhysicsAsset":
//   { "Type": "SkeletalMesh",
//     "Bones": [ { "Name": "root", "Location": [..], "Rotation": {..}, "Scale": [..] },
//                { "Name": "spine", "Parent": "root", "Location": [..] }, ... ],
//     "Sockets": [ { "Name": "Muzzle", "Bone": "hand_r", "Location": [..], "Rotation": {..}, "Scale": [..] } ],
//     "MaterialSlots": [ "Body", { "Name": "Eyes", "Material": "/Game/Materials/M_Eyes" }, ... ],
//     "Bounds": { "Min": [..], "Max": [..] },
//     "PhysicsAsset": { "Bodies": [ { "Bone": "spine", "Collision": [ shapes as for static meshes ], "Mass": kg } ],
//                       "Joints": [ { "Parent": "root", "Child": "spine", "Swing1": deg, "Swing2": deg, "Twist": deg } ] } }
// Bones give their pose relative to their parent; the first bone is the one root and every parent comes before its
// children. Sockets and bones share one set of names. Material slots are written as for static meshes. Without
// "Bounds" the bounds surround the bones and bodies in the reference pose. Bodies take simple shapes only; a body
// without "Mass" (or with 0) gets one from its volume.

#include "Assets/AssetKindRegistration.h"
#include "Engine/SkeletalMesh.h"
#include "Meshes/MeshContentReader.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "Reader/ContentError.h"
#include "Reader/ContentReader.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	/** What the mesh file holds, read before any object exists. */
	struct FSkeletalMeshFile
	{
		TArray<FMeshBoneInfo> Bones;
		/** The "Name" value of each bone, for messages that point at the other one. */
		TArray<const FJsonValue*> BoneNames;
		TArray<FSkeletalMeshSocket> Sockets;
		TArray<FName> Slots;
		TArray<UMaterialInterface*> SlotMaterials;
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

	/** Reads a bone's "Parent", a socket's or a body's "Bone": a name that must name a bone of the file. */
	bool ReadBoneReference(const FContentValue& Value, const FSkeletalMeshFile& File, FName& OutBone)
	{
		if (!FMeshContentReader::ReadName(Value, OutBone))
		{
			return false;
		}
		if (File.FindBone(OutBone) == INDEX_NONE)
		{
			return Value.Fail("no bone is named " + FContentError::Quote(Value.GetJson().AsString()));
		}
		return true;
	}

	/** True when a bone after Index of the list is named Name. */
	bool IsListedAfter(const FContentValue& Bones, int32 Index, FName Name)
	{
		const std::vector<FJsonValue>& Entries = Bones.GetJson().GetElements();
		for (size_t Later = static_cast<size_t>(Index); Later < Entries.size(); ++Later)
		{
			const FJsonValue* LaterName = Entries[Later].IsObject() ? Entries[Later].Find("Name") : nullptr;
			if (LaterName && LaterName->IsString() && FName(std::string_view(LaterName->AsString())) == Name)
			{
				return true;
			}
		}
		return false;
	}

	bool ReadBones(const FContentValue& Bones, FSkeletalMeshFile& File)
	{
		return Bones.ForEachElement("an array of bones {\"Name\", \"Parent\", ...}", [&](const FContentValue& Element, int32 Index)
		{
			FContentObject Entry;
			FMeshBoneInfo Bone;
			if (!Element.ReadObject(Entry, "a bone {\"Name\", \"Parent\", ...}", "a bone", { "Name", "Parent", "Location", "Rotation", "Scale" }) ||
				!FMeshContentReader::ReadName(Entry.Required("Name"), Bone.Name))
			{
				return false;
			}
			const FContentValue Name = Entry.Required("Name");
			const int32 Existing = File.FindBone(Bone.Name);
			if (Existing != INDEX_NONE)
			{
				return Name.Fail("another bone is named " + FContentError::Quote(Name.GetJson().AsString()) + " (" + FContentError::Where(*File.BoneNames[Existing]) + ")");
			}
			// Past its name, a bone is called by it.
			const FContentObject Named = Entry.WithField(FString(Name.GetJson().AsString()));

			const FContentValue Parent = Named.Optional("Parent").NullAsLeftOut();
			if (Parent.IsPresent())
			{
				if (!Parent.GetJson().IsString())
				{
					return Parent.FailKind("a bone name or null");
				}
				if (Index == 0)
				{
					return Parent.Fail("the first bone is the root and has no parent");
				}
				FName ParentName;
				if (!Parent.Read(ParentName))
				{
					return false;
				}
				Bone.ParentIndex = File.FindBone(ParentName);
				if (Bone.ParentIndex == INDEX_NONE)
				{
					const FString Quoted = FContentError::Quote(Parent.GetJson().AsString());
					return Parent.Fail(IsListedAfter(Bones, Index, ParentName) ? "the parent " + Quoted + " is listed after its child; parents come first" : "no bone is named " + Quoted);
				}
			}
			else if (Index > 0)
			{
				return Name.WithField(Named.GetField()).Fail("only the first bone is the root; this one needs a \"Parent\"");
			}

			FVector Location = FVector::ZeroVector;
			FRotator Rotation = FRotator::ZeroRotator;
			FVector Scale = FVector::OneVector;
			if (!FMeshContentReader::ReadPlacement(Named, Location, Rotation, Scale))
			{
				return false;
			}
			Bone.ReferencePose = FTransform(Rotation, Location, Scale);
			File.Bones.Add(Bone);
			File.BoneNames.Add(&Name.GetJson());
			return true;
		});
	}

	bool ReadSockets(const FContentValue& Sockets, FSkeletalMeshFile& File)
	{
		return Sockets.ForEachElement("an array of sockets {\"Name\", \"Bone\", ...}", [&File](const FContentValue& Element, int32)
		{
			FContentObject Entry;
			FSkeletalMeshSocket Socket;
			if (!Element.ReadObject(Entry, "a socket {\"Name\", \"Bone\", ...}", "a socket", { "Name", "Bone", "Location", "Rotation", "Scale" }) ||
				!FMeshContentReader::ReadName(Entry.Required("Name"), Socket.SocketName))
			{
				return false;
			}
			const FContentValue Name = Entry.Required("Name");
			const FString Quoted = FContentError::Quote(Name.GetJson().AsString());
			if (File.Sockets.ContainsByPredicate([&Socket](const FSkeletalMeshSocket& Other) { return Other.SocketName == Socket.SocketName; }))
			{
				return Name.Fail("another socket is named " + Quoted);
			}
			const int32 SameBone = File.FindBone(Socket.SocketName);
			if (SameBone != INDEX_NONE)
			{
				return Name.Fail("a bone is named " + Quoted + " (" + FContentError::Where(*File.BoneNames[SameBone]) + "); sockets and bones share their names");
			}
			if (!ReadBoneReference(Entry.Required("Bone"), File, Socket.BoneName) ||
				!FMeshContentReader::ReadPlacement(Entry, Socket.RelativeLocation, Socket.RelativeRotation, Socket.RelativeScale))
			{
				return false;
			}
			File.Sockets.Add(Socket);
			return true;
		});
	}

	bool ReadBodies(const FContentValue& Bodies, FSkeletalMeshFile& File)
	{
		return Bodies.ForEachElement("an array of bodies {\"Bone\", \"Collision\", ...}", [&File](const FContentValue& Element, int32)
		{
			FContentObject Entry;
			FPhysicsAssetBody Body;
			if (!Element.ReadObject(Entry, "a body {\"Bone\", \"Collision\", ...}", "a physics body", { "Bone", "Collision", "Mass" }) ||
				!ReadBoneReference(Entry.Required("Bone"), File, Body.BoneName))
			{
				return false;
			}
			if (File.HasBody(Body.BoneName))
			{
				const FContentValue Bone = Entry.Required("Bone");
				return Bone.Fail("the bone " + FContentError::Quote(Bone.GetJson().AsString()) + " has a body already");
			}
			const FContentValue Collision = Entry.Required("Collision");
			if (!FMeshContentReader::ReadCollision(Collision, FMeshContentReader::EShapeUse::PhysicsBody, Body.Geom))
			{
				return false;
			}
			if (Body.Geom.GetElementCount() == 0)
			{
				return Collision.Fail("a body needs at least one shape");
			}
			if (!Entry.Optional("Mass").Read(Body.Mass, 0.f))
			{
				return false;
			}
			File.Bodies.Add(Body);
			return true;
		});
	}

	/** Reads a joint end: a bone of the file that has a body. */
	bool ReadJointBone(const FContentValue& Value, const FSkeletalMeshFile& File, FName& OutBone)
	{
		if (!ReadBoneReference(Value, File, OutBone))
		{
			return false;
		}
		if (!File.HasBody(OutBone))
		{
			return Value.Fail("the bone " + FContentError::Quote(Value.GetJson().AsString()) + " has no body to join");
		}
		return true;
	}

	bool ReadJoints(const FContentValue& Joints, FSkeletalMeshFile& File)
	{
		const float MaxAngle = 180.f;
		return Joints.ForEachElement("an array of joints {\"Parent\", \"Child\", ...}", [&](const FContentValue& Element, int32)
		{
			FContentObject Entry;
			FPhysicsAssetJoint Joint;
			if (!Element.ReadObject(Entry, "a joint {\"Parent\", \"Child\", ...}", "a joint", { "Parent", "Child", "Swing1", "Swing2", "Twist" }) ||
				!ReadJointBone(Entry.Required("Parent"), File, Joint.ParentBone) ||
				!ReadJointBone(Entry.Required("Child"), File, Joint.ChildBone))
			{
				return false;
			}
			const FContentValue Child = Entry.Required("Child");
			if (Joint.ChildBone == Joint.ParentBone)
			{
				return Child.Fail("a joint needs two different bones");
			}
			if (File.Joints.ContainsByPredicate([&Joint](const FPhysicsAssetJoint& Other) { return Other.ChildBone == Joint.ChildBone; }))
			{
				return Child.Fail("the bone " + FContentError::Quote(Child.GetJson().AsString()) + " is the child of another joint already");
			}
			if (!Entry.Required("Swing1").Read(Joint.Swing1LimitDegrees, 0.f, MaxAngle) ||
				!Entry.Required("Swing2").Read(Joint.Swing2LimitDegrees, 0.f, MaxAngle) ||
				!Entry.Required("Twist").Read(Joint.TwistLimitDegrees, 0.f, MaxAngle))
			{
				return false;
			}
			File.Joints.Add(Joint);
			return true;
		});
	}

	bool ReadPhysicsAsset(const FContentValue& Value, FSkeletalMeshFile& File)
	{
		FContentObject PhysicsAsset;
		return Value.ReadObject(PhysicsAsset, "an object {\"Bodies\", \"Joints\"}", "a physics asset", { "Bodies", "Joints" }) &&
			ReadBodies(PhysicsAsset.Optional("Bodies"), File) && ReadJoints(PhysicsAsset.Optional("Joints"), File);
	}

	bool BuildSkeletalMesh(FAssetLoadContext& Context, FString& OutError)
	{
		const FContentReader Reader(Context, OutError);
		FContentObject Root;
		FSkeletalMeshFile File;
		FBox Bounds(ForceInit);
		if (!Reader.ReadRoot(Root, "a SkeletalMesh asset", { "Type", "Bones", "Sockets", "MaterialSlots", "Bounds", "PhysicsAsset" }))
		{
			return false;
		}
		const FContentValue PhysicsAsset = Root.Optional("PhysicsAsset").NullAsLeftOut();
		if (!ReadBones(Root.Optional("Bones"), File) ||
			!ReadSockets(Root.Optional("Sockets"), File) ||
			!FMeshContentReader::ReadMaterialSlots(Root.Optional("MaterialSlots"), File.Slots, File.SlotMaterials) ||
			!FMeshContentReader::ReadBounds(Root.Optional("Bounds"), Bounds) ||
			!ReadPhysicsAsset(PhysicsAsset, File))
		{
			return false;
		}

		USkeletalMesh* Mesh = Context.CreateObject<USkeletalMesh>(OutError);
		if (!Mesh)
		{
			return false;
		}
		Mesh->Bones = MoveTemp(File.Bones);
		Mesh->Sockets = MoveTemp(File.Sockets);
		Mesh->MaterialSlotNames = MoveTemp(File.Slots);
		Mesh->SlotMaterials = MoveTemp(File.SlotMaterials);
		if (PhysicsAsset.IsPresent())
		{
			UPhysicsAsset* Asset = NewObject<UPhysicsAsset>(Mesh, UPhysicsAsset::StaticClass(), FName("PhysicsAsset"), RF_Public);
			Asset->Bodies = MoveTemp(File.Bodies);
			Asset->Joints = MoveTemp(File.Joints);
			Mesh->PhysicsAsset = Asset;
		}
		if (Root.Has("Bounds"))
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

	const FAssetKindRegistration SkeletalMeshKind(TEXT("SkeletalMesh"), &BuildSkeletalMesh);
}

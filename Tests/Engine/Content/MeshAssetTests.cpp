// Mesh assets from content: static meshes with their collision, bounds, physical values, sockets and slots;
// skeletal meshes with bones, sockets and a physics asset; and the errors of bad mesh files.

#include "AssetTestSupport.h"
#include "Assets/AssetLoader.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentTestProject.h"
#include "CoreUObject.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Materials/MaterialInterface.h"
#include "PhysicsEngine/PhysicsAsset.h"

#include <gtest/gtest.h>

namespace
{
	// The fixture for the mesh tests. It holds no state of its own; what the tests share is the
	// content project and the assets loaded from it.
	class MeshAssets : public ::testing::Test
	{
	protected:
		void SetUp() override { FContentTestProject::Get().Activate(); }
	};

	// Compares vectors that were worked out through rotations or sums, where rounding makes exact
	// equality too strict. Values taken straight from a file are compared with EXPECT_EQ instead.
	// What names the vector in the failure text, since both corners of a box are checked through
	// this one function.
	void ExpectNear(const FVector& Actual, const FVector& Expected, const char* What)
	{
		// Equals allows the tolerance on each axis separately, so one axis off by more than 0.001
		// is enough to fail.
		EXPECT_TRUE(Actual.Equals(Expected, 1e-3f)) << What << ": " << *Actual.ToString() << " instead of " << *Expected.ToString();
	}
}

TEST_F(MeshAssets, AStaticMeshCarriesItsShapesSocketsAndSlots)
{
	UStaticMesh* Mesh = LoadAsset<UStaticMesh>(TEXT("/Game/Meshes/SM_Crate"));
	ASSERT_NE(Mesh, nullptr);
	// The full path repeats the asset name after a dot: package first, then the object inside it.
	// The short form used for loading leaves the object name out.
	EXPECT_EQ(Mesh->GetPathName(), FString("/Game/Meshes/SM_Crate.SM_Crate"));
	// Pointer equality is the point here: a second load through the long form must not build a
	// second mesh.
	EXPECT_EQ(LoadAsset<UStaticMesh>(TEXT("/Game/Meshes/SM_Crate.SM_Crate")), Mesh) << "cached under both path forms";

	const FKAggregateGeom& Geom = Mesh->AggGeom;
	// Each shape array has its count asserted before its first element is read, so a missing shape
	// ends the test instead of reading past the array.
	ASSERT_EQ(Geom.BoxElems.Num(), 1);
	// X, Y and Z are full side lengths, twice the extent in the file. The yaw of 90 turns the side
	// of 20 onto the Y axis, where it covers -10 to 10, just the Y range of the bounds checked
	// below.
	EXPECT_FLOAT_EQ(Geom.BoxElems[0].X, 20.f) << "the extent is the half size";
	EXPECT_FLOAT_EQ(Geom.BoxElems[0].Y, 40.f);
	EXPECT_FLOAT_EQ(Geom.BoxElems[0].Z, 10.f);
	EXPECT_FLOAT_EQ(Geom.BoxElems[0].Rotation.Yaw, 90.f);
	ASSERT_EQ(Geom.SphereElems.Num(), 1);
	EXPECT_FLOAT_EQ(Geom.SphereElems[0].Radius, 5.f);
	ASSERT_EQ(Geom.SphylElems.Num(), 1);
	EXPECT_FLOAT_EQ(Geom.SphylElems[0].Radius, 4.f);
	// With a radius of 4, a length of 12 belongs to a half height of 10: half the length, 6, plus
	// the radius of one cap.
	EXPECT_FLOAT_EQ(Geom.SphylElems[0].Length, 12.f) << "the half height reaches the tip, the length joins the end centres";
	ASSERT_EQ(Geom.ConvexElems.Num(), 1);
	// Four points are also the fewest a convex shape may have; SMFewPoints below checks that two
	// are refused.
	EXPECT_EQ(Geom.ConvexElems[0].VertexData.Num(), 4);
	EXPECT_TRUE(Geom.TriangleMeshElems.IsEmpty());

	// Min and Max of an FBox mean something only while IsValid is set, so the flag is asserted
	// before the corners are compared.
	ASSERT_TRUE(Mesh->Bounds.IsValid) << "bounds surround the collision when none are written";
	// The box surrounds all the shapes together, after each has been placed and turned. Adding or
	// moving a shape in the crate's file can therefore change these corners.
	ExpectNear(Mesh->Bounds.Min, FVector(-60.f, -10.f, -10.f), "Min");
	ExpectNear(Mesh->Bounds.Max, FVector(44.f, 10.f, 35.f), "Max");

	EXPECT_FLOAT_EQ(Mesh->MassInKg, 12.5f);
	EXPECT_FLOAT_EQ(Mesh->Friction, 0.25f);
	// 0.3 is what a mesh gets when its file says nothing. SM_Ramp in the next test has 0, so a
	// restitution of zero must not be mistaken for one left out.
	EXPECT_FLOAT_EQ(Mesh->Restitution, 0.3f) << "values left out keep their defaults";

	ASSERT_EQ(Mesh->Sockets.Num(), 2);
	// The returned pointer is null when no socket has the name, as the check for "Lid" shows, so
	// it is asserted before it is used.
	const FStaticMeshSocket* Handle = Mesh->FindSocket("handle");
	ASSERT_NE(Handle, nullptr) << "socket names compare as names";
	EXPECT_EQ(Handle->RelativeLocation, FVector(0.f, 0.f, 35.f));
	EXPECT_FLOAT_EQ(Handle->RelativeRotation.Yaw, 90.f);
	EXPECT_EQ(Mesh->FindSocket("Label")->RelativeScale, FVector(2.f, 2.f, 2.f));
	EXPECT_EQ(Mesh->FindSocket("Lid"), nullptr);
	// The order of the slots matters, because materials are found by slot index: Wood is slot 0
	// and Metal is slot 1.
	EXPECT_EQ(Mesh->MaterialSlotNames, TArray<FName>({ FName("Wood"), FName("Metal") }));
}

TEST_F(MeshAssets, TriangleMeshesAndAuthoredBoundsAreKeptAsWritten)
{
	UStaticMesh* Mesh = LoadAsset<UStaticMesh>(TEXT("/Game/Meshes/SM_Ramp"));
	ASSERT_NE(Mesh, nullptr);
	ASSERT_EQ(Mesh->AggGeom.TriangleMeshElems.Num(), 1);
	EXPECT_EQ(Mesh->AggGeom.TriangleMeshElems[0].Vertices.Num(), 4);
	// Three indices make one triangle, so these six make two, 0-1-2 and 0-2-3, which share the
	// edge from vertex 0 to vertex 2. The order must survive loading, not just the set of indices.
	EXPECT_EQ(Mesh->AggGeom.TriangleMeshElems[0].Indices, TArray<int32>({ 0, 1, 2, 0, 2, 3 }));
	// The count covers the simple shapes alone, so code that asks it whether a mesh has collision
	// gets 0 for this ramp although a triangle mesh is there.
	EXPECT_EQ(Mesh->AggGeom.GetElementCount(), 0) << "a triangle mesh is no simple shape";
	// Exact equality, unlike the crate's bounds: these corners are taken from the file and not
	// worked out from the collision.
	EXPECT_EQ(Mesh->Bounds, FBox(FVector(-1.f, -1.f, -1.f), FVector(101.f, 101.f, 51.f)));
	// Zero stands for a mass that was not given, not for a weightless body. That leaves negative
	// values with no meaning, and SMNegativeMass checks that they are refused.
	EXPECT_FLOAT_EQ(Mesh->MassInKg, 0.f) << "no mass: physics derives it";
	EXPECT_FLOAT_EQ(Mesh->Restitution, 0.f);
}

TEST_F(MeshAssets, ASkeletalMeshCarriesBonesSocketsAndItsPhysicsAsset)
{
	USkeletalMesh* Mesh = LoadAsset<USkeletalMesh>(TEXT("/Game/Meshes/SK_Figure"));
	ASSERT_NE(Mesh, nullptr);
	ASSERT_EQ(Mesh->GetNumBones(), 4);
	EXPECT_EQ(Mesh->Bones[0].Name, FName("root"));
	// Only the first bone is without a parent. The SKSecondRoot and SKRootParent cases below check
	// both sides of that rule.
	EXPECT_EQ(Mesh->Bones[0].ParentIndex, INDEX_NONE);
	// Bones 2 and 3 both hang from bone 1, so they are siblings. A parent's index is always lower
	// than its child's, which lets one pass from front to back work out every bone after its
	// parent.
	EXPECT_EQ(Mesh->Bones[2].ParentIndex, 1);
	EXPECT_EQ(Mesh->Bones[3].ParentIndex, 1);
	EXPECT_EQ(Mesh->FindBoneIndex("hand_r"), 3);
	// Bones are placed relative to their parents, and component space adds up the chain. The spine
	// is at z 50 and the head 40 above it, which gives 90.
	ExpectNear(Mesh->GetRefPoseComponentSpace(2).GetLocation(), FVector(0.f, 0.f, 90.f), "head through its parents");
	// FRotator takes pitch, yaw and roll in that order, so this is a yaw of 90. Equals leaves room
	// for the rounding that comes with turning a quaternion back into angles.
	EXPECT_TRUE(Mesh->GetRefPoseComponentSpace(3).Rotator().Equals(FRotator(0.f, 90.f, 0.f)));

	ASSERT_EQ(Mesh->Sockets.Num(), 2);
	// A skeletal socket belongs to a bone and its location is relative to that bone. Static mesh
	// sockets have no bone, and SMSocketBone checks that the key is refused there.
	EXPECT_EQ(Mesh->FindSocket("palm_center")->BoneName, FName("hand_r"));
	EXPECT_EQ(Mesh->FindSocket("HeadTop")->RelativeLocation, FVector(0.f, 0.f, 15.f));
	EXPECT_EQ(Mesh->MaterialSlotNames, TArray<FName>({ FName("Skin") }));

	UPhysicsAsset* Physics = Mesh->GetPhysicsAsset();
	ASSERT_NE(Physics, nullptr);
	// The physics asset is written inside the mesh's own file, so the mesh is its outer and it is
	// not a separate asset with its own path under /Game.
	EXPECT_EQ(Physics->GetOuter(), Mesh);
	// Three bodies for four bones: a bone may go without one, and here the root does.
	ASSERT_EQ(Physics->Bodies.Num(), 3);
	EXPECT_EQ(Physics->Bodies[0].BoneName, FName("spine"));
	EXPECT_FLOAT_EQ(Physics->Bodies[0].Mass, 30.f);
	EXPECT_FLOAT_EQ(Physics->Bodies[0].Geom.SphylElems[0].Length, 30.f);
	EXPECT_FLOAT_EQ(Physics->Bodies[1].Mass, 0.f);
	// Body indices and bone indices are separate. hand_r is bone 3 but body 2, so an index from
	// one list must not be used in the other.
	EXPECT_EQ(Physics->FindBodyIndex("hand_r"), 2);
	// Two joints are enough to tie three bodies together, as each bone may be the child of one
	// joint at most; SKJointChildTwice checks that limit.
	ASSERT_EQ(Physics->Joints.Num(), 2);
	EXPECT_EQ(Physics->Joints[1].ParentBone, FName("spine"));
	EXPECT_EQ(Physics->Joints[1].ChildBone, FName("hand_r"));
	// The three limits differ, so a loader that swapped two of them would be caught. Each must lie
	// from 0 to 180 degrees, as SKJointLimit checks.
	EXPECT_FLOAT_EQ(Physics->Joints[1].Swing1LimitDegrees, 90.f);
	EXPECT_FLOAT_EQ(Physics->Joints[1].Swing2LimitDegrees, 45.f);
	EXPECT_FLOAT_EQ(Physics->Joints[1].TwistLimitDegrees, 60.f);

	// Bones at (0,0,0), (0,0,50), (0,0,90), (0,30,70); the spine capsule reaches z 40..100 and x, y +-15, the head
	// sphere z 110, the hand box (turned with its bone) y 40.
	ASSERT_TRUE(Mesh->Bounds.IsValid);
	// The lowest z, 0, comes from the root bone, which has no body, while -15 in x and y comes
	// from the spine capsule. The bounds thus take in the bone positions as well as the collision
	// shapes.
	ExpectNear(Mesh->Bounds.Min, FVector(-15.f, -15.f, 0.f), "Min");
	// Each axis gets its maximum from another body: x from the spine capsule, y from the hand box
	// and z from the head sphere.
	ExpectNear(Mesh->Bounds.Max, FVector(15.f, 40.f, 110.f), "Max");
}

TEST_F(MeshAssets, MaterialSlotsCarryTheMaterialsTheyStartWith)
{
	UStaticMesh* Lamp = LoadAsset<UStaticMesh>(TEXT("/Game/Meshes/SM_Lamp"));
	ASSERT_NE(Lamp, nullptr);
	EXPECT_EQ(Lamp->MaterialSlotNames, TArray<FName>({ FName("Shade"), FName("Frame"), FName("Bulb"), FName("Cord") }));
	UMaterialInterface* Red = LoadAsset<UMaterialInterface>(TEXT("/Game/Materials/MI_GlowRed"));
	UMaterialInterface* Glow = LoadAsset<UMaterialInterface>(TEXT("/Game/Materials/M_Glow"));
	// SlotMaterials runs parallel to MaterialSlotNames, so an index into one fits the other. Empty
	// slots keep their place as null; if they were dropped, Glow would move from index 2 to 1 and
	// end up on the slot named Frame.
	EXPECT_EQ(Lamp->SlotMaterials, TArray<UMaterialInterface*>({ Red, nullptr, Glow, nullptr })) << "one entry per slot, null for empty ones";
	// The name is found whatever its case, and the index it gives is the one under which Glow
	// stands in SlotMaterials.
	EXPECT_EQ(Lamp->GetMaterialIndex("bulb"), 2);
	EXPECT_EQ(LoadAsset<UStaticMesh>(TEXT("/Game/Meshes/SM_Crate"))->GetMaterial(0), nullptr) << "a slot written as its name alone is empty";

	FContentTestProject::Get().WriteFile("Content/SlotMeshes/SK_Lantern.json", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }],
		"MaterialSlots": ["Handle", { "Name": "Glass", "Material": "/Game/Materials/MI_GlowRedDim" }] })");
	USkeletalMesh* Lantern = LoadAsset<USkeletalMesh>(TEXT("/Game/SlotMeshes/SK_Lantern"));
	ASSERT_NE(Lantern, nullptr);
	USkeletalMeshComponent* Component = NewObject<USkeletalMeshComponent>();
	// The component has no slots of its own. Their number and their materials come from the mesh,
	// so it must be set before anything below is asked.
	Component->SetSkeletalMesh(Lantern);
	ASSERT_EQ(Component->GetNumMaterials(), 2);
	// No material was set on the component, so these two reads show what comes through from the
	// mesh: null for the bare name, the instance for the slot that names one.
	EXPECT_EQ(Component->GetMaterial(0), nullptr);
	EXPECT_EQ(Component->GetMaterial(1), LoadAsset<UMaterialInterface>(TEXT("/Game/Materials/MI_GlowRedDim")));
}

TEST_F(MeshAssets, ADataClassSetsTheMeshOfItsComponent)
{
	FString Error;
	// AStaticMeshActor is passed as the class the result must derive from, which is what makes the
	// typed NewObject below valid. Error holds the reason if the load gives null.
	UClass* Class = StaticLoadClass(AStaticMeshActor::StaticClass(), nullptr, TEXT("/Game/Meshes/BP_CrateActor"), &Error);
	ASSERT_NE(Class, nullptr) << *Error;
	// The class comes from data, so it is passed as an argument while the template type stays the
	// native parent. The actor is made in the transient package and not spawned into a world; what
	// it holds comes from its class alone.
	AStaticMeshActor* Actor = NewObject<AStaticMeshActor>(GetTransientPackage(), Class);
	ASSERT_NE(Actor->GetStaticMeshComponent(), nullptr);
	// The mesh path written in the class file has to arrive on the component of a new instance,
	// and as the same cached mesh that a direct load gives.
	EXPECT_EQ(Actor->GetStaticMeshComponent()->GetStaticMesh(), LoadAsset<UStaticMesh>(TEXT("/Game/Meshes/SM_Crate")));
	// The socket belongs to SM_Crate and not to the component, so finding it shows that the
	// component asks its mesh.
	EXPECT_TRUE(Actor->GetStaticMeshComponent()->DoesSocketExist("Handle"));
}

// Checks each refusal by its whole message: the file, the position, the way to the value inside
// the asset, and what was expected there. The table is written to disk first and loaded
// afterwards, one asset per row.
TEST_F(MeshAssets, BadMeshFilesGiveTheirPosition)
{
	struct FCase
	{
		// Used three times: as the file name, as the asset name in the load path, and inside the
		// expected text. It must be unique in the table, or two rows would write the same file.
		const char* Name;
		// Nearly every position starts with 1 because the JSON is kept on one line, so the column
		// alone tells where the fault is. Reformatting a string shifts its column.
		const char* Json;
		// The start of the message, not necessarily all of it; text that follows is not compared.
		const char* Expected;
	};
	// The way to a value uses keys and indices from zero, as in Collision[0].Indices[2], but a
	// bone that has a name is called by it, as in hand.Parent. SMIndexRange shows how a limit
	// follows from the data: three vertices allow indices 0 to 2, so the 3 is refused. Names clash
	// regardless of case, as in "Grip" and "grip", and in a skeletal mesh a socket may not take a
	// bone's name either. Where a clash message gives a second position, it is that of the first
	// use.
	const FCase Cases[] = {
		// Static meshes
		{ "SMUnknownKey", R"({ "Type": "StaticMesh", "Colision": [] })", "Content/BadMeshes/SMUnknownKey.json:1:25: unknown key \"Colision\" in a StaticMesh asset (keys: Type, Collision, Bounds, Mass, Friction, Restitution, Sockets, MaterialSlots)" },
		{ "SMCollisionKind", R"({ "Type": "StaticMesh", "Collision": { "Shape": "Box" } })", "Content/BadMeshes/SMCollisionKind.json:1:38: Collision: expected an array of shapes {\"Shape\": ...}, found an object" },
		{ "SMNoShape", R"({ "Type": "StaticMesh", "Collision": [{ "Radius": 1 }] })", "Content/BadMeshes/SMNoShape.json:1:39: Collision[0]: missing key \"Shape\"" },
		{ "SMUnknownShape", R"({ "Type": "StaticMesh", "Collision": [{ "Shape": "Cone" }] })", "Content/BadMeshes/SMUnknownShape.json:1:50: Collision[0].Shape: unknown shape \"Cone\" (shapes: Box, Sphere, Capsule, Convex, TriangleMesh)" },
		{ "SMShapeKey", R"({ "Type": "StaticMesh", "Collision": [{ "Shape": "Sphere", "Radius": 1, "Extent": [1, 1, 1] }] })", "Content/BadMeshes/SMShapeKey.json:1:73: unknown key \"Extent\" in a Sphere shape (keys: Shape, Center, Radius)" },
		{ "SMNoRadius", R"({ "Type": "StaticMesh", "Collision": [{ "Shape": "Sphere" }] })", "Content/BadMeshes/SMNoRadius.json:1:39: Collision[0]: missing key \"Radius\"" },
		{ "SMRadiusKind", R"({ "Type": "StaticMesh", "Collision": [{ "Shape": "Sphere", "Radius": "big" }] })", "Content/BadMeshes/SMRadiusKind.json:1:70: Collision[0].Radius: expected a number, found a string" },
		{ "SMNegativeRadius", R"({ "Type": "StaticMesh", "Collision": [{ "Shape": "Sphere", "Radius": -1 }] })", "Content/BadMeshes/SMNegativeRadius.json:1:70: Collision[0].Radius: must not be negative (found -1)" },
		{ "SMNegativeExtent", R"({ "Type": "StaticMesh", "Collision": [{ "Shape": "Box", "Extent": [1, -2, 1] }] })", "Content/BadMeshes/SMNegativeExtent.json:1:67: Collision[0].Extent: a half size must not be negative (found [1, -2, 1])" },
		{ "SMShortCapsule", R"({ "Type": "StaticMesh", "Collision": [{ "Shape": "Capsule", "Radius": 10, "HalfHeight": 5 }] })", "Content/BadMeshes/SMShortCapsule.json:1:89: Collision[0].HalfHeight: the half height reaches the tip and must be at least the radius 10 (found 5)" },
		{ "SMBadCenter", R"({ "Type": "StaticMesh", "Collision": [{ "Shape": "Sphere", "Center": [1, 2], "Radius": 1 }] })", "Content/BadMeshes/SMBadCenter.json:1:70: Collision[0].Center: expected [x, y, z] (3 numbers), found 2 elements" },
		{ "SMFewPoints", R"({ "Type": "StaticMesh", "Collision": [{ "Shape": "Convex", "Points": [[0, 0, 0], [1, 0, 0]] }] })", "Content/BadMeshes/SMFewPoints.json:1:70: Collision[0].Points: needs at least 4 points, found 2" },
		{ "SMIndexRange", R"({ "Type": "StaticMesh", "Collision": [{ "Shape": "TriangleMesh", "Vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "Indices": [0, 1, 3] }] })", "Content/BadMeshes/SMIndexRange.json:1:131: Collision[0].Indices[2]: expected a vertex index from 0 to 2, found 3" },
		{ "SMIndexCount", R"({ "Type": "StaticMesh", "Collision": [{ "Shape": "TriangleMesh", "Vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "Indices": [0, 1] }] })", "Content/BadMeshes/SMIndexCount.json:1:124: Collision[0].Indices: needs three indices per triangle and at least one triangle, found 2 indices" },
		{ "SMBoundsOrder", R"({ "Type": "StaticMesh", "Bounds": { "Min": [0, 0, 0], "Max": [1, -1, 1] } })", "Content/BadMeshes/SMBoundsOrder.json:1:62: Bounds.Max: lies below Min on some axis (Min [0, 0, 0], Max [1, -1, 1])" },
		{ "SMBoundsMissing", R"({ "Type": "StaticMesh", "Bounds": { "Min": [0, 0, 0] } })", "Content/BadMeshes/SMBoundsMissing.json:1:35: Bounds: missing key \"Max\"" },
		{ "SMNegativeMass", R"({ "Type": "StaticMesh", "Mass": -5 })", "Content/BadMeshes/SMNegativeMass.json:1:33: Mass: must not be negative (found -5)" },
		{ "SMRestitution", R"({ "Type": "StaticMesh", "Restitution": 1.5 })", "Content/BadMeshes/SMRestitution.json:1:40: Restitution: must be from 0 to 1 (found 1.5)" },
		{ "SMSocketNoName", R"({ "Type": "StaticMesh", "Sockets": [{ "Location": [0, 0, 0] }] })", "Content/BadMeshes/SMSocketNoName.json:1:37: Sockets[0]: missing key \"Name\"" },
		{ "SMSocketTwice", R"({ "Type": "StaticMesh", "Sockets": [{ "Name": "Grip" }, { "Name": "grip" }] })", "Content/BadMeshes/SMSocketTwice.json:1:67: Sockets[1].Name: another socket is named \"grip\"" },
		{ "SMSocketBone", R"({ "Type": "StaticMesh", "Sockets": [{ "Name": "Grip", "Bone": "hand" }] })", "Content/BadMeshes/SMSocketBone.json:1:55: unknown key \"Bone\" in a socket (keys: Name, Location, Rotation, Scale)" },
		{ "SMSocketRotation", R"({ "Type": "StaticMesh", "Sockets": [{ "Name": "Grip", "Rotation": { "Yaw": "left" } }] })", "Content/BadMeshes/SMSocketRotation.json:1:76: Sockets[0].Rotation.Yaw: expected a number, found a string" },
		{ "SMSlotTwice", R"({ "Type": "StaticMesh", "MaterialSlots": ["Body", "Body"] })", "Content/BadMeshes/SMSlotTwice.json:1:51: MaterialSlots[1]: another slot is named \"Body\"" },
		{ "SMSlotEmpty", R"({ "Type": "StaticMesh", "MaterialSlots": [""] })", "Content/BadMeshes/SMSlotEmpty.json:1:43: MaterialSlots[0]: a slot needs a name (not empty, not \"None\")" },
		{ "SMSlotKind", R"({ "Type": "StaticMesh", "MaterialSlots": [3] })", "Content/BadMeshes/SMSlotKind.json:1:43: MaterialSlots[0]: expected a slot name or {\"Name\", \"Material\"}, found a number" },
		{ "SMSlotsKind", R"({ "Type": "StaticMesh", "MaterialSlots": { "Body": null } })", "Content/BadMeshes/SMSlotsKind.json:1:42: MaterialSlots: expected an array of slots (a name, or {\"Name\", \"Material\"}), found an object" },
		{ "SMSlotKey", R"({ "Type": "StaticMesh", "MaterialSlots": [{ "Name": "Body", "Materials": [] }] })", "Content/BadMeshes/SMSlotKey.json:1:61: unknown key \"Materials\" in a material slot (keys: Name, Material)" },
		{ "SMSlotNoName", R"({ "Type": "StaticMesh", "MaterialSlots": [{ "Material": "/Game/Materials/M_Glow" }] })", "Content/BadMeshes/SMSlotNoName.json:1:43: MaterialSlots[0]: missing key \"Name\"" },
		{ "SMSlotObjectTwice", R"({ "Type": "StaticMesh", "MaterialSlots": ["Body", { "Name": "body" }] })", "Content/BadMeshes/SMSlotObjectTwice.json:1:61: MaterialSlots[1].Name: another slot is named \"body\"" },
		{ "SMSlotNotMaterial", R"({ "Type": "StaticMesh", "MaterialSlots": [{ "Name": "Body", "Material": "/Game/Effects/PS_Sparks" }] })", "Content/BadMeshes/SMSlotNotMaterial.json:1:73: MaterialSlots[0].Material: \"/Game/Effects/PS_Sparks\" is a ParticleSystem, not a MaterialInterface" },
		{ "SMSlotMissing", R"({ "Type": "StaticMesh", "MaterialSlots": [{ "Name": "Body", "Material": "/Game/Materials/M_Gone" }] })", "Content/BadMeshes/SMSlotMissing.json:1:73: MaterialSlots[0].Material: cannot load /Game/Materials/M_Gone: asset /Game/Materials/M_Gone not found: Content/Materials/M_Gone.json does not exist" },
		{ "SKSlotNotMaterial", R"({ "Type": "SkeletalMesh", "MaterialSlots": [{ "Name": "Skin", "Material": "/Game/Textures/RT_Hud" }] })", "Content/BadMeshes/SKSlotNotMaterial.json:1:75: MaterialSlots[0].Material: \"/Game/Textures/RT_Hud\" is a TextureRenderTarget2D, not a MaterialInterface" },
		// Skeletal meshes
		{ "SKUnknownKey", R"({ "Type": "SkeletalMesh", "Skeleton": [] })", "Content/BadMeshes/SKUnknownKey.json:1:27: unknown key \"Skeleton\" in a SkeletalMesh asset (keys: Type, Bones, Sockets, MaterialSlots, Bounds, PhysicsAsset)" },
		{ "SKBonesKind", R"({ "Type": "SkeletalMesh", "Bones": { "root": {} } })", "Content/BadMeshes/SKBonesKind.json:1:36: Bones: expected an array of bones {\"Name\", \"Parent\", ...}, found an object" },
		{ "SKBoneName", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": 3 }] })", "Content/BadMeshes/SKBoneName.json:1:47: Bones[0].Name: expected a string, found a number" },
		{ "SKBoneTwice", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }, { "Name": "arm", "Parent": "root" }, { "Name": "Arm", "Parent": "root" }] })", "Content/BadMeshes/SKBoneTwice.json:1:104: Bones[2].Name: another bone is named \"Arm\" (Content/BadMeshes/SKBoneTwice.json:1:67)" },
		{ "SKParentLater", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }, { "Name": "hand", "Parent": "arm" }, { "Name": "arm", "Parent": "root" }] })", "Content/BadMeshes/SKParentLater.json:1:85: hand.Parent: the parent \"arm\" is listed after its child; parents come first" },
		{ "SKParentUnknown", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }, { "Name": "hand", "Parent": "arm" }] })", "Content/BadMeshes/SKParentUnknown.json:1:85: hand.Parent: no bone is named \"arm\"" },
		{ "SKSecondRoot", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }, { "Name": "other" }] })", "Content/BadMeshes/SKSecondRoot.json:1:67: other: only the first bone is the root; this one needs a \"Parent\"" },
		{ "SKRootParent", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root", "Parent": "root" }] })", "Content/BadMeshes/SKRootParent.json:1:65: root.Parent: the first bone is the root and has no parent" },
		{ "SKBoneKey", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root", "Offset": [0, 0, 0] }] })", "Content/BadMeshes/SKBoneKey.json:1:55: unknown key \"Offset\" in a bone (keys: Name, Parent, Location, Rotation, Scale)" },
		{ "SKSocketBone", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }], "Sockets": [{ "Name": "Grip", "Bone": "hand" }] })", "Content/BadMeshes/SKSocketBone.json:1:96: Sockets[0].Bone: no bone is named \"hand\"" },
		{ "SKSocketNoBone", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }], "Sockets": [{ "Name": "Grip" }] })", "Content/BadMeshes/SKSocketNoBone.json:1:70: Sockets[0]: missing key \"Bone\"" },
		{ "SKSocketIsBone", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }], "Sockets": [{ "Name": "Root", "Bone": "root" }] })", "Content/BadMeshes/SKSocketIsBone.json:1:80: Sockets[0].Name: a bone is named \"Root\" (Content/BadMeshes/SKSocketIsBone.json:1:47); sockets and bones share their names" },
		{ "SKSocketTwice", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }], "Sockets": [{ "Name": "Grip", "Bone": "root" }, { "Name": "Grip", "Bone": "root" }] })", "Content/BadMeshes/SKSocketTwice.json:1:116: Sockets[1].Name: another socket is named \"Grip\"" },
		{ "SKPhysicsKey", R"({ "Type": "SkeletalMesh", "PhysicsAsset": { "Constraints": [] } })", "Content/BadMeshes/SKPhysicsKey.json:1:45: unknown key \"Constraints\" in a physics asset (keys: Bodies, Joints)" },
		{ "SKBodyBone", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }], "PhysicsAsset": { "Bodies": [{ "Bone": "pelvis", "Collision": [] }] } })", "Content/BadMeshes/SKBodyBone.json:1:97: PhysicsAsset.Bodies[0].Bone: no bone is named \"pelvis\"" },
		{ "SKBodyTwice", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }], "PhysicsAsset": { "Bodies": [{ "Bone": "root", "Collision": [{ "Shape": "Sphere", "Radius": 1 }] }, { "Bone": "root", "Collision": [] }] } })", "Content/BadMeshes/SKBodyTwice.json:1:168: PhysicsAsset.Bodies[1].Bone: the bone \"root\" has a body already" },
		{ "SKBodyNoCollision", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }], "PhysicsAsset": { "Bodies": [{ "Bone": "root" }] } })", "Content/BadMeshes/SKBodyNoCollision.json:1:87: PhysicsAsset.Bodies[0]: missing key \"Collision\"" },
		{ "SKBodyEmpty", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }], "PhysicsAsset": { "Bodies": [{ "Bone": "root", "Collision": [] }] } })", "Content/BadMeshes/SKBodyEmpty.json:1:118: PhysicsAsset.Bodies[0].Collision: a body needs at least one shape" },
		{ "SKBodyTriangles", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }], "PhysicsAsset": { "Bodies": [{ "Bone": "root", "Collision": [{ "Shape": "TriangleMesh" }] }] } })", "Content/BadMeshes/SKBodyTriangles.json:1:130: PhysicsAsset.Bodies[0].Collision[0].Shape: unknown shape \"TriangleMesh\" (shapes: Box, Sphere, Capsule, Convex; triangle meshes are for static meshes only)" },
		{ "SKBodyMass", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }], "PhysicsAsset": { "Bodies": [{ "Bone": "root", "Collision": [{ "Shape": "Sphere", "Radius": 1 }], "Mass": -1 }] } })", "Content/BadMeshes/SKBodyMass.json:1:164: PhysicsAsset.Bodies[0].Mass: must not be negative (found -1)" },
		{ "SKJointNoBody", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }, { "Name": "arm", "Parent": "root" }], "PhysicsAsset": { "Bodies": [{ "Bone": "root", "Collision": [{ "Shape": "Sphere", "Radius": 1 }] }], "Joints": [{ "Parent": "root", "Child": "arm", "Swing1": 0, "Swing2": 0, "Twist": 0 }] } })", "Content/BadMeshes/SKJointNoBody.json:1:236: PhysicsAsset.Joints[0].Child: the bone \"arm\" has no body to join" },
		{ "SKJointSelf", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }], "PhysicsAsset": { "Bodies": [{ "Bone": "root", "Collision": [{ "Shape": "Sphere", "Radius": 1 }] }], "Joints": [{ "Parent": "root", "Child": "root", "Swing1": 0, "Swing2": 0, "Twist": 0 }] } })", "Content/BadMeshes/SKJointSelf.json:1:199: PhysicsAsset.Joints[0].Child: a joint needs two different bones" },
		{ "SKJointLimit", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }, { "Name": "arm", "Parent": "root" }], "PhysicsAsset": { "Bodies": [{ "Bone": "root", "Collision": [{ "Shape": "Sphere", "Radius": 1 }] }, { "Bone": "arm", "Collision": [{ "Shape": "Sphere", "Radius": 1 }] }], "Joints": [{ "Parent": "root", "Child": "arm", "Swing1": 200, "Swing2": 0, "Twist": 0 }] } })", "Content/BadMeshes/SKJointLimit.json:1:323: PhysicsAsset.Joints[0].Swing1: must be from 0 to 180 (found 200)" },
		{ "SKJointNoTwist", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }, { "Name": "arm", "Parent": "root" }], "PhysicsAsset": { "Bodies": [{ "Bone": "root", "Collision": [{ "Shape": "Sphere", "Radius": 1 }] }, { "Bone": "arm", "Collision": [{ "Shape": "Sphere", "Radius": 1 }] }], "Joints": [{ "Parent": "root", "Child": "arm", "Swing1": 10, "Swing2": 10 }] } })", "Content/BadMeshes/SKJointNoTwist.json:1:277: PhysicsAsset.Joints[0]: missing key \"Twist\"" },
		{ "SKJointChildTwice", R"({ "Type": "SkeletalMesh", "Bones": [{ "Name": "root" }, { "Name": "arm", "Parent": "root" }], "PhysicsAsset": { "Bodies": [{ "Bone": "root", "Collision": [{ "Shape": "Sphere", "Radius": 1 }] }, { "Bone": "arm", "Collision": [{ "Shape": "Sphere", "Radius": 1 }] }], "Joints": [{ "Parent": "root", "Child": "arm", "Swing1": 0, "Swing2": 0, "Twist": 0 }, { "Parent": "root", "Child": "arm", "Swing1": 0, "Swing2": 0, "Twist": 0 }] } })", "Content/BadMeshes/SKJointChildTwice.json:1:382: PhysicsAsset.Joints[1].Child: the bone \"arm\" is the child of another joint already" },
		// A mesh where a mesh of the other kind belongs
		{ "WrongMeshKind", R"({ "Type": "Class", "Parent": "/Script/Engine.StaticMeshActor", "Components": { "StaticMeshComponent0": { "StaticMesh": "/Game/Meshes/SK_Figure" } } })", "Content/BadMeshes/WrongMeshKind.json:1:120: WrongMeshKind_C.StaticMeshComponent0.StaticMesh: \"/Game/Meshes/SK_Figure\" is a SkeletalMesh, not a StaticMesh" },
	};
	// The same project object that SetUp activated, so files written through it are found under
	// the /Game paths loaded below.
	FContentTestProject& Project = FContentTestProject::Get();
	// All the files exist before the first one is loaded, so a row may refer to the asset of
	// another row wherever it stands in the table.
	for (const FCase& Case : Cases)
	{
		// The std::string around the name is needed: adding two plain character pointers does not
		// compile, and the first + must already have a string on one side.
		Project.WriteFile("Content/BadMeshes/" + std::string(Case.Name) + ".json", Case.Json);
	}
	for (const FCase& Case : Cases)
	{
		const FString Path = "/Game/BadMeshes/" + FString(Case.Name);
		// Declared inside the loop so that each case starts with an empty message, and the text of
		// an earlier case cannot satisfy a later one.
		FString Error;
		// Calls the loader directly because the test needs the error text as well as the null
		// result. EXPECT lets the loop go on after a failure, so one run lists every case that
		// differs.
		EXPECT_EQ(FAssetLoader::Get().Load(Path, Error), nullptr) << Case.Name;
		// FString's StartsWith ignores case unless told otherwise. Case counts here because the
		// messages quote names as they were written, such as "grip" for a socket that clashes with
		// "Grip".
		EXPECT_TRUE(Error.StartsWith(Case.Expected, ESearchCase::CaseSensitive)) << Case.Name << "\n  gave: " << *Error << "\n  want: " << Case.Expected;
	}
}

// Mesh components: static and skeletal sockets in world and component space, bones in the reference pose and as
// written back by a ragdoll, children on sockets following a new mesh, body geometry and material slots.

#include "Animation/SkeletalMeshActor.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "UObject/UObjectGlobals.h"

#include "Support/BareWorld.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
	// Compares with a tolerance of a thousandth of a unit, because positions that went through a
	// 90 degree rotation carry float error and an exact comparison would fail on it.
	bool Near(const FVector& A, const FVector& B)
	{
		return A.Equals(B, 1.e-3f);
	}

	// Each socket is copied into the mesh, so the temporary list at the call site may die
	// afterwards. An empty list gives a mesh that exists but has no sockets, which is not the same
	// case as a null mesh.
	UStaticMesh* MakeStaticMesh(std::initializer_list<FStaticMeshSocket> Sockets)
	{
		UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage());
		for (const FStaticMeshSocket& Socket : Sockets)
		{
			Mesh->Sockets.Add(Socket);
		}
		return Mesh;
	}

	FStaticMeshSocket Socket(const TCHAR* Name, const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		FStaticMeshSocket Result;
		Result.SocketName = FName(Name);
		Result.RelativeLocation = Location;
		Result.RelativeRotation = Rotation;
		return Result;
	}

	/** root at the origin; spine 50 up; hand_r 30 to the side of the spine, turned 90 in yaw; a socket 10 ahead of the hand. */
	USkeletalMesh* MakeFigure()
	{
		// The order of the Add calls fixes the indices the tests use: root 0, spine 1, hand_r 2.
		// The second member of each row is the parent's index, and each transform is relative to
		// that parent, so hand_r lies at (0, 30, 50) in the component.
		USkeletalMesh* Mesh = NewObject<USkeletalMesh>(GetTransientPackage());
		Mesh->Bones.Add({ FName("root"), INDEX_NONE, FTransform::Identity });
		Mesh->Bones.Add({ FName("spine"), 0, FTransform(FVector(0.f, 0.f, 50.f)) });
		Mesh->Bones.Add({ FName("hand_r"), 1, FTransform(FRotator(0.f, 90.f, 0.f), FVector(0.f, 30.f, 0.f)) });
		FSkeletalMeshSocket Palm;
		Palm.SocketName = FName("palm_center");
		Palm.BoneName = FName("hand_r");
		// Relative to hand_r, whose yaw of 90 turns (10, 0, 0) into (0, 10, 0). In the component
		// the socket is therefore at (0, 30, 50) + (0, 10, 0) = (0, 40, 50).
		Palm.RelativeLocation = FVector(10.f, 0.f, 0.f);
		Mesh->Sockets.Add(Palm);
		// Deliberately off centre in Y: the middle is (0, 20, 30) and the full size is 20 by 60 by
		// 60. The body geometry test relies on these numbers.
		Mesh->Bounds = FBox(FVector(-10.f, -10.f, 0.f), FVector(10.f, 50.f, 60.f));
		return Mesh;
	}

	class MeshComponentTest : public FBareWorldTest
	{
	protected:
		// Play has not begun when a test body starts, so static components still take a mesh
		// there. A test that needs play calls World->BeginPlay() itself.
		MeshComponentTest()
			: FBareWorldTest({ .bBeginPlay = false })
		{
		}

		/** A scene component of Actor attached to Parent at Socket, keeping its relative transform. */
		static USceneComponent* AttachChild(AActor* Actor, USceneComponent* Parent, const TCHAR* Socket, const FVector& Relative = FVector::ZeroVector)
		{
			USceneComponent* Child = NewObject<USceneComponent>(Actor);
			// Set before attaching: the attachment rule keeps the relative transform, so this
			// value becomes the offset from the socket.
			Child->RelativeLocation = Relative;
			// EXPECT rather than ASSERT, since a fatal gtest assertion can't be used in a function
			// that returns a value.
			EXPECT_TRUE(Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform, FName(Socket)));
			Child->RegisterComponent();
			return Child;
		}
	};
}

TEST_F(MeshComponentTest, StaticMeshSocketsInEachSpaceAndUnknownNamesGiveTheComponent)
{
	// The yaw of 90 makes world and component space differ, so a mix-up of the two shows in the
	// numbers below.
	AStaticMeshActor* Actor = Spawn<AStaticMeshActor>(FVector(100.f, 0.f, 0.f), FRotator(0.f, 90.f, 0.f));
	UStaticMeshComponent* Mesh = Actor->GetStaticMeshComponent();
	ASSERT_EQ(Actor->GetRootComponent(), Mesh);
	EXPECT_EQ(Mesh->GetFName(), FName("StaticMeshComponent0"));
	EXPECT_EQ(Mesh->GetCollisionProfileName(), FName("BlockAllDynamic"));
	EXPECT_FALSE(Mesh->HasAnySockets());
	EXPECT_FALSE(Mesh->DoesSocketExist("Muzzle")) << "no mesh, no sockets";

	ASSERT_TRUE(Mesh->SetStaticMesh(MakeStaticMesh({ Socket(TEXT("Muzzle"), FVector(10.f, 0.f, 5.f), FRotator(0.f, 90.f, 0.f)) })));
	EXPECT_TRUE(Mesh->HasAnySockets());
	// Socket names are FNames, so the lookup ignores case.
	EXPECT_TRUE(Mesh->DoesSocketExist("muzzle"));
	EXPECT_FALSE(Mesh->DoesSocketExist(NAME_None));
	EXPECT_EQ(Mesh->GetAllSocketNames(), TArray<FName>({ FName("Muzzle") }));

	// The socket's (10, 0, 5) turns into (0, 10, 5) under the actor's yaw, and adding (100, 0, 0)
	// gives (100, 10, 5). The two yaws of 90 add up to 180 in the next check.
	EXPECT_TRUE(Near(Mesh->GetSocketLocation("Muzzle"), FVector(100.f, 10.f, 5.f))) << *Mesh->GetSocketLocation("Muzzle").ToString();
	EXPECT_TRUE(Mesh->GetSocketRotation("Muzzle").Equals(FRotator(0.f, 180.f, 0.f)));
	EXPECT_TRUE(Near(Mesh->GetSocketTransform("Muzzle", RTS_Component).GetLocation(), FVector(10.f, 0.f, 5.f)));
	EXPECT_TRUE(Near(Mesh->GetSocketTransform("Muzzle", RTS_Actor).GetLocation(), FVector(10.f, 0.f, 5.f))) << "the mesh is the root";
	// An unknown name is not an error: the world query gives the component's own location and the
	// component-space query gives identity.
	for (const TCHAR* Unknown : { TEXT("Nozzle"), TEXT("None") })
	{
		EXPECT_TRUE(Near(Mesh->GetSocketLocation(Unknown), FVector(100.f, 0.f, 0.f))) << Unknown;
		EXPECT_TRUE(Mesh->GetSocketTransform(Unknown, RTS_Component).Equals(FTransform::Identity)) << Unknown;
	}
}

TEST_F(MeshComponentTest, SocketChildrenFollowANewMeshAndSitAtTheOriginWithoutTheSocket)
{
	AStaticMeshActor* Actor = Spawn<AStaticMeshActor>(FVector(0.f, 0.f, 100.f), FRotator::ZeroRotator);
	UStaticMeshComponent* Mesh = Actor->GetStaticMeshComponent();
	Mesh->SetMobility(EComponentMobility::Movable);
	ASSERT_TRUE(Mesh->SetStaticMesh(MakeStaticMesh({ Socket(TEXT("Grip"), FVector(10.f, 0.f, 0.f)) })));
	USceneComponent* Held = AttachChild(Actor, Mesh, TEXT("Grip"), FVector(0.f, 0.f, 1.f));
	USceneComponent* Plain = AttachChild(Actor, Mesh, TEXT(""), FVector(0.f, 0.f, 1.f));
	// Actor height 100 plus the child's own offset of 1 gives Z 101, and the socket adds 10 in X.
	EXPECT_TRUE(Near(Held->GetComponentLocation(), FVector(10.f, 0.f, 101.f)));

	struct FStep
	{
		const char* What;
		UStaticMesh* NewMesh;
		FVector Expected;
	};
	// The steps run in order on one component, so each starts from the mesh the step before it
	// left. Expected is actor + socket + child offset: in the first row Z is 100 + 50 + 1 = 151,
	// and where the socket is missing its part drops out and leaves 101.
	const FStep Steps[] = {
		{ "the socket moved with the new mesh", MakeStaticMesh({ Socket(TEXT("Grip"), FVector(0.f, 0.f, 50.f)) }), FVector(0.f, 0.f, 151.f) },
		{ "a mesh without the socket leaves the child at the parent's origin", MakeStaticMesh({ Socket(TEXT("Other"), FVector(5.f, 5.f, 5.f)) }), FVector(0.f, 0.f, 101.f) },
		{ "the socket comes back with a mesh that has it", MakeStaticMesh({ Socket(TEXT("Grip"), FVector(-20.f, 0.f, 0.f)) }), FVector(-20.f, 0.f, 101.f) },
		{ "no mesh at all", nullptr, FVector(0.f, 0.f, 101.f) },
	};
	for (const FStep& Step : Steps)
	{
		// The call returns true when the mesh changes, so neighbouring steps must differ. The
		// child is not touched here: its new location has to come from the mesh change itself.
		ASSERT_TRUE(Mesh->SetStaticMesh(Step.NewMesh)) << Step.What;
		EXPECT_TRUE(Near(Held->GetComponentLocation(), Step.Expected)) << Step.What << ": " << *Held->GetComponentLocation().ToString();
		// The child that is not on Grip is the control: its place must not depend on where the
		// socket goes.
		EXPECT_TRUE(Near(Plain->GetComponentLocation(), FVector(0.f, 0.f, 101.f))) << Step.What;
		EXPECT_EQ(Held->GetAttachSocketName(), FName("Grip")) << "the child keeps asking for its socket";
	}
	EXPECT_FALSE(Mesh->SetStaticMesh(nullptr)) << "the mesh in use already";
}

TEST_F(MeshComponentTest, AStaticMeshActorsMeshIsStaticAndKeepsItsMeshDuringPlay)
{
	AStaticMeshActor* Actor = Spawn<AStaticMeshActor>(FVector::ZeroVector, FRotator::ZeroRotator);
	UStaticMeshComponent* Mesh = Actor->GetStaticMeshComponent();
	EXPECT_EQ(Mesh->Mobility, EComponentMobility::Static);
	UStaticMesh* First = MakeStaticMesh({});
	EXPECT_TRUE(Mesh->SetStaticMesh(First)) << "before play a static component takes a mesh";
	// This call is the dividing line: the same kind of change that succeeded above is refused
	// after it while the component is static.
	World->BeginPlay();
	FLogCapture Log;
	// A new mesh rather than First, because setting the mesh already in use also returns false and
	// would hide the reason for the refusal.
	EXPECT_FALSE(Mesh->SetStaticMesh(MakeStaticMesh({})));
	EXPECT_EQ(Mesh->GetStaticMesh(), First);
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("static")));
	// Mobility can still be changed during play, and once movable the component takes a mesh
	// again.
	Mesh->SetMobility(EComponentMobility::Movable);
	EXPECT_TRUE(Mesh->SetStaticMesh(MakeStaticMesh({})));
}

TEST_F(MeshComponentTest, BonesAndSocketsOfASkeletalMeshInWorldSpace)
{
	ASkeletalMeshActor* Actor = Spawn<ASkeletalMeshActor>(FVector(100.f, 0.f, 0.f), FRotator(0.f, 90.f, 0.f));
	USkeletalMeshComponent* Mesh = Actor->GetSkeletalMeshComponent();
	ASSERT_EQ(Actor->GetRootComponent(), Mesh);
	EXPECT_EQ(Mesh->GetFName(), FName("SkeletalMeshComponent0"));
	EXPECT_EQ(Mesh->GetCollisionProfileName(), FName("BlockAllDynamic"));
	EXPECT_EQ(Mesh->GetNumBones(), 0);
	EXPECT_FALSE(Mesh->DoesSocketExist("root"));

	Mesh->SetSkeletalMesh(MakeFigure());
	EXPECT_EQ(Mesh->GetNumBones(), 3);
	// Bone names ignore case as well. Lookups that fail give INDEX_NONE for an index and NAME_None
	// for a name, and the root has INDEX_NONE as its parent.
	EXPECT_EQ(Mesh->GetBoneIndex("Hand_R"), 2);
	EXPECT_EQ(Mesh->GetBoneIndex("tail"), INDEX_NONE);
	EXPECT_EQ(Mesh->GetBoneName(1), FName("spine"));
	EXPECT_EQ(Mesh->GetBoneName(7), NAME_None);
	EXPECT_EQ(Mesh->GetParentBone(2), 1);
	EXPECT_EQ(Mesh->GetParentBone(0), INDEX_NONE);
	EXPECT_EQ(Mesh->GetParentBone(FName("hand_r")), FName("spine"));

	// The component turns local +X into world +Y and local +Y into world -X.
	EXPECT_TRUE(Near(Mesh->GetBoneTransform(1).GetLocation(), FVector(100.f, 0.f, 50.f)));
	// hand_r is at (0, 30, 50) in the component; its 30 along local Y becomes -30 along world X,
	// so 100 - 30 = 70.
	EXPECT_TRUE(Near(Mesh->GetBoneTransform(2).GetLocation(), FVector(70.f, 0.f, 50.f)));
	EXPECT_TRUE(Mesh->GetBoneTransform(2).Rotator().Equals(FRotator(0.f, 180.f, 0.f)));
	EXPECT_TRUE(Near(Mesh->GetBoneTransform(-1).GetLocation(), FVector(100.f, 0.f, 0.f))) << "a bad index gives the component";

	struct FCase
	{
		const char* Name;
		bool bExists;
		FVector World;
		FVector Component;
	};
	// Bones answer to socket queries by their own names. palm_center is 40 along local Y, hence X
	// 100 - 40 = 60 in the world, while the unknown tail gives the component's transform and
	// reports that it doesn't exist.
	const FCase Cases[] = {
		{ "palm_center", true, FVector(60.f, 0.f, 50.f), FVector(0.f, 40.f, 50.f) },
		{ "hand_r", true, FVector(70.f, 0.f, 50.f), FVector(0.f, 30.f, 50.f) },
		{ "root", true, FVector(100.f, 0.f, 0.f), FVector::ZeroVector },
		{ "tail", false, FVector(100.f, 0.f, 0.f), FVector::ZeroVector },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Mesh->DoesSocketExist(Case.Name), Case.bExists) << Case.Name;
		EXPECT_TRUE(Near(Mesh->GetSocketLocation(Case.Name), Case.World)) << Case.Name << ": " << *Mesh->GetSocketLocation(Case.Name).ToString();
		EXPECT_TRUE(Near(Mesh->GetSocketTransform(Case.Name, RTS_Component).GetLocation(), Case.Component)) << Case.Name;
	}
	EXPECT_TRUE(Near(Mesh->GetSocketTransform("hand_r", RTS_ParentBoneSpace).GetLocation(), FVector(0.f, 30.f, 0.f))) << "a bone relative to its parent";
	EXPECT_TRUE(Near(Mesh->GetSocketTransform("palm_center", RTS_ParentBoneSpace).GetLocation(), FVector(10.f, 0.f, 0.f))) << "a socket relative to its bone";
	EXPECT_EQ(Mesh->GetSocketBoneName("palm_center"), FName("hand_r"));
	EXPECT_EQ(Mesh->GetSocketBoneName("spine"), FName("spine"));
	// The order is part of the expectation: the mesh's sockets come first, then the bones by
	// index.
	EXPECT_EQ(Mesh->GetAllSocketNames(), TArray<FName>({ FName("palm_center"), FName("root"), FName("spine"), FName("hand_r") }));

	USceneComponent* OnPalm = AttachChild(Actor, Mesh, TEXT("palm_center"));
	USceneComponent* OnBone = AttachChild(Actor, Mesh, TEXT("spine"));
	EXPECT_TRUE(Near(OnPalm->GetComponentLocation(), FVector(60.f, 0.f, 50.f)));
	EXPECT_TRUE(Near(OnBone->GetComponentLocation(), FVector(100.f, 0.f, 50.f)));
	// The location changes but the yaw of 90 stays, so the palm's 40 along local Y now gives world
	// X -40.
	Actor->SetActorLocation(FVector(0.f, 0.f, 0.f));
	EXPECT_TRUE(Near(OnPalm->GetComponentLocation(), FVector(-40.f, 0.f, 50.f))) << "socket children move with the mesh";
}

TEST_F(MeshComponentTest, BonesWrittenBackStayInTheWorldAndCarryTheirChildrenUntilReset)
{
	ASkeletalMeshActor* Actor = Spawn<ASkeletalMeshActor>(FVector::ZeroVector, FRotator::ZeroRotator);
	USkeletalMeshComponent* Mesh = Actor->GetSkeletalMeshComponent();
	Mesh->SetSkeletalMesh(MakeFigure());
	USceneComponent* OnPalm = AttachChild(Actor, Mesh, TEXT("palm_center"));

	// The ragdoll lays the spine on its side 200 ahead.
	const FTransform Lying(FRotator(-90.f, 0.f, 0.f), FVector(200.f, 0.f, 10.f));
	// Index 1 is the spine. The hand is not written itself, so it isn't marked as overridden, but
	// its transform is still built on the written spine.
	Mesh->SetBoneWorldTransform(1, Lying);
	EXPECT_TRUE(Mesh->IsBoneTransformOverridden(1));
	EXPECT_FALSE(Mesh->IsBoneTransformOverridden(2));
	EXPECT_TRUE(Mesh->GetBoneTransform(1).Equals(Lying, 1.e-3f));
	// The pitch turns about the Y axis, so the hand's offset along Y is unchanged and the hand
	// ends at (200, 30, 10).
	const FVector Hand = Lying.TransformPosition(FVector(0.f, 30.f, 0.f));
	EXPECT_TRUE(Near(Mesh->GetBoneTransform(2).GetLocation(), Hand)) << "bones below follow the written bone";
	EXPECT_TRUE(Near(Mesh->GetSocketLocation("spine"), FVector(200.f, 0.f, 10.f)));
	// The actor stands unrotated at the origin here, so component space and world space give the
	// same numbers.
	EXPECT_TRUE(Near(Mesh->GetSocketTransform("spine", RTS_Component).GetLocation(), FVector(200.f, 0.f, 10.f)));
	// Writing the bone must also move what is attached below it, without a further call on the
	// child.
	EXPECT_TRUE(Near(OnPalm->GetComponentLocation(), Mesh->GetSocketLocation("palm_center")));

	// Moving the component separates the two kinds of bone: the written spine holds its world
	// transform, the untouched root goes up to Z 500.
	Actor->SetActorLocation(FVector(0.f, 0.f, 500.f));
	EXPECT_TRUE(Near(Mesh->GetBoneTransform(1).GetLocation(), FVector(200.f, 0.f, 10.f))) << "a written bone keeps its world place";
	EXPECT_TRUE(Near(Mesh->GetBoneTransform(0).GetLocation(), FVector(0.f, 0.f, 500.f))) << "others follow the component";

	Mesh->ResetBoneTransforms();
	EXPECT_FALSE(Mesh->IsBoneTransformOverridden(1));
	// Back in the reference pose the spine is 50 above the component, which is now at 500.
	EXPECT_TRUE(Near(Mesh->GetBoneTransform(1).GetLocation(), FVector(0.f, 0.f, 550.f)));

	// Overridden again before the mesh changes. The new figure has the same bones, so the expected
	// 550 can only come from the override being dropped.
	Mesh->SetBoneWorldTransform(1, Lying);
	Mesh->SetSkeletalMesh(MakeFigure());
	EXPECT_TRUE(Near(Mesh->GetBoneTransform(1).GetLocation(), FVector(0.f, 0.f, 550.f))) << "a new mesh starts in its reference pose";
	// The figure has three bones, so index 9 is out of range; the write is ignored.
	Mesh->SetBoneWorldTransform(9, Lying);
	EXPECT_FALSE(Mesh->IsBoneTransformOverridden(9)) << "a bad index writes nothing";
}

TEST_F(MeshComponentTest, BodyGeometryComesFromTheMeshOrItsPhysicsAsset)
{
	AStaticMeshActor* StaticActor = Spawn<AStaticMeshActor>(FVector::ZeroVector, FRotator::ZeroRotator);
	UStaticMeshComponent* Static = StaticActor->GetStaticMeshComponent();
	// The same object is passed to every geometry query in this test.
	FKAggregateGeom Geom;
	Static->GetBodyGeometry(Geom);
	EXPECT_TRUE(Geom.IsEmpty()) << "no mesh, no shapes";
	UStaticMesh* Crate = MakeStaticMesh({});
	Crate->AggGeom.SphereElems.Add({ FVector(0.f, 0.f, 5.f), 7.f });
	Crate->MaterialSlotNames = { FName("Wood"), FName("Metal") };
	Crate->MassInKg = 4.f;
	Crate->Friction = 0.2f;
	Static->SetStaticMesh(Crate);
	Static->GetBodyGeometry(Geom);
	ASSERT_EQ(Geom.SphereElems.Num(), 1);
	EXPECT_FLOAT_EQ(Geom.SphereElems[0].Radius, 7.f);
	float Friction = 0.f;
	float Restitution = 0.f;
	Static->GetBodyMaterial(Friction, Restitution);
	EXPECT_FLOAT_EQ(Friction, 0.2f);
	// The test never sets a restitution on the mesh, so 0.3 is the mesh's default; the local
	// starts at 0 to show that the call wrote it.
	EXPECT_FLOAT_EQ(Restitution, 0.3f);
	EXPECT_FLOAT_EQ(Static->GetBodyAssetMassInKg(), 4.f);
	EXPECT_EQ(Static->GetNumMaterials(), 2);
	EXPECT_EQ(Static->GetMaterialIndex("Metal"), 1);
	EXPECT_EQ(Static->GetMaterialIndex("Glass"), INDEX_NONE);

	ASkeletalMeshActor* SkeletalActor = Spawn<ASkeletalMeshActor>(FVector::ZeroVector, FRotator::ZeroRotator);
	USkeletalMeshComponent* Skeletal = SkeletalActor->GetSkeletalMeshComponent();
	USkeletalMesh* Figure = MakeFigure();
	Skeletal->SetSkeletalMesh(Figure);
	Skeletal->GetBodyGeometry(Geom);
	ASSERT_EQ(Geom.BoxElems.Num(), 1) << "without a physics asset: one box of the bounds";
	// Geom still held the crate's sphere before this query, so a total of one shows that the query
	// replaces the contents instead of adding to them.
	EXPECT_EQ(Geom.GetElementCount(), 1);
	EXPECT_TRUE(Near(Geom.BoxElems[0].Center, FVector(0.f, 20.f, 30.f)));
	// Box sizes are full lengths, not half extents: the bounds run from -10 to 50 in Y, which is
	// 60.
	EXPECT_FLOAT_EQ(Geom.BoxElems[0].Y, 60.f);

	UPhysicsAsset* Ragdoll = NewObject<UPhysicsAsset>(Figure);
	FPhysicsAssetBody Hand;
	Hand.BoneName = FName("hand_r");
	Hand.Geom.BoxElems.Add({ FVector(5.f, 0.f, 0.f), FRotator::ZeroRotator, 10.f, 6.f, 2.f });
	Hand.Mass = 2.f;
	Ragdoll->Bodies.Add(Hand);
	// Assigned after the component got its mesh, and the next query already uses it, so the asset
	// is looked up through the mesh at the time of the call.
	Figure->PhysicsAsset = Ragdoll;
	EXPECT_EQ(Skeletal->GetPhysicsAsset(), Ragdoll);
	Skeletal->GetBodyGeometry(Geom);
	ASSERT_EQ(Geom.BoxElems.Num(), 1) << "the bodies, placed at their bones in the reference pose";
	// The body's centre (5, 0, 0) turns into (0, 5, 0) under hand_r's yaw; added to the bone's (0,
	// 30, 50) it gives (0, 35, 50).
	EXPECT_TRUE(Near(Geom.BoxElems[0].Center, FVector(0.f, 35.f, 50.f))) << *Geom.BoxElems[0].Center.ToString();
	EXPECT_TRUE(Geom.BoxElems[0].Rotation.Equals(FRotator(0.f, 90.f, 0.f)));
	EXPECT_FLOAT_EQ(Skeletal->GetBodyAssetMassInKg(), 2.f);
	FPhysicsAssetBody Spine;
	Spine.BoneName = FName("spine");
	// No mass is set for this body, so the total falls from 2 to 0 rather than counting the hand
	// alone.
	Spine.Geom.SphereElems.Add({ FVector::ZeroVector, 10.f });
	Ragdoll->Bodies.Add(Spine);
	EXPECT_FLOAT_EQ(Skeletal->GetBodyAssetMassInKg(), 0.f) << "a body without a mass leaves the whole to the volume";
}

TEST_F(MeshComponentTest, ANewMeshRebuildsTheCollisionThatQueriesSee)
{
	AStaticMeshActor* Actor = Spawn<AStaticMeshActor>(FVector::ZeroVector, FRotator::ZeroRotator);
	UStaticMeshComponent* Mesh = Actor->GetStaticMeshComponent();
	Mesh->SetMobility(EComponentMobility::Movable);
	UStaticMesh* Ball = MakeStaticMesh({});
	Ball->AggGeom.SphereElems.Add({ FVector::ZeroVector, 10.f });
	UStaticMesh* Block = MakeStaticMesh({});
	// Full edge lengths again, so the top face is at Z 50.
	Block->AggGeom.BoxElems.Add({ FVector::ZeroVector, FRotator::ZeroRotator, 100.f, 100.f, 100.f });

	struct FStep
	{
		const char* What;
		UStaticMesh* NewMesh;
		bool bHit;
		float HitZ;
	};
	// HitZ is the top of the shape, since the trace comes straight down from 200: the radius 10
	// for the ball, half of 100 for the block. The row without a mesh expects no hit, so its HitZ
	// isn't read.
	const FStep Steps[] = {
		{ "a ball", Ball, true, 10.f },
		{ "a bigger block", Block, true, 50.f },
		{ "no mesh", nullptr, false, 0.f },
	};
	for (const FStep& Step : Steps)
	{
		ASSERT_TRUE(Mesh->SetStaticMesh(Step.NewMesh)) << Step.What;
		FHitResult Hit;
		const bool bHit = World->LineTraceSingleByChannel(Hit, FVector(0.f, 0.f, 200.f), FVector(0.f, 0.f, -200.f), ECC_Visibility);
		EXPECT_EQ(bHit, Step.bHit) << Step.What;
		if (bHit)
		{
			EXPECT_NEAR(Hit.ImpactPoint.Z, Step.HitZ, 1.e-2f) << Step.What;
			// The hit must name this component, so that no other shape in the world can satisfy
			// the check.
			EXPECT_EQ(Hit.GetComponent(), Mesh) << Step.What;
		}
	}
}

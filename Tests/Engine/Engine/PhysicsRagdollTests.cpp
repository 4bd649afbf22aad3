// Ragdolls: a simulating skeletal mesh with a physics asset gets one body per asset body, joined at the child bones;
// the component follows the root body and the bones follow theirs.

#include "CollisionTestTypes.h"

#include "Components/SkeletalMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "PhysicsEngine/PhysScene.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "Support/BareWorld.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** A two-bone mesh: "pelvis" at the origin and "spine" 50 cm above it, each with a capsule body. */
	USkeletalMesh* MakeTwoBoneMesh(UObject* Outer)
	{
		USkeletalMesh* Mesh = NewObject<USkeletalMesh>(Outer, FName("TwoBones"));
		FMeshBoneInfo Pelvis;
		Pelvis.Name = FName("pelvis");
		FMeshBoneInfo Spine;
		Spine.Name = FName("spine");
		// The parent is an index into Mesh->Bones, so the pelvis must stay the first entry there.
		Spine.ParentIndex = 0;
		Spine.ReferencePose = FTransform(FVector(0.f, 0.f, 50.f));
		Mesh->Bones = { Pelvis, Spine };
		UPhysicsAsset* Physics = NewObject<UPhysicsAsset>(Outer, FName("TwoBonesPhysics"));
		// The order here fixes the body indices the test relies on: the pelvis is body 0, the
		// root, and the spine is body 1.
		for (const TCHAR* Bone : { TEXT("pelvis"), TEXT("spine") })
		{
			FPhysicsAssetBody Body;
			Body.BoneName = FName(Bone);
			FKSphylElem Capsule;
			// The capsule is 30 cm of cylinder plus two caps of 10 cm, 50 cm in all. Centred 25 cm
			// up, it runs from its own bone to 50 cm above, so the pelvis body ends where the
			// spine body begins.
			Capsule.Center = FVector(0.f, 0.f, 25.f);
			Capsule.Radius = 10.f;
			Capsule.Length = 30.f;
			Body.Geom.SphylElems.Add(Capsule);
			Body.Mass = 10.f;
			Physics->Bodies.Add(Body);
		}
		FPhysicsAssetJoint Joint;
		Joint.ParentBone = FName("pelvis");
		Joint.ChildBone = FName("spine");
		Joint.Swing1LimitDegrees = 30.f;
		Joint.Swing2LimitDegrees = 30.f;
		Joint.TwistLimitDegrees = 10.f;
		Physics->Joints.Add(Joint);
		Mesh->PhysicsAsset = Physics;
		// Needs the bones, so it comes after they are filled in.
		Mesh->CalculateBoundsFromReferencePose();
		return Mesh;
	}
}

TEST(PhysicsRagdoll, SimulatingMeshFallsAsJoinedBodiesThatItsBonesFollow)
{
	FBareWorld World;
	World.SpawnFloor();

	const FVector Location(0.f, 0.f, 200.f);
	AActor* Actor = World->SpawnActor(AActor::StaticClass(), &Location);
	USkeletalMeshComponent* Mesh = NewObject<USkeletalMeshComponent>(Actor, FName("Mesh"));
	Actor->SetRootComponent(Mesh);
	// A plain actor has no root component to keep its spawn location, so the new root is placed
	// explicitly.
	Mesh->SetWorldLocation(Location);
	Mesh->SetSkeletalMesh(MakeTwoBoneMesh(World.Get()));
	Mesh->RegisterComponent();
	Mesh->SetCollisionProfileName(UCollisionProfile::Ragdoll_ProfileName);
	Mesh->SetSimulatePhysics(true);

	ASSERT_TRUE(Mesh->IsSimulatingPhysics());
	EXPECT_EQ(World->GetPhysicsScene()->GetNumBodies(Mesh), 2);
	EXPECT_EQ(Mesh->GetBodyIndexForBone(FName("spine")), 1);
	EXPECT_EQ(Mesh->GetBodyIndexForBone(NAME_None), 0) << "None names the root body";
	// Two bodies of 10 kg each.
	EXPECT_NEAR(Mesh->GetMass(), 20.f, 1.e-3f);

	// A push on the upper body tips it over while the whole falls.
	Mesh->AddImpulseAtLocation(FVector(300.f, 0.f, 0.f), FVector(0.f, 0.f, 290.f), FName("spine"));
	// The push above lands at height 290, while the spine capsule spans 250 to 300 with its centre
	// at 275. Hitting 15 cm above the centre gives the body spin as well as speed.
	for (int32 Index = 0; Index < 270; ++Index)
	{
		World.Tick();
		const float BoneGap = FVector::Dist(Mesh->GetBoneTransform(0).GetLocation(), Mesh->GetBoneTransform(1).GetLocation());
		// The gap equals the spine's reference offset. It is asserted in each frame, so a joint
		// that stretches only on impact with the floor is caught too.
		ASSERT_NEAR(BoneGap, 50.f, 2.f) << "the joint holds the bones together, frame " << Index;
	}
	FTransform RootBody;
	ASSERT_TRUE(World->GetPhysicsScene()->GetBodyTransform(Mesh, 0, RootBody));
	EXPECT_TRUE(Mesh->GetComponentLocation().Equals(RootBody.GetLocation(), 0.1f)) << "the component follows the root body";
	// The spine starts at 250. A ragdoll still upright on the floor would have it about 50 cm up
	// and could pass this check, so the X check below is what proves the toppling.
	EXPECT_LT(Mesh->GetBoneTransform(1).GetLocation().Z, 60.f) << "it fell and lies near the floor";
	EXPECT_GT(Mesh->GetBoneTransform(1).GetLocation().X, 5.f) << "the push tipped the upper body over";
}

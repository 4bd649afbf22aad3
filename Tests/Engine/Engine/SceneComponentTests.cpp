// Scene components: attachment rules, world transforms through parents and sockets, absolute parts, rotators kept
// as given, visibility flags and static mobility.

#include "Engine/World.h"
#include "GameFramework/Actor.h"

#include "Support/BareWorld.h"
#include "Support/LogCapture.h"
#include "WorldTestTypes.h"

#include <gtest/gtest.h>

namespace
{
	// Checks how scene components combine relative transforms, attachment, visibility and mobility
	// into what callers read back. The fixture builds its world without beginning play, so tests
	// can place and move components freely, and only the static mobility test starts play itself.
	// Tests spawn recording actors, change a root or its attached Recorder component, then compare
	// world positions through Near, which allows 0.001 per axis for rounding in rotations. Many
	// expectations follow from a 90 degree yaw, which turns local +X into world +Y. Within a test
	// the steps build on each other, so later expected values depend on earlier moves.
	class SceneComponentTest : public FBareWorldTest
	{
	protected:
		SceneComponentTest()
			: FBareWorldTest({ .bBeginPlay = false })
		{
		}
	};

	bool Near(const FVector& A, const FVector& B)
	{
		return A.Equals(B, 1.e-3f);
	}
}

TEST_F(SceneComponentTest, AttachmentRulesPlaceTheChild)
{
	struct FCase
	{
		const char* Name;
		FAttachmentTransformRules Rules;
		FVector ExpectedRelative;
		FVector ExpectedWorld;
	};
	// Parent at (100, 0, 0) turned 90 degrees in yaw; child at (0, 50, 0) in the world with relative (10, 0, 0).
	const FCase Cases[] = {
		{"KeepRelative", FAttachmentTransformRules::KeepRelativeTransform, FVector(10.f, 0.f, 0.f), FVector(100.f, 10.f, 0.f)},
		{"KeepWorld", FAttachmentTransformRules::KeepWorldTransform, FVector(50.f, 100.f, 0.f), FVector(0.f, 50.f, 0.f)},
		{"Snap", FAttachmentTransformRules::SnapToTargetNotIncludingScale, FVector::ZeroVector, FVector(100.f, 0.f, 0.f)},
	};
	// KeepRelative: the yaw turns (10, 0, 0) into (0, 10, 0), and adding the parent's (100, 0, 0)
	// gives (100, 10, 0). KeepWorld: the world offset from the parent is (-100, 50, 0), and
	// undoing the yaw gives (50, 100, 0). Each case spawns a fresh pair, so no attachment carries
	// over.
	for (const FCase& Case : Cases)
	{
		ARecordingActor* Parent = Spawn<ARecordingActor>(FVector(100.f, 0.f, 0.f), FRotator(0.f, 90.f, 0.f));
		ARecordingActor* Child = Spawn<ARecordingActor>(FVector(0.f, 50.f, 0.f));
		// While the root is unattached its relative location is also its world location, so this
		// write replaces the spawn position.
		Child->GetRootComponent()->RelativeLocation = FVector(10.f, 0.f, 0.f);
		if (Case.Rules.LocationRule == EAttachmentRule::KeepWorld)
		{
			// KeepWorld measures from where the child stands at the moment of attaching, so the
			// world position (0, 50, 0) has to be put back first.
			Child->GetRootComponent()->RelativeLocation = FVector(0.f, 50.f, 0.f);
		}
		ASSERT_TRUE(Child->GetRootComponent()->AttachToComponent(Parent->GetRootComponent(), Case.Rules)) << Case.Name;
		EXPECT_TRUE(Near(Child->GetRootComponent()->RelativeLocation, Case.ExpectedRelative)) << Case.Name << " " << *Child->GetRootComponent()->RelativeLocation.ToString();
		EXPECT_TRUE(Near(Child->GetActorLocation(), Case.ExpectedWorld)) << Case.Name << " " << *Child->GetActorLocation().ToString();
		EXPECT_EQ(Child->GetAttachParentActor(), Parent) << Case.Name;
	}
}

TEST_F(SceneComponentTest, AttachRefusesSelfAndCyclesAndReparents)
{
	ARecordingActor* A = Spawn<ARecordingActor>(FVector::ZeroVector);
	ARecordingActor* B = Spawn<ARecordingActor>(FVector::ZeroVector);
	ARecordingActor* C = Spawn<ARecordingActor>(FVector::ZeroVector);
	USceneComponent* RootA = A->GetRootComponent();
	EXPECT_FALSE(RootA->AttachToComponent(RootA, FAttachmentTransformRules::KeepRelativeTransform));
	ASSERT_TRUE(B->GetRootComponent()->AttachToComponent(RootA, FAttachmentTransformRules::KeepRelativeTransform));
	// B already hangs under A, so accepting this would make each the ancestor of the other.
	EXPECT_FALSE(RootA->AttachToComponent(B->GetRootComponent(), FAttachmentTransformRules::KeepRelativeTransform)) << "a cycle";
	// There is no detach in between: attaching to C must by itself take B out of A's child list,
	// or B would be listed under two parents.
	ASSERT_TRUE(B->GetRootComponent()->AttachToComponent(C->GetRootComponent(), FAttachmentTransformRules::KeepRelativeTransform));
	EXPECT_FALSE(RootA->GetAttachChildren().Contains(B->GetRootComponent())) << "re-parenting leaves the old parent";
	EXPECT_TRUE(C->GetRootComponent()->GetAttachChildren().Contains(B->GetRootComponent()));
}

TEST_F(SceneComponentTest, MovingAParentCarriesChildrenAndAbsolutePartsStay)
{
	ARecordingActor* Actor = Spawn<ARecordingActor>(FVector::ZeroVector);
	URecordingComponent* Child = Actor->Recorder;
	// The recorder starts 10 units along X from the root; the sums below all build on that offset.
	EXPECT_TRUE(Near(Child->GetComponentLocation(), FVector(10.f, 0.f, 0.f)));
	Actor->SetActorLocation(FVector(0.f, 0.f, 100.f));
	EXPECT_TRUE(Near(Child->GetComponentLocation(), FVector(10.f, 0.f, 100.f)));
	Actor->SetActorRotation(FRotator(0.f, 90.f, 0.f));
	// The yaw swings the offset (10, 0, 0) to (0, 10, 0), while the height of 100 comes from the
	// earlier move.
	EXPECT_TRUE(Near(Child->GetComponentLocation(), FVector(0.f, 10.f, 100.f)));

	// Only location becomes absolute; rotation and scale still follow the parent. The flag is set
	// before the world location, so (5, 5, 5) is stored without being converted into the parent's
	// space.
	Child->SetAbsolute(true, false, false);
	Child->SetWorldLocation(FVector(5.f, 5.f, 5.f));
	Actor->SetActorLocation(FVector(1000.f, 0.f, 0.f));
	EXPECT_TRUE(Near(Child->GetComponentLocation(), FVector(5.f, 5.f, 5.f))) << "absolute location ignores the parent";
}

TEST_F(SceneComponentTest, RelativeRotationReadsBackAsGiven)
{
	// A pitch of 252 lies outside the -90 to 90 range that a quaternion converts back to. A round
	// trip would return -72 with yaw and roll turned by 180, so reading 252 shows that the rotator
	// itself was kept.
	ARecordingActor* Actor = Spawn<ARecordingActor>(FVector::ZeroVector, FRotator(252.f, 0.f, 0.f));
	EXPECT_FLOAT_EQ(Actor->GetRootComponent()->RelativeRotation.Pitch, 252.f);
	Actor->Recorder->SetRelativeRotation(FRotator(252.f, 10.f, 0.f));
	EXPECT_FLOAT_EQ(Actor->Recorder->RelativeRotation.Pitch, 252.f);
	Actor->SetActorRotation(FRotator(-100.f, 0.f, 0.f));
	// The root has no parent, so its world rotation can be answered from the stored rotator; by
	// way of a quaternion the pitch would come back as -80.
	EXPECT_FLOAT_EQ(Actor->GetActorRotation().Pitch, -100.f);
}

TEST_F(SceneComponentTest, VisibilityFlagsAreIndependentAndPropagateOnlyWhenAsked)
{
	ARecordingActor* Actor = Spawn<ARecordingActor>(FVector::ZeroVector);
	USceneComponent* Root = Actor->GetRootComponent();
	Root->SetVisibility(false);
	EXPECT_TRUE(Actor->Recorder->IsVisible()) << "a parent never hides its children by itself";
	// The second argument passes the flag on to the attached children.
	Root->SetVisibility(false, true);
	EXPECT_FALSE(Actor->Recorder->IsVisible());
	// Both components are made visible again, so that the next IsRendered result can only come
	// from the hidden-in-game flag.
	Root->SetVisibility(true, true);
	Root->SetHiddenInGame(true);
	EXPECT_FALSE(Root->IsRendered());
	EXPECT_TRUE(Actor->Recorder->IsRendered());
	Actor->SetActorHiddenInGame(true);
	EXPECT_FALSE(Actor->Recorder->IsRendered()) << "a hidden owner hides the rendering of all its components";
	// Hiding the owner affects whether the component is rendered but leaves its own visibility
	// flag untouched.
	EXPECT_TRUE(Actor->Recorder->IsVisible());
}

TEST_F(SceneComponentTest, StaticComponentsRefuseToMoveDuringPlay)
{
	ARecordingActor* Actor = Spawn<ARecordingActor>(FVector::ZeroVector);
	Actor->GetRootComponent()->SetMobility(EComponentMobility::Static);
	Actor->SetActorLocation(FVector(1.f, 0.f, 0.f));
	EXPECT_TRUE(Near(Actor->GetActorLocation(), FVector(1.f, 0.f, 0.f))) << "before play a static component still moves";
	World->BeginPlay();
	// The capture starts after play has begun and before the refused move, so the warning it finds
	// belongs to that move.
	FLogCapture Log;
	Actor->SetActorLocation(FVector(2.f, 0.f, 0.f));
	// The location stays at the X = 1 set before play; the refused move leaves no partial change.
	EXPECT_TRUE(Near(Actor->GetActorLocation(), FVector(1.f, 0.f, 0.f)));
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("static")));
}

TEST_F(SceneComponentTest, DetachKeepsTheWorldTransform)
{
	ARecordingActor* Actor = Spawn<ARecordingActor>(FVector(0.f, 0.f, 100.f));
	URecordingComponent* Child = Actor->Recorder;
	// The child's relative location has to change from (10, 0, 0) to (10, 0, 100) to hold its
	// place once the parent's height no longer counts.
	Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	EXPECT_EQ(Child->GetAttachParent(), nullptr);
	EXPECT_TRUE(Near(Child->GetComponentLocation(), FVector(10.f, 0.f, 100.f)));
	// A child that was still attached would follow to (10, 0, 0), so this move tells a real detach
	// from one that only cleared the parent pointer.
	Actor->SetActorLocation(FVector::ZeroVector);
	EXPECT_TRUE(Near(Child->GetComponentLocation(), FVector(10.f, 0.f, 100.f)));
}

TEST_F(SceneComponentTest, AWorldRotationQuaternionTurnsTheActorAfterItsOwnRotation)
{
	ARecordingActor* Actor = Spawn<ARecordingActor>(FVector::ZeroVector, FRotator(0.f, 90.f, 0.f));
	// A turn about the world X axis applied after the yaw tips the forward axis (now +Y) out of the horizontal plane;
	// applied before the yaw it would leave it at +Y.
	Actor->AddActorWorldRotation(FQuat(FVector(1.f, 0.f, 0.f), FMath::DegreesToRadians(-90.f)));
	// Turning (0, 1, 0) by -90 degrees about X gives (0, cos(-90), sin(-90)), which is (0, 0, -1).
	EXPECT_TRUE(Near(Actor->GetActorForwardVector(), FVector(0.f, 0.f, -1.f))) << *Actor->GetActorForwardVector().ToString();
}

TEST_F(SceneComponentTest, WorldTransformFollowsEveryChangeOfItsInputsOnceAskedFor)
{
	// A grandchild's world transform asked for, then one input changed at a time, written straight into the
	// properties as content and game code may: the next answer must reflect it.
	ARecordingActor* Root = Spawn<ARecordingActor>(FVector(100.f, 0.f, 0.f));
	ARecordingActor* Middle = Spawn<ARecordingActor>(FVector::ZeroVector);
	ARecordingActor* Leaf = Spawn<ARecordingActor>(FVector::ZeroVector);
	USceneComponent* RootComponent = Root->GetRootComponent();
	USceneComponent* MiddleComponent = Middle->GetRootComponent();
	USceneComponent* LeafComponent = Leaf->GetRootComponent();
	ASSERT_TRUE(MiddleComponent->AttachToComponent(RootComponent, FAttachmentTransformRules::KeepRelativeTransform));
	ASSERT_TRUE(LeafComponent->AttachToComponent(MiddleComponent, FAttachmentTransformRules::KeepRelativeTransform));
	MiddleComponent->RelativeLocation = FVector(0.f, 10.f, 0.f);
	LeafComponent->RelativeLocation = FVector(1.f, 0.f, 0.f);
	// This first read matters as well as its value: an answer remembered here would show up as
	// stale in the cases below.
	EXPECT_TRUE(Near(LeafComponent->GetComponentLocation(), FVector(101.f, 10.f, 0.f)));

	struct FCase
	{
		const char* Name;
		void (*Change)(USceneComponent& Root, USceneComponent& Middle, USceneComponent& Leaf);
		FVector ExpectedLeaf;
	};
	// The cases run in order and their changes add up, so reordering them breaks the expected
	// values. Turning the middle swings the leaf's (1, 0, 0) to (0, 1, 0), giving Y = 11, and the
	// root's scale of 2 doubles that to 22. With the leaf at (0, 1, 0) the turn gives (-1, 0, 0);
	// adding the middle's (0, 10, 0) and doubling gives (-2, 20, 0), hence (198, 20, 0). The
	// detach case first clears the absolute flag, so the unchanged result comes from having no
	// parent.
	const FCase Cases[] = {
		{ "root moved", [](USceneComponent& R, USceneComponent&, USceneComponent&) { R.RelativeLocation = FVector(200.f, 0.f, 0.f); }, FVector(201.f, 10.f, 0.f) },
		{ "middle turned", [](USceneComponent&, USceneComponent& M, USceneComponent&) { M.RelativeRotation = FRotator(0.f, 90.f, 0.f); }, FVector(200.f, 11.f, 0.f) },
		{ "root scaled", [](USceneComponent& R, USceneComponent&, USceneComponent&) { R.RelativeScale3D = FVector(2.f); }, FVector(200.f, 22.f, 0.f) },
		{ "leaf moved", [](USceneComponent&, USceneComponent&, USceneComponent& L) { L.RelativeLocation = FVector(0.f, 1.f, 0.f); }, FVector(198.f, 20.f, 0.f) },
		{ "leaf location made absolute", [](USceneComponent&, USceneComponent&, USceneComponent& L) { L.SetAbsolute(true, false, false); }, FVector(0.f, 1.f, 0.f) },
		{ "leaf detached", [](USceneComponent&, USceneComponent&, USceneComponent& L) { L.SetAbsolute(false, false, false); L.DetachFromComponent(FDetachmentTransformRules::KeepRelativeTransform); }, FVector(0.f, 1.f, 0.f) },
	};
	for (const FCase& Case : Cases)
	{
		Case.Change(*RootComponent, *MiddleComponent, *LeafComponent);
		EXPECT_TRUE(Near(LeafComponent->GetComponentLocation(), Case.ExpectedLeaf)) << Case.Name << ": " << *LeafComponent->GetComponentLocation().ToString();
	}
}

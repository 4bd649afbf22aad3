// Overlaps and sweep hits: begin and end events as shapes move, collision switches, pair responses, sweeps along a
// path, blocking sweeps with hits on both sides, spawn and level-load updates, destroy, a child sphere that its
// parent carries, and bodies of several shapes.

#include "CollisionTestTypes.h"

#include "Components/StaticMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "UObject/UObjectGlobals.h"
#include "Support/BareWorld.h"

#include <gtest/gtest.h>

namespace
{
	// Moves small actors in and out of each other and checks which overlaps and hits result. The
	// handlers of the test actors write to a static journal in the form self, event, other, so the
	// names given at spawn must match the expected strings. Where a test compares the whole
	// journal, the order of events counts as well as their content, which is why it is emptied
	// between steps. Other checks ask the components or actors directly, often from both sides,
	// since an overlap has to be recorded on each.
	class CollisionOverlapTest : public FBareWorldTest
	{
	protected:
		void SetUp() override
		{
			// The journal is static and outlives a fixture, so entries of an earlier test would
			// otherwise appear in this one's comparisons.
			FCollisionTestJournal::Reset();
			FBareWorldTest::SetUp();
		}

		/** A trigger box at the origin, half size 50. */
		ACollisionBoxActor* SpawnTrigger()
		{
			ACollisionBoxActor* Trigger = Spawn<ACollisionBoxActor>(FVector::ZeroVector, FName("Trigger"));
			Trigger->Box->SetCollisionProfileName(UCollisionProfile::Trigger_ProfileName);
			return Trigger;
		}

		// Hands back a copy, so a list a test holds does not grow when later moves raise more
		// events.
		static TArray<FString> Journal() { return FCollisionTestJournal::Get(); }
	};

	// The order is part of the expectation: both component events come before both actor events,
	// and within each pair the moving side comes first.
	const TArray<FString> BeginEvents = {
		TEXT("Mover:ComponentBegin:Trigger"), TEXT("Trigger:ComponentBegin:Mover"),
		TEXT("Mover:ActorBegin:Trigger"), TEXT("Trigger:ActorBegin:Mover"),
	};
	const TArray<FString> EndEvents = {
		TEXT("Mover:ComponentEnd:Trigger"), TEXT("Trigger:ComponentEnd:Mover"),
		TEXT("Mover:ActorEnd:Trigger"), TEXT("Trigger:ActorEnd:Mover"),
	};
}

TEST_F(CollisionOverlapTest, ShapeMovingThroughTriggerBeginsOnEntryAndEndsOnExit)
{
	SpawnTrigger();
	ACollisionSphereActor* Mover = Spawn<ACollisionSphereActor>(FVector(-200.f, 0.f, 0.f), FName("Mover"));
	ASSERT_TRUE(Journal().IsEmpty());

	// The sphere (radius 10) touches the box (half size 50) from x = -60 to x = 60.
	float EnteredAt = 1.e6f;
	// Both start far above any position used, so a crossing that never happens fails the
	// comparisons below.
	float LeftAt = 1.e6f;
	for (float X = -180.f; X <= 200.f; X += 20.f)
	{
		const int32 Before = Journal().Num();
		Mover->SetActorLocation(FVector(X, 0.f, 0.f));
		// The first move that adds entries is the entry, and any later one overwrites the exit.
		// Touching counts as overlapping: at -60 the sphere reaches exactly -50 and begins, at 60
		// it still touches, and so the end comes one step later, at 80.
		if (Journal().Num() > Before && EnteredAt > 1.e5f)
		{
			EnteredAt = X;
		}
		else if (Journal().Num() > Before)
		{
			LeftAt = X;
		}
	}
	EXPECT_FLOAT_EQ(EnteredAt, -60.f);
	EXPECT_FLOAT_EQ(LeftAt, 80.f);
	TArray<FString> Expected = BeginEvents;
	Expected.Append(EndEvents);
	EXPECT_EQ(Journal(), Expected);
	EXPECT_FALSE(Mover->bLastOverlapFromSweep);
	EXPECT_EQ(Mover->LastOverlapSweep.GetActor(), nullptr) << "a teleporting begin carries an empty sweep result";
}

TEST_F(CollisionOverlapTest, EverySwitchThatTakesCollisionAwayEndsOverlapsAndGivingItBackBeginsThem)
{
	struct FCase
	{
		const char* Name;
		TFunction<void(ACollisionSphereActor*)> Off;
		TFunction<void(ACollisionSphereActor*)> On;
	};
	// Each row pairs a change that ends the overlap with the one that restores it, and each must
	// raise the full set of events once. In the size row, radius 1 at x = -55 reaches only -54, 4
	// short of the face at -50, while radius 10 reaches -45 and overlaps again.
	const FCase Cases[] = {
		{ "actor switch", [](ACollisionSphereActor* A) { A->SetActorEnableCollision(false); }, [](ACollisionSphereActor* A) { A->SetActorEnableCollision(true); } },
		{ "collision mode", [](ACollisionSphereActor* A) { A->Sphere->SetCollisionEnabled(ECollisionEnabled::NoCollision); }, [](ACollisionSphereActor* A) { A->Sphere->SetCollisionEnabled(ECollisionEnabled::QueryOnly); } },
		{ "profile", [](ACollisionSphereActor* A) { A->Sphere->SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName); }, [](ACollisionSphereActor* A) { A->Sphere->SetCollisionProfileName(UCollisionProfile::OverlapAllDynamic_ProfileName); } },
		{ "response", [](ACollisionSphereActor* A) { A->Sphere->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Ignore); }, [](ACollisionSphereActor* A) { A->Sphere->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Overlap); } },
		{ "overlap events", [](ACollisionSphereActor* A) { A->Sphere->SetGenerateOverlapEvents(false); }, [](ACollisionSphereActor* A) { A->Sphere->SetGenerateOverlapEvents(true); } },
		{ "size", [](ACollisionSphereActor* A) { A->Sphere->SetSphereRadius(1.f); A->SetActorLocation(FVector(-55.f, 0.f, 0.f)); }, [](ACollisionSphereActor* A) { A->Sphere->SetSphereRadius(10.f); } },
	};
	for (const FCase& Case : Cases)
	{
		ACollisionBoxActor* Trigger = SpawnTrigger();
		ACollisionSphereActor* Mover = Spawn<ACollisionSphereActor>(FVector(-55.f, 0.f, 0.f), FName("Mover"));
		ASSERT_EQ(Journal(), BeginEvents) << Case.Name << ": a spawn inside the trigger begins at its end";
		FCollisionTestJournal::Reset();

		Case.Off(Mover);
		EXPECT_EQ(Journal(), EndEvents) << Case.Name;
		EXPECT_FALSE(Trigger->IsOverlappingActor(Mover)) << Case.Name;
		FCollisionTestJournal::Reset();

		Case.On(Mover);
		EXPECT_EQ(Journal(), BeginEvents) << Case.Name;
		TArray<AActor*> Overlapping;
		Trigger->GetOverlappingActors(Overlapping);
		EXPECT_EQ(Overlapping, TArray<AActor*>({ Mover })) << Case.Name;

		// Every round reuses the names Trigger and Mover and compares the whole journal, so
		// neither actors nor entries of one round may carry over into the next.
		ResetWorld();
	}
}

TEST_F(CollisionOverlapTest, PairResponseDecidesOverlap)
{
	struct FCase
	{
		ECollisionResponse MoverToWorldDynamic;
		// When set, the trigger's box is made to block every channel, so that both sides answer
		// Block; the mover's own setting stays that of the row.
		bool bMoverBlocksToo;
		bool bOverlaps;
	};
	// The trigger overlaps every channel; the mover's answer to the trigger's object type decides, and a pair that
	// blocks never overlaps.
	const FCase Cases[] = {
		{ ECR_Overlap, false, true },
		{ ECR_Block, false, true },
		{ ECR_Ignore, false, false },
		{ ECR_Block, true, false },
	};
	// The weaker of the two answers wins. Block against the trigger's Overlap gives an overlap,
	// Ignore gives nothing, and only Block against Block blocks, which leaves no overlap either.
	for (const FCase& Case : Cases)
	{
		ACollisionBoxActor* Trigger = SpawnTrigger();
		if (Case.bMoverBlocksToo)
		{
			Trigger->Box->SetCollisionResponseToAllChannels(ECR_Block);
		}
		ACollisionSphereActor* Mover = Spawn<ACollisionSphereActor>(FVector(-300.f, 0.f, 0.f), FName("Mover"));
		Mover->Sphere->SetCollisionResponseToChannel(ECC_WorldDynamic, Case.MoverToWorldDynamic);
		// This move does not sweep, so the mover reaches the origin even in the blocking row, and
		// the missing overlap there comes from the responses and not from being stopped.
		Mover->SetActorLocation(FVector::ZeroVector);
		EXPECT_EQ(Trigger->IsOverlappingActor(Mover), Case.bOverlaps) << int32(Case.MoverToWorldDynamic) << " " << Case.bMoverBlocksToo;
		EXPECT_EQ(Mover->Sphere->IsOverlappingComponent(Trigger->Box), Case.bOverlaps);
		ResetWorld();
	}
}

TEST_F(CollisionOverlapTest, SweepBeginsOverlapsAlongThePathAndEndsThemAtTheEnd)
{
	SpawnTrigger();
	ACollisionSphereActor* Mover = Spawn<ACollisionSphereActor>(FVector(-200.f, 0.f, 0.f), FName("Mover"));
	FHitResult Hit;
	// One call covers the whole way, and neither end of it touches the trigger. Comparing only the
	// start and end positions would find nothing, so the events must come from the path between
	// them.
	Mover->SetActorLocation(FVector(200.f, 0.f, 0.f), true, &Hit);

	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_NEAR(Mover->GetActorLocation().X, 200.f, 1.e-3f) << "an overlap does not stop a sweep";
	TArray<FString> Expected = BeginEvents;
	Expected.Append(EndEvents);
	EXPECT_EQ(Journal(), Expected);
	EXPECT_TRUE(Mover->bLastOverlapFromSweep);
	EXPECT_EQ(Mover->LastOverlapSweep.GetActor()->GetName(), TEXT("Trigger"));
	EXPECT_NEAR(Mover->LastOverlapSweep.Location.X, -60.f, 0.5f) << "the sphere's centre where it met the trigger";
}

TEST_F(CollisionOverlapTest, SweepStopsShortOfWallAndRaisesHitsOnBothSides)
{
	ACollisionBoxActor* Wall = Spawn<ACollisionBoxActor>(FVector::ZeroVector, FName("Wall"));
	ACollisionSphereActor* Mover = Spawn<ACollisionSphereActor>(FVector(-200.f, 0.f, 0.f), FName("Mover"));
	Mover->Sphere->SetCollisionProfileName(UCollisionProfile::BlockAllDynamic_ProfileName);

	FHitResult Hit;
	Mover->SetActorLocation(FVector(200.f, 0.f, 0.f), true, &Hit);

	ASSERT_TRUE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.GetActor(), Wall);
	EXPECT_FALSE(Hit.bStartPenetrating);
	EXPECT_NEAR(Hit.ImpactPoint.X, -50.f, 0.5f);
	EXPECT_NEAR(Hit.ImpactNormal.X, -1.f, 1.e-3f);
	EXPECT_NEAR(Mover->GetActorLocation().X, -60.f, 0.5f);
	EXPECT_LT(Mover->GetActorLocation().X, -60.f) << "stops just short of the wall";
	// Time is the fraction of the requested path up to where the mover really stopped, gap
	// included: about (-60 + 200) / 400 = 0.35. The tolerance of 1e-4 amounts to 0.04 units of the
	// 400.
	EXPECT_NEAR(Hit.Time, (Mover->GetActorLocation().X + 200.f) / 400.f, 1.e-4f);
	// For hits the order differs from that of overlaps: the mover gets its actor and component
	// events first, and then the wall gets its own.
	const TArray<FString> Expected = {
		TEXT("Mover:ActorHit:Wall"), TEXT("Mover:ComponentHit:Wall"),
		TEXT("Wall:ActorHit:Mover"), TEXT("Wall:ComponentHit:Mover"),
	};
	EXPECT_EQ(Journal(), Expected);
	EXPECT_NEAR(Wall->LastHit.ImpactNormal.X, 1.f, 1.e-3f) << "the hit side sees the normals negated";
	EXPECT_EQ(Wall->LastNormalImpulse, FVector::ZeroVector);
	EXPECT_FALSE(Mover->Sphere->IsOverlappingComponent(Wall->Box));

	// Moving on out of the wall's way is not blocked.
	FCollisionTestJournal::Reset();
	// The path climbs beside the wall's face, and the sphere's reach does not pass x = -50. It
	// starts in the small gap that the first sweep left, so it does not begin inside the wall.
	Mover->SetActorLocation(FVector(-60.f, 0.f, 200.f), true, &Hit);
	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_TRUE(Journal().IsEmpty());
}

TEST_F(CollisionOverlapTest, LevelLoadRecordsOverlapsWithoutEvents)
{
	FString Error;
	AActor* Trigger = World->CreatePlacedActor(ACollisionBoxActor::StaticClass(), FName("Trigger"), Error);
	AActor* Mover = World->CreatePlacedActor(ACollisionSphereActor::StaticClass(), FName("Mover"), Error);
	ASSERT_TRUE(Trigger && Mover) << *Error;
	Cast<ACollisionBoxActor>(Trigger)->Box->SetCollisionProfileName(UCollisionProfile::Trigger_ProfileName);
	// The mover is put 30 from the trigger's centre, well within the 60 at which they touch,
	// before the placed actors are initialized. That step has to find the pair by itself, and the
	// empty journal shows that neither the move nor the initialization raised an event.
	Mover->SetActorLocation(FVector(30.f, 0.f, 0.f));
	World->InitializePlacedActors();

	EXPECT_TRUE(Journal().IsEmpty());
	EXPECT_TRUE(Trigger->IsOverlappingActor(Mover));
	EXPECT_TRUE(Mover->IsOverlappingActor(Trigger));
}

TEST_F(CollisionOverlapTest, DestroyEndsOverlapsOnBothSidesAndHandlersMayDestroy)
{
	SpawnTrigger();
	ACollisionSphereActor* Mover = Spawn<ACollisionSphereActor>(FVector(-200.f, 0.f, 0.f), FName("Mover"));
	Mover->SetActorLocation(FVector::ZeroVector);
	FCollisionTestJournal::Reset();
	// The trigger hears of the end as well, so it is not left holding an overlap with a destroyed
	// actor. It stays in the world and serves the second half of the test.
	Mover->Destroy();
	EXPECT_EQ(Journal(), EndEvents);

	// A begin handler that destroys its own actor: the rest of the dispatch skips it safely.
	FCollisionTestJournal::Reset();
	ACollisionSphereActor* Doomed = Spawn<ACollisionSphereActor>(FVector(-200.f, 0.f, 0.f), FName("Doomed"));
	// The handler destroys the actor while its own begin events are still being sent out. The
	// checks ask only for the first entry and for a matching component end, so the order of the
	// rest is left open.
	Doomed->bDestroyOnBeginOverlap = true;
	Doomed->SetActorLocation(FVector::ZeroVector);
	EXPECT_TRUE(Doomed->IsPendingKill());
	ASSERT_GE(Journal().Num(), 1);
	EXPECT_EQ(Journal()[0], TEXT("Doomed:ComponentBegin:Trigger"));
	EXPECT_TRUE(Journal().Contains(TEXT("Doomed:ComponentEnd:Trigger")));
}

TEST_F(CollisionOverlapTest, HandlersMayMoveOthersIntoOverlaps)
{
	ACollisionBoxActor* Trigger = SpawnTrigger();
	ACollisionSphereActor* Mover = Spawn<ACollisionSphereActor>(FVector(0.f, -200.f, 0.f), FName("Mover"));
	ACollisionSphereActor* Pushed = Spawn<ACollisionSphereActor>(FVector(0.f, 300.f, 0.f), FName("Pushed"));
	ACollisionSphereActor* Bystander = Spawn<ACollisionSphereActor>(FVector(0.f, -400.f, 0.f), FName("Bystander"));
	// Keeping the world transform leaves the mover 200 ahead of the bystander in y. When the
	// bystander goes from -400 to -200, the mover is therefore carried from -200 to the origin,
	// inside the trigger.
	Mover->AttachToComponent(Bystander->Sphere, FAttachmentTransformRules::KeepWorldTransform);
	Mover->MoveOnBeginOverlap = Pushed;
	// At y = 20 the pushed sphere is inside the trigger and exactly touches the mover at the
	// origin, as the radii add up to 10 + 10. This move begins new overlaps while those of the
	// outer move are still being handled.
	Mover->MoveOnBeginOverlapTo = FVector(0.f, 20.f, 0.f);

	// The bystander carries the mover into the trigger; the mover's handler sweeps another actor in meanwhile.
	Bystander->SetActorLocation(FVector(0.f, -200.f, 0.f), true);
	EXPECT_TRUE(Mover->GetActorLocation().Equals(FVector::ZeroVector, 1.e-3f));
	EXPECT_TRUE(Mover->IsOverlappingActor(Trigger));
	EXPECT_TRUE(Pushed->IsOverlappingActor(Trigger));
	EXPECT_TRUE(Journal().Contains(TEXT("Pushed:ComponentBegin:Trigger")));
	EXPECT_TRUE(Journal().Contains(TEXT("Pushed:ComponentBegin:Mover"))) << "the pushed sphere ends touching the mover";
	// The bystander's sweep ends at y = -200, just where the mover stood when it began, so the two
	// would meet if attached components were not left out.
	EXPECT_FALSE(Journal().Contains(TEXT("Bystander:ComponentBegin:Mover"))) << "what a sweeping component carries is not in its way";
}

TEST_F(CollisionOverlapTest, AChildSphereOfAbsoluteScaleOverlapsWhereItsParentTakesItAtItsOwnRadiusOnly)
{
	// A holder scaled 2 carries a query sphere with absolute rotation and scale, grown from 32 to 40 with an
	// overlap update; a probe of radius 15 reaches it exactly up to 40 + 15 between the centres, wherever the holder
	// is teleported and however it is turned.
	ACollisionSphereActor* Holder = Spawn<ACollisionSphereActor>(FVector::ZeroVector, FName("Holder"));
	// Without collision on the holder's own sphere, the probe can meet nothing of the holder but
	// the child.
	Holder->Sphere->SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName);
	Holder->SetActorScale3D(FVector(2.f));
	USphereComponent* Child = NewObject<USphereComponent>(Holder, TEXT("Child"));
	Child->SetupAttachment(Holder->Sphere);
	Child->SetRelativeLocation(FVector(10.f, 0.f, -5.f));
	// Only the location stays relative, so the holder's turn and scale still move the child
	// without turning or growing it. Unturned at the origin, the holder puts it at (20, 0, -10),
	// twice its relative location. At (300, 100, 0) with yaw 90 it lies at (300, 120, -10).
	Child->SetAbsolute(false, true, true);
	Child->InitSphereRadius(32.f);
	Child->SetCollisionProfileName(UCollisionProfile::OverlapAllDynamic_ProfileName);
	Child->RegisterComponent();
	ACollisionSphereActor* Probe = Spawn<ACollisionSphereActor>(FVector(0.f, 0.f, 500.f), FName("Probe"));
	Probe->Sphere->SetSphereRadius(15.f);
	Probe->Sphere->SetCollisionProfileName(UCollisionProfile::OverlapAllDynamic_ProfileName);

	Probe->SetActorLocation(Child->GetComponentLocation() + FVector(0.f, 50.f, 0.f));
	EXPECT_FALSE(Probe->Sphere->IsOverlappingComponent(Child)) << "50 apart: beyond 32 + 15, the holder's scale not applied";
	// The second argument asks for the overlap update. Nothing moves here, and the limit rises
	// from 32 + 15 = 47 to 40 + 15 = 55, past the 50 between the centres.
	Child->SetSphereRadius(40.f, true);
	EXPECT_TRUE(Probe->Sphere->IsOverlappingComponent(Child)) << "grown to 40: the update begins the overlap";

	const struct
	{
		FVector Location;
		float Yaw;
	} Poses[] = { { FVector(300.f, 100.f, 0.f), 90.f }, { FVector(-200.f, 50.f, 30.f), 45.f }, { FVector::ZeroVector, 0.f } };
	for (const auto& Pose : Poses)
	{
		Holder->SetActorLocationAndRotation(Pose.Location, FRotator(0.f, Pose.Yaw, 0.f), false, nullptr, ETeleportType::TeleportPhysics);
		SCOPED_TRACE(testing::Message() << "holder at " << *Pose.Location.ToString() << ", yaw " << Pose.Yaw);
		// The probe overlapped the child before this teleport, through the growth above or the
		// zero offset that ends each list of probes, so the holder's move has a real overlap to
		// end.
		EXPECT_FALSE(Probe->Sphere->IsOverlappingComponent(Child)) << "the holder took the sphere away";
		EXPECT_TRUE(Child->GetComponentScale().Equals(FVector(1.f)));
		const FVector Center = Child->GetComponentLocation();
		// The limit of 55 is tried from both sides, with 54 and 56. The diagonal offsets tell a
		// sphere from its bounding box: (38, 38) is 53.7 away and overlaps, while (40, 40) is 56.6
		// away and does not, though each axis alone is within reach.
		const struct
		{
			FVector Offset;
			bool bOverlaps;
		} Probes[] = { { FVector(0.f, 0.f, 54.f), true }, { FVector(0.f, 0.f, 56.f), false }, { FVector(38.f, 38.f, 0.f), true }, { FVector(40.f, 40.f, 0.f), false }, { FVector::ZeroVector, true } };
		for (const auto& Case : Probes)
		{
			Probe->SetActorLocation(Center + Case.Offset);
			EXPECT_EQ(Probe->Sphere->IsOverlappingComponent(Child), Case.bOverlaps) << "probe at " << *Case.Offset.ToString();
			EXPECT_EQ(Child->IsOverlappingComponent(Probe->Sphere), Case.bOverlaps) << "both sides agree";
		}
	}
}

TEST_F(CollisionOverlapTest, ABodyOfSeveralShapesOverlapsWhereAShapeIsNotWhereOnlyItsBoundsAre)
{
	// Two spheres of radius 20 at x = -100 and x = 100 in one body, and a sphere of radius 10 passing along x: it
	// touches a shape within 30 of its centre, never in the gap between them, whichever of the two moves.
	UStaticMesh* Mesh = NewObject<UStaticMesh>();
	for (const float X : { -100.f, 100.f })
	{
		FKSphereElem Sphere;
		Sphere.Center = FVector(X, 0.f, 0.f);
		Sphere.Radius = 20.f;
		Mesh->AggGeom.SphereElems.Add(Sphere);
	}
	struct FCase
	{
		const char* Name;
		bool bBodyMoves;
	};
	for (const FCase& Case : { FCase{ "the sphere moves", false }, FCase{ "the body moves", true } })
	{
		AStaticMeshActor* Pair = Spawn<AStaticMeshActor>(FVector(0.f, 0.f, 500.f));
		UStaticMeshComponent* Body = Pair->GetStaticMeshComponent();
		// Mobility is set before the mesh and the moves, because Unreal refuses both for a static
		// component during play.
		Body->SetMobility(EComponentMobility::Movable);
		Body->SetCollisionProfileName(TEXT("OverlapAllDynamic"));
		ASSERT_TRUE(Body->SetStaticMesh(Mesh)) << Case.Name;
		ACollisionSphereActor* Mover = Spawn<ACollisionSphereActor>(FVector(-300.f, 0.f, 500.f));
		TArray<float> Touching;
		// In steps of 20, the positions within 30 of a shape's centre are 100 and its neighbours
		// 80 and 120, on either side of zero. At 60 and 140 the distance is already 40. The
		// positions from -60 to 60 lie inside the body's bounds, so a test of bounds alone would
		// wrongly add them.
		for (float X = -200.f; X <= 200.f; X += 20.f)
		{
			if (Case.bBodyMoves)
			{
				Mover->SetActorLocation(FVector(0.f, 0.f, 500.f));
				// Moving the body to -X puts the sphere at X as seen from the body, so both cases
				// must give the same list.
				Pair->SetActorLocation(FVector(-X, 0.f, 500.f));
			}
			else
			{
				Mover->SetActorLocation(FVector(X, 0.f, 500.f));
			}
			EXPECT_EQ(Body->IsOverlappingComponent(Mover->Sphere), Mover->Sphere->IsOverlappingComponent(Body)) << Case.Name << " at " << X;
			if (Mover->Sphere->IsOverlappingComponent(Body))
			{
				Touching.Add(X);
			}
		}
		EXPECT_EQ(Touching, TArray<float>({ -120.f, -100.f, -80.f, 80.f, 100.f, 120.f })) << Case.Name;
		Pair->Destroy();
		Mover->Destroy();
	}
}

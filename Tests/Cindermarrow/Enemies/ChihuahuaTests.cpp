// The dog: its parts, the jump and back-jump arcs it predicts, the start of combat (and the enemy test level starting
// it), the landing hit and the charge and feet hits.

#include "Components/ArrowComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Components/SplineComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentModule.h"
#include "Core/Damage/EnemyPunchDamageType.h"
#include "DamageTestTypes.h"
#include "EngineUtils.h"
#include "GameFramework/GameModeBase.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Support/TestWorld.h"

#include "EnemyKindTest.h"

namespace
{
	// Calls the dog's jump, combat and overlap methods directly and checks what they leave in its
	// fields, spline, landing marker and blackboard. TakeDog supplies a dog with a floor, a
	// controller and a target, Watch has to be attached before a hit for that hit to be recorded,
	// and StateOf reads the combat state. TriggerJump fills JumpDestination, the spline and the
	// marker, TriggerBackJump replaces the first two, and JumpHardHit deals the landing damage and
	// hides the marker. A charge counts while bChargeHitArmed is set, and a hit on the player
	// clears it. The closing test leaves the fixture and runs a real level.
	class ChihuahuaTest : public FEnemyKindTest
	{
	protected:
		void SetUp() override
		{
			FEnemyKindTest::SetUp();
			// Pawns take damage only in a world with a game mode.
			World->AuthorityGameMode = Spawn<AGameModeBase>();
		}

		/** A dog out of its pool on a floor, standing at the location, facing +X, with the player as its target. */
		AChihuahua* TakeDog(const FVector& Location = FVector(-1000.f, 0.f, 100.f))
		{
			// The floor blocks everything because a predicted arc has to end on something; the
			// jump test expects that landing at Z 0.
			SpawnFloor(5000.f, EComponentMobility::Static, TEXT("BlockAll"));
			AChihuahua* Dog = TakeKind<AChihuahua>();
			// Taking from the pool can yield null, so the dog is placed only if there is one, and
			// the tests assert on the result before they use it.
			if (Dog)
			{
				Dog->SetActorLocationAndRotation(Location, FRotator::ZeroRotator);
			}
			return Dog;
		}

		UDamageTestListener* Watch(AActor* Actor) const
		{
			UDamageTestListener* Listener = NewObject<UDamageTestListener>(GetTransientPackage());
			Listener->Watch(Actor);
			return Listener;
		}

		EChihuahuaStateEnum StateOf(const AChihuahua* Dog) const
		{
			// The key is looked up by name and read as a raw enum byte, hence the cast. The dog
			// needs a running blackboard, so this suits a dog from TakeDog and not one that was
			// merely spawned.
			return static_cast<EChihuahuaStateEnum>(BlackboardOf(Dog)->GetValueAsEnum(TEXT("ChihuahuaState")));
		}
	};
}

TEST_F(ChihuahuaTest, HasItsArcLandingMarkerArmsAndSpheresWithoutCollisionAndNoFists)
{
	const AChihuahua* Dog = Spawn<AChihuahua>();
	const USceneComponent* Root = Dog->GetRootComponent();
	struct FPart
	{
		const USceneComponent* Component;
		const char* Name;
		const USceneComponent* Parent;
	};
	// The parent column carries the design: the marker parts and LandDamageArea hang under
	// FinalPoint, so moving or hiding that one component with its children takes the whole landing
	// display and the damage sphere along.
	const FPart Parts[] = {
		{Dog->ArcSpline, "ArcSpline", Root},
		{Dog->FinalPoint, "FinalPoint", Dog->ArcSpline},
		{Dog->LandZone, "LandZone", Dog->FinalPoint},
		{Dog->ZoneLimits, "ZoneLimits", Dog->FinalPoint},
		{Dog->LandIndicator, "LandIndicator", Dog->FinalPoint},
		{Dog->JumpArrow, "JumpArrow", Root},
		{Dog->RightArmCollision, "RightArm", Root},
		{Dog->LeftArmCollision, "LeftArm", Root},
		{Dog->LandDamageArea, "LandDamageArea", Dog->FinalPoint},
		{Dog->FeetDamageArea, "FeetDamageArea", Root},
	};
	for (const FPart& Part : Parts)
	{
		SCOPED_TRACE(Part.Name);
		// A failed ASSERT leaves the whole test, not just this round of the loop, which keeps the
		// lines below from dereferencing a null part.
		ASSERT_NE(Part.Component, nullptr);
		EXPECT_EQ(Part.Component->GetFName(), FName(Part.Name));
		EXPECT_EQ(Part.Component->GetAttachParent(), Part.Parent);
		const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Part.Component);
		// FinalPoint may be a plain scene component, for which the cast gives null and no profile
		// exists to compare. The arrow and the spline are left out by name, so their collision
		// profile is not checked here.
		if (Primitive && Part.Component != Dog->JumpArrow && Part.Component != Dog->ArcSpline)
		{
			EXPECT_EQ(Primitive->GetCollisionProfileName(), FName("NoCollision"));
		}
	}
	// Absolute location and rotation mean that these two ignore their parent's movement. Without
	// that, the arc and the landing marker would be dragged along by the dog while it flies.
	EXPECT_TRUE(Dog->ArcSpline->bAbsoluteLocation && Dog->ArcSpline->bAbsoluteRotation);
	EXPECT_TRUE(Dog->FinalPoint->bAbsoluteLocation && Dog->FinalPoint->bAbsoluteRotation);
	EXPECT_EQ(Dog->RPunch, nullptr);
	EXPECT_EQ(Dog->LPunch, nullptr);
	EXPECT_NE(Dog->HeadshotComponent, nullptr) << "the dog keeps its head";
}

TEST_F(ChihuahuaTest, AJumpAtATargetPredictsTheArcAndShowsTheLandingPoint)
{
	AChihuahua* Dog = TakeDog();
	ASSERT_NE(Dog, nullptr);
	// One unit above the origin on purpose: a target at exactly the zero vector yields no arc, as
	// the next test shows.
	AActor* Target = Spawn<ATargetPoint>(FVector(0.f, 0.f, 0.f) + FVector(0.f, 0.f, 1.f));
	// These three values are set to the opposite of what a fresh jump should hold, so the checks
	// after TriggerJump prove a reset and not just a default.
	Dog->bChargeHitArmed = true;
	Dog->JumpProgress = 3.f;
	Dog->bChangeJump = true;

	Dog->TriggerJump(Target);
	EXPECT_TRUE(Dog->bDoJump);
	EXPECT_FALSE(Dog->bChangeJump);
	EXPECT_FALSE(Dog->bChargeHitArmed);
	EXPECT_FLOAT_EQ(Dog->JumpProgress, 0.f);

	const FJumpDestinationResult& Arc = Dog->JumpDestination;
	// Three samples are the minimum here because the step check below reads indices 0, 1 and 2.
	ASSERT_GE(Arc.TracePoints.Num(), 3);
	EXPECT_TRUE(Arc.bFoundJumpDestination);
	EXPECT_TRUE(Arc.TracePoints[0].Equals(Dog->JumpArrow->GetComponentLocation(), 1.e-3f));
	EXPECT_NEAR(Arc.TraceLocation.X, 0.f, 60.f) << "lands near the target";
	EXPECT_NEAR(Arc.TraceLocation.Z, 0.f, 1.f) << "on the floor";
	EXPECT_TRUE(Arc.TraceLocation.Equals(Arc.TracePoints.Last(), 1.e-3f));
	EXPECT_EQ(Arc.NavMeshLocation, FVector::ZeroVector);
	EXPECT_FALSE(Arc.bFoundNavMeshPoint);

	// Samples 1/20 s apart: a horizontal step of the launch speed over 20.
	const float StepX = Arc.TracePoints[1].X - Arc.TracePoints[0].X;
	// Gravity acts on Z alone, so the horizontal gap between neighbouring samples has to stay
	// constant along the arc.
	EXPECT_NEAR(Arc.TracePoints[2].X - Arc.TracePoints[1].X, StepX, 1.e-2f);
	// The spline lasts the time the launch takes to come back to the start height.
	const float GravityZ = World->GetGravityZ();
	// Recovers the vertical launch speed from the first sample, since z1 - z0 = v t + g t² / 2
	// with t = 0.05. With gravity -980 and a first rise of 50 units, that is 1000 + 24.5 = 1024.5,
	// and the flight back to the start height takes 2 x 1024.5 / 980, about 2.09 s.
	const float LaunchZ = (Arc.TracePoints[1].Z - Arc.TracePoints[0].Z) / 0.05f - 0.5f * GravityZ * 0.05f;
	EXPECT_GT(Dog->ArcSpline->Duration, 0.f);
	EXPECT_NEAR(Dog->ArcSpline->Duration, -2.f * LaunchZ / GravityZ, 1.e-2f);

	USplineComponent* Spline = Dog->ArcSpline;
	// One spline point per traced sample; the times 0 and Duration must then hit the first and the
	// last sample, so code that follows the spline by time covers the whole arc.
	ASSERT_EQ(Spline->GetNumberOfSplinePoints(), Arc.TracePoints.Num());
	EXPECT_TRUE(Spline->GetLocationAtTime(0.f, ESplineCoordinateSpace::World).Equals(Arc.TracePoints[0], 1.e-2f));
	EXPECT_TRUE(Spline->GetLocationAtTime(Spline->Duration, ESplineCoordinateSpace::World).Equals(Arc.TracePoints.Last(), 1.e-2f));
	EXPECT_TRUE(Dog->FinalPoint->GetComponentLocation().Equals(Arc.TracePoints.Last(), 1.e-2f));
	EXPECT_FALSE(Dog->FinalPoint->bHiddenInGame);
	EXPECT_FALSE(Dog->LandDamageArea->bHiddenInGame) << "shown with its children";

	// A back-jump replaces the arc and leaves the jump's flags and the marker alone.
	Dog->bDoJump = false;
	// The back-jump shares JumpDestination and the spline with the forward jump but keeps its own
	// progress value. bDoJump was cleared just before, so a back-jump that set it would show up
	// here.
	Dog->TriggerBackJump();
	EXPECT_FALSE(Dog->bDoJump);
	EXPECT_FLOAT_EQ(Dog->BackJumpProgress, 0.f);
	ASSERT_GE(Dog->JumpDestination.TracePoints.Num(), 2);
	// The dog stands at X -1000 and faces +X, so ending below -3000 means that it travels more
	// than 2000 units backwards.
	EXPECT_LT(Dog->JumpDestination.TracePoints.Last().X, -3000.f) << "BackJumpRange behind the dog";
	EXPECT_EQ(Spline->GetNumberOfSplinePoints(), Dog->JumpDestination.TracePoints.Num());
	EXPECT_FALSE(Dog->FinalPoint->bHiddenInGame);
}

TEST_F(ChihuahuaTest, AJumpWithoutTargetLandsInFrontOfThePlayerOrNowhere)
{
	AChihuahua* Dog = TakeDog();
	ASSERT_NE(Dog, nullptr);
	// The tracked point faces -X because of its yaw of 180 degrees, so 300 units in front of it is
	// 500 - 300 = 200.
	AActor* Tracked = Spawn<ATargetPoint>(FVector(500.f, 0.f, 0.f), FRotator(0.f, 180.f, 0.f));
	Dog->TrackingReference = Tracked;
	Dog->TriggerJump(nullptr);
	ASSERT_TRUE(Dog->JumpDestination.bFoundJumpDestination);
	EXPECT_NEAR(Dog->JumpDestination.TraceLocation.X, 200.f, 60.f) << "300 units in front of the tracked point";

	struct FCase
	{
		const char* Name;
		bool bOriginTarget;
	};
	for (const FCase& Case : { FCase{"no target and nothing tracked", false}, FCase{"a target at the origin", true} })
	{
		SCOPED_TRACE(Case.Name);
		// A successful jump comes first in each round, so that there is a filled spline and a
		// visible marker for the failing jump to clear.
		Dog->TriggerJump(Tracked);
		ASSERT_GT(Dog->ArcSpline->GetNumberOfSplinePoints(), 0);
		Dog->TrackingReference = nullptr;
		// Both cases end without a destination: one has nothing to aim at, the other has a real
		// actor whose location is the zero vector, which counts as no destination at all.
		Dog->TriggerJump(Case.bOriginTarget ? Spawn<ATargetPoint>(FVector::ZeroVector) : nullptr);
		EXPECT_EQ(Dog->ArcSpline->GetNumberOfSplinePoints(), 0);
		EXPECT_TRUE(Dog->FinalPoint->bHiddenInGame);
		// The jump flag is raised even when no arc was found, so bDoJump alone does not tell that
		// the spline has points; a reader of the arc has to check that separately.
		EXPECT_TRUE(Dog->bDoJump);
		Dog->TrackingReference = Tracked;
	}
}

TEST_F(ChihuahuaTest, ActivateCombatJumpsAtTheActorAndEntersCombat)
{
	AChihuahua* Dog = TakeDog();
	ASSERT_NE(Dog, nullptr);
	EXPECT_TRUE(Dog->FinalPoint->bHiddenInGame) << "hidden when the dog leaves its pool";
	AActor* Target = Spawn<ATargetPoint>(FVector(0.f, 300.f, 1.f));
	Dog->ActivateCombat(Target);
	EXPECT_EQ(Dog->JumpTarget, Target);
	EXPECT_GT(Dog->ArcSpline->GetNumberOfSplinePoints(), 0);
	// The state is written to the blackboard, so the behaviour tree can react to it; JumpTarget
	// and the arc are already in place by the time the call returns.
	EXPECT_EQ(StateOf(Dog), EChihuahuaStateEnum::ChihuahuaState_EnterCombat);

	// Without a controller nothing happens.
	AChihuahua* Idle = Spawn<AChihuahua>(FVector(0.f, 0.f, 100.f));
	// This dog was spawned directly and never went through TakeKind, so no controller was set up
	// for it. The call has to stop before it stores the target or predicts an arc.
	Idle->ActivateCombat(Target);
	EXPECT_EQ(Idle->JumpTarget, nullptr);
	EXPECT_EQ(Idle->ArcSpline->GetNumberOfSplinePoints(), 0);
	EXPECT_FALSE(Idle->bDoJump);
}

TEST_F(ChihuahuaTest, TheLandingHurtsThePlayerTrackedWithinTheScaledLandingSphere)
{
	AChihuahua* Dog = TakeDog();
	ASSERT_NE(Dog, nullptr);
	Dog->LandDamageArea->SetSphereRadius(100.f);
	// The uneven, partly negative scale shows which axis counts: the smallest absolute one, 1.5,
	// giving a radius of 100 x 1.5 = 150. Hence 150 still hits and 150.1 misses.
	Dog->LandDamageArea->SetWorldScale3D(FVector(2.f, -1.5f, 3.f));
	const FVector Tracked = Dog->TrackingReference->GetActorLocation();
	UDamageTestListener* Listener = Watch(Player);
	struct FCase
	{
		const char* Name;
		float Offset;
		int32 Hits;
	};
	// The centre case is last on purpose: it leaves the sphere right on the player for the check
	// after the loop, where only the missing target can explain that no damage arrives.
	const FCase Cases[] = { {"on the rim", 150.f, 1}, {"just outside", 150.1f, 0}, {"at the centre", 0.f, 1} };
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Listener->Records.Reset();
		// JumpHardHit hides the marker, so it is shown again for each case; otherwise the hidden
		// check at the end of the round would pass from the second case on without proving
		// anything.
		Dog->FinalPoint->SetHiddenInGame(false, true);
		Dog->LandDamageArea->SetWorldLocation(Tracked + FVector(0.f, Case.Offset, 0.f));
		Dog->JumpHardHit();
		const TArray<FDamageTestRecord> Hits = Listener->OfKind(TEXT("Any"));
		ASSERT_EQ(Hits.Num(), Case.Hits);
		if (Case.Hits > 0)
		{
			EXPECT_FLOAT_EQ(Hits[0].Damage, 30.f);
			EXPECT_EQ(Hits[0].DamageCauser, Dog);
		}
		EXPECT_TRUE(Dog->FinalPoint->bHiddenInGame);
	}
	Dog->TrackingReference = nullptr;
	Listener->Records.Reset();
	Dog->JumpHardHit();
	EXPECT_EQ(Listener->Records.Num(), 0) << "no landing damage without a target";
}

TEST_F(ChihuahuaTest, AChargeHurtsThePlayerOnceAndRunsOverOtherEnemies)
{
	AChihuahua* Dog = TakeDog();
	ASSERT_NE(Dog, nullptr);
	// Placed far from the dog and the player, so that the overlaps reported by hand below are the
	// ones that count.
	AEnemyTestEnemy* Other = Spawn<AEnemyTestEnemy>(FVector(3000.f, 3000.f, 100.f));
	UDamageTestListener* PlayerHits = Watch(Player);
	UDamageTestListener* OtherHits = Watch(Other);
	UPrimitiveComponent* Capsule = Dog->GetCapsuleComponent();
	const FHitResult Sweep;

	// Unarmed, nothing counts.
	Dog->OnArmOverlap(Dog->RightArmCollision, Player, nullptr, 0, false, Sweep);
	Dog->OnBodyOverlap(Capsule, Other, nullptr, 0, false, Sweep);
	Dog->OnArmOverlap(Dog->RightArmCollision, nullptr, nullptr, 0, false, Sweep);
	EXPECT_EQ(PlayerHits->Records.Num() + OtherHits->Records.Num(), 0);

	Dog->bChargeHitArmed = true;
	Dog->OnBodyOverlap(Capsule, Other, nullptr, 0, false, Sweep);
	ASSERT_EQ(OtherHits->OfKind(TEXT("Point")).Num(), 1);
	EXPECT_FLOAT_EQ(OtherHits->OfKind(TEXT("Point"))[0].Damage, 1000.f);
	EXPECT_TRUE(Dog->bChargeHitArmed) << "running over an enemy does not end the charge";

	// Arm and body can touch the player in the same charge. The arm hit deals its 20 and disarms
	// the charge, so the body call that follows finds nothing armed and adds no 25.
	Dog->OnArmOverlap(Dog->LeftArmCollision, Player, nullptr, 0, false, Sweep);
	Dog->OnBodyOverlap(Capsule, Player, nullptr, 0, false, Sweep);
	const TArray<FDamageTestRecord> Hits = PlayerHits->OfKind(TEXT("Point"));
	ASSERT_EQ(Hits.Num(), 1) << "arm then body: only the arm counts";
	EXPECT_FLOAT_EQ(Hits[0].Damage, 20.f);
	EXPECT_EQ(Hits[0].DamageType->GetClass(), UEnemyPunchDamageType::StaticClass());
	EXPECT_TRUE(Hits[0].ShotFromDirection.Equals(FVector(1.f, 0.f, 0.f), 1.e-4f));
	EXPECT_FALSE(Dog->bChargeHitArmed);
	// Hitting the player also moves the blackboard to the back-jump state, which is how the charge
	// passes control on.
	EXPECT_EQ(StateOf(Dog), EChihuahuaStateEnum::ChihuahuaState_JumpBack);

	// A body hit first uses the body's damage.
	Dog->bChargeHitArmed = true;
	// The flag was re-armed by hand, and the listener was not reset, so the new hit is the second
	// record and sits at index 1.
	Dog->OnBodyOverlap(Capsule, Player, nullptr, 0, false, Sweep);
	ASSERT_EQ(PlayerHits->OfKind(TEXT("Point")).Num(), 2);
	EXPECT_FLOAT_EQ(PlayerHits->OfKind(TEXT("Point"))[1].Damage, 25.f);
	Dog->OnBodyOverlap(Capsule, Other, nullptr, 0, false, Sweep);
	EXPECT_EQ(OtherHits->OfKind(TEXT("Point")).Num(), 1) << "the charge is used up";
}

TEST_F(ChihuahuaTest, TheFeetCrushOtherEnemiesButNotTheDogItself)
{
	AChihuahua* Dog = TakeDog();
	ASSERT_NE(Dog, nullptr);
	AEnemyTestEnemy* Other = Spawn<AEnemyTestEnemy>(FVector(3000.f, 3000.f, 100.f));
	UDamageTestListener* Hits = Watch(Other);
	UDamageTestListener* OwnHits = Watch(Dog);
	UDamageTestListener* PlayerHits = Watch(Player);
	// The casts give the braced list one element type, which the range loop needs. The null entry
	// checks that an overlap without an actor is ignored.
	for (AActor* Touched : { static_cast<AActor*>(Other), static_cast<AActor*>(Dog), static_cast<AActor*>(Player), static_cast<AActor*>(nullptr) })
	{
		// Unlike the arm and body hits, this one is called without arming a charge first, and the
		// other enemy is still crushed for 1000.
		Dog->OnFeetOverlap(Dog->FeetDamageArea, Touched, nullptr, 0, false, FHitResult());
	}
	ASSERT_EQ(Hits->OfKind(TEXT("Point")).Num(), 1);
	EXPECT_FLOAT_EQ(Hits->OfKind(TEXT("Point"))[0].Damage, 1000.f);
	EXPECT_EQ(OwnHits->Records.Num(), 0);
	EXPECT_EQ(PlayerHits->Records.Num(), 0);
}

TEST_F(ChihuahuaTest, TheArmFeetAndBodyOverlapsAreBound)
{
	AChihuahua* Dog = TakeDog();
	ASSERT_NE(Dog, nullptr);
	EXPECT_TRUE(Dog->RightArmCollision->OnComponentBeginOverlap.IsBound());
	EXPECT_TRUE(Dog->LeftArmCollision->OnComponentBeginOverlap.IsBound());
	EXPECT_TRUE(Dog->FeetDamageArea->OnComponentBeginOverlap.IsBound());
	// The capsule has to carry both handlers: OnBodyOverlap is bound next to OnOverlap and must
	// not take its place.
	EXPECT_TRUE(Dog->GetCapsuleComponent()->OnComponentBeginOverlap.Contains(Dog, TEXT("OnBodyOverlap")));
	EXPECT_TRUE(Dog->GetCapsuleComponent()->OnComponentBeginOverlap.Contains(Dog, TEXT("OnOverlap")));
}

TEST_F(ChihuahuaTest, TheLandingIndicatorShowsTheJumpProgressAndRestsAfterTheLanding)
{
	const FTransform Place(FVector(0.f, 0.f, 100.f));
	// Spawning is deferred because the dynamic material is created from whatever LandIndicator
	// wears while spawning finishes. A material set after FinishSpawning would remain a plain one,
	// and the cast below would give null.
	AChihuahua* Dog = World->SpawnActorDeferred<AChihuahua>(AChihuahua::StaticClass(), Place);
	Dog->LandIndicator->SetMaterial(0, NewObject<UMaterial>(GetTransientPackage()));
	Dog->FinishSpawning(Place);
	const UMaterialInstanceDynamic* Indicator = Cast<UMaterialInstanceDynamic>(Dog->LandIndicator->GetMaterial(0));
	ASSERT_NE(Indicator, nullptr) << "the indicator wears its own dynamic material";
	EXPECT_FLOAT_EQ(Indicator->K2_GetScalarParameterValue(TEXT("CompletionRate")), 0.f);
	Dog->SetCompletionRate(0.6f);
	EXPECT_FLOAT_EQ(Indicator->K2_GetScalarParameterValue(TEXT("CompletionRate")), 0.6f);
	// The landing puts the rate back from 0.6 to 0, so the next jump's indicator starts empty.
	// This dog has no target, and the reset happens all the same.
	Dog->JumpHardHit();
	EXPECT_FLOAT_EQ(Indicator->K2_GetScalarParameterValue(TEXT("CompletionRate")), 0.f);

	// Without a material there is nothing to show, and nothing fails.
	AChihuahua* Plain = Spawn<AChihuahua>(FVector(500.f, 0.f, 100.f));
	Plain->SetCompletionRate(0.6f);
	Plain->JumpHardHit();
	EXPECT_EQ(Plain->LandIndicator->GetMaterial(0), nullptr);
}

TEST(ChihuahuaContentTest, TheEnemyTestLevelStartsTheDogsFightWithAJumpAtThePlayerAsItComesIn)
{
	FString Error;
	// The content module has to be up before the world is made, since the map and the classes it
	// places are read from game content.
	ASSERT_TRUE(FContentModule::Startup(FString(CM_PROJECT_DIR), Error)) << *Error;
	FTestWorldOptions Options;
	Options.Map = FString("/Game/Maps/EnemyTest");
	FTestWorld Level(Options);
	ASSERT_TRUE(Level.IsReady()) << *Level.GetError();
	const APawn* Player = Level.GetPawn();
	ASSERT_NE(Player, nullptr);

	// The dog's spawn point brings it in after two seconds.
	AChihuahua* Dog = nullptr;
	// Stops on the frame in which an enabled dog is found, because the checks below read the
	// moment of entry: bDoJump must still be waiting. The limit of 300 frames turns a dog that
	// never comes into a failure and not an endless loop.
	for (int32 Frame = 0; Frame < 300 && !Dog; ++Frame)
	{
		Level.Tick();
		for (TActorIterator<AChihuahua> It(Level.GetWorld()); It; ++It)
		{
			Dog = It->IsEnabled() ? *It : nullptr;
		}
	}
	ASSERT_NE(Dog, nullptr) << "the dog comes into play";
	const UBlackboardComponent* Blackboard = Dog->EnemyAIController ? Dog->EnemyAIController->GetBlackboardComponent() : nullptr;
	ASSERT_NE(Blackboard, nullptr);
	EXPECT_EQ(Blackboard->GetValueAsEnum(TEXT("ChihuahuaState")), static_cast<uint8>(EChihuahuaStateEnum::ChihuahuaState_EnterCombat));
	EXPECT_TRUE(Dog->bDoJump) << "the entry jump waits for its take-off";
	EXPECT_FALSE(Dog->FinalPoint->bHiddenInGame) << "the landing is marked";
	// Compared in the horizontal plane only, since the marker lies on the ground while the pawn's
	// own location can be higher up.
	EXPECT_LT(FVector::Dist2D(Dog->FinalPoint->GetComponentLocation(), Player->GetActorLocation()), 50.f)
		<< "it lands on the player: " << *Dog->FinalPoint->GetComponentLocation().ToString();
}

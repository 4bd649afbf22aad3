// Objective markers: the manager throws one from the origin toward the destination every TimeBetweenMarkers (plus a
// tick) while switched on, drops a pending throw when switched off or when the destination or origin is gone; a
// marker drifts, flies on a swaying path with a step that grows with its time in flight, and vanishes on arrival.

#include "Placeables/Scenery/ObjectiveMarker.h"
#include "Placeables/Scenery/ObjectiveMarkerManager.h"

#include "CollisionTestTypes.h"
#include "Components/SkeletalMeshComponent.h"
#include "EngineUtils.h"
#include "Math/RandomSource.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "Support/BareWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// Shared setup for the manager and marker tests. Frames last 1/90 second, so the interval of
	// 0.5 seconds set here spans 45 frames. Most limits in the tests below follow from that
	// number.
	class ObjectiveMarkerTest : public FBareWorldTest
	{
	protected:
		void SetUp() override
		{
			FBareWorldTest::SetUp();
			Manager = Spawn<AObjectiveMarkerManager>();
			// The static functions ActivateMarkers and DeactivateMarkers take no manager, so the
			// tests depend on the spawned one having made itself the instance.
			ASSERT_EQ(AObjectiveMarkerManager::Instance, Manager);
			Manager->ObjectiveMarkerType = AObjectiveMarker::StaticClass();
			Manager->TimeBetweenMarkers = 0.5f;
			Manager->OriginLocationOffset = FVector(10.f, 0.f, 0.f);
			Destination = Spawn<ACollisionSphereActor>(FVector(1000.f, 1000.f, 100.f));
			OriginActor = Spawn<ACollisionSphereActor>(FVector(0.f, 0.f, 100.f));
		}

		// Reads OriginActor anew on each call, so a test that replaces the actor gets the new
		// one's root without further changes.
		USceneComponent* Origin() const { return OriginActor->GetRootComponent(); }

		/** Live markers of the world, in spawn order. */
		TArray<AObjectiveMarker*> Markers() const
		{
			TArray<AObjectiveMarker*> Result;
			for (TActorIterator<AObjectiveMarker> It(World); It; ++It)
			{
				Result.Add(*It);
			}
			return Result;
		}

		/** Runs the frames and returns the frame numbers (from 1) in which new markers appeared, one entry each. */
		TArray<int32> ThrowFrames(int32 Frames)
		{
			TArray<int32> Result;
			int32 Known = Markers().Num();
			for (int32 Frame = 1; Frame <= Frames; ++Frame)
			{
				Tick();
				const int32 Now = Markers().Num();
				// A frame is added once for each marker gained: going from 2 to 4 in frame 7 adds
				// 7 twice. When markers have vanished, the loop does not run and the line after it
				// lowers the baseline.
				for (; Known < Now; ++Known)
				{
					Result.Add(Frame);
				}
				Known = Now;
			}
			return Result;
		}

		/** A marker spawned on its own at the location, flying at once toward a far objective along X. */
		AObjectiveMarker* SpawnFlyingMarker(const FVector& Location, float Speed, float RandomMaxMin)
		{
			AObjectiveMarker* Marker = Spawn<AObjectiveMarker>(Location);
			// With no drift time the marker flies from its first tick. It has no objective yet:
			// the caller must still call SetObjective, or the marker stays where it is.
			Marker->TimeGoTarget = 0.f;
			Marker->Speed = Speed;
			Marker->RandomMaxMin = RandomMaxMin;
			return Marker;
		}

		AObjectiveMarkerManager* Manager = nullptr;
		ACollisionSphereActor* Destination = nullptr;
		ACollisionSphereActor* OriginActor = nullptr;
	};
}

TEST_F(ObjectiveMarkerTest, MarkersAreThrownFromTheOriginEveryIntervalPlusATick)
{
	AObjectiveMarkerManager::ActivateMarkers(Destination, Origin());
	// 47 frames hold the 45 of the interval plus a little slack for the arming tick and rounding.
	// That is enough for one throw and too few for two.
	const TArray<int32> First = ThrowFrames(47);
	ASSERT_EQ(First.Num(), 1);
	EXPECT_GE(First[0], 45) << "half a second after the first tick";

	AObjectiveMarker* Marker = Markers()[0];
	EXPECT_TRUE(Marker->GetActorLocation().Equals(FVector(10.f, 0.f, 100.f))) << "the origin plus the offset";
	EXPECT_EQ(Marker->Objective, Destination);
	// The marker starts at (10, 0, 100) and the destination is at (1000, 1000, 100), so the
	// direction is (990, 1000, 0), level because both heights are 100.
	EXPECT_TRUE(Marker->GetActorRotation().Equals(FVector(990.f, 1000.f, 0.f).Rotation(), 0.01f)) << "facing the destination";

	// The origin is read again for every throw.
	OriginActor->SetActorLocation(FVector(0.f, 500.f, 100.f));
	const TArray<int32> Second = ThrowFrames(47);
	ASSERT_EQ(Second.Num(), 1);
	EXPECT_TRUE(Markers().Last()->GetActorLocation().Equals(FVector(10.f, 500.f, 100.f)));

	// Twice the single window, so two throws must fall into it.
	const TArray<int32> Next = ThrowFrames(94);
	ASSERT_EQ(Next.Num(), 2);
	// Frame numbers restart at 1 in each window, so a gap across two windows needs the 47 frames
	// of the earlier one added. Throws at frame 46 and then at frame 45 of the next window are 45
	// + 47 - 46 = 46 frames apart.
	const int32 Gaps[] = {Second[0] + 47 - First[0], Next[0] + 47 - Second[0], Next[1] - Next[0]};
	for (int32 Gap : Gaps)
	{
		EXPECT_GE(Gap, 45) << "each throw waits the interval, armed on the tick after the last";
		EXPECT_LE(Gap, 47);
	}
}

TEST_F(ObjectiveMarkerTest, SwitchingOffDropsThePendingThrowAndSwitchingOnStartsAgain)
{
	AObjectiveMarkerManager::ActivateMarkers(Destination, Origin());
	// Ten frames are well short of the 45 of the interval, so the throw is still pending when the
	// markers are switched off.
	Tick(10);
	AObjectiveMarkerManager::DeactivateMarkers();
	// 180 frames are two seconds, or four intervals, so a cycle that was still running would show
	// itself.
	EXPECT_TRUE(ThrowFrames(180).IsEmpty()) << "the pending throw spawns nothing, and none follows";

	AObjectiveMarkerManager::ActivateMarkers(Destination, Origin());
	const TArray<int32> Resumed = ThrowFrames(47);
	ASSERT_EQ(Resumed.Num(), 1);
	// The wait starts afresh on activation; nothing of the ten frames that passed earlier is
	// credited.
	EXPECT_GE(Resumed[0], 45);
}

TEST_F(ObjectiveMarkerTest, SwitchingOnWhileAThrowIsPendingArmsASecondOne)
{
	AObjectiveMarkerManager::ActivateMarkers(Destination, Origin());
	Tick(10);
	AObjectiveMarkerManager::ActivateMarkers(Destination, Origin());
	// The first throw was armed 10 frames earlier, so it comes near frame 36 of this window and
	// the second near frame 46. The next round would begin after frame 80, so 50 frames hold
	// exactly two.
	const TArray<int32> Throws = ThrowFrames(50);
	ASSERT_EQ(Throws.Num(), 2);
	EXPECT_LE(Throws[1] - Throws[0], 11) << "the two markers follow closely";
}

TEST_F(ObjectiveMarkerTest, AGoneDestinationOrOriginStopsTheThrowsUntilTheNextActivation)
{
	// Level scripts may destroy either while the markers run; the manager must not throw toward or from it.
	struct FCase
	{
		const char* What;
		bool bDestroyDestination;
	};
	// The two cases take turns destroying one end of the path while the other stays valid, so each
	// loss has to stop the throws by itself.
	const FCase Cases[] = {{"destination destroyed", true}, {"origin's actor destroyed", false}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		AObjectiveMarkerManager::ActivateMarkers(Destination, Origin());
		Tick(10);
		(Case.bDestroyDestination ? static_cast<AActor*>(Destination) : OriginActor)->Destroy();
		EXPECT_TRUE(ThrowFrames(180).IsEmpty());

		// Activating with the destroyed one does nothing either.
		AObjectiveMarkerManager::ActivateMarkers(Destination, Origin());
		EXPECT_TRUE(ThrowFrames(60).IsEmpty());

		// New ones start the cycle again.
		if (Case.bDestroyDestination)
		{
			Destination = Spawn<ACollisionSphereActor>(FVector(1000.f, 1000.f, 100.f));
		}
		else
		{
			OriginActor = Spawn<ACollisionSphereActor>(FVector(0.f, 0.f, 100.f));
		}
		AObjectiveMarkerManager::ActivateMarkers(Destination, Origin());
		const TArray<int32> Resumed = ThrowFrames(47);
		ASSERT_EQ(Resumed.Num(), 1);
		EXPECT_EQ(Markers().Last()->Objective, Destination);
		// Switching off does not have to remove a throw that is already armed. The 60 frames after
		// it outlast the interval, so the next case starts with nothing pending.
		AObjectiveMarkerManager::DeactivateMarkers();
		Tick(60);
	}
}

TEST_F(ObjectiveMarkerTest, NoTimeBetweenMarkersThrowsOnEveryTick)
{
	for (const float Interval : {0.f, -1.f})
	{
		SCOPED_TRACE(Interval);
		Manager->TimeBetweenMarkers = Interval;
		AObjectiveMarkerManager::ActivateMarkers(Destination, Origin());
		// An interval of 0 or below needs its own handling, as the engine's SetTimer sets no timer
		// for such a rate. The expected result is one marker in each frame, starting with the
		// first.
		EXPECT_EQ(ThrowFrames(5), TArray<int32>({1, 2, 3, 4, 5}));
		AObjectiveMarkerManager::DeactivateMarkers();
		EXPECT_TRUE(ThrowFrames(3).IsEmpty());
	}
}

TEST_F(ObjectiveMarkerTest, NothingIsThrownWithoutAMarkerClassArgumentsOrManager)
{
	Manager->ObjectiveMarkerType = nullptr;
	AObjectiveMarkerManager::ActivateMarkers(Destination, Origin());
	EXPECT_TRUE(ThrowFrames(60).IsEmpty());
	// Switches the manager off before a class is assigned again, so that the next part tests only
	// the missing arguments.
	AObjectiveMarkerManager::DeactivateMarkers();

	Manager->ObjectiveMarkerType = AObjectiveMarker::StaticClass();
	// Each call lacks one of the two arguments, and neither may start a cycle or be completed by
	// the other.
	AObjectiveMarkerManager::ActivateMarkers(nullptr, Origin());
	AObjectiveMarkerManager::ActivateMarkers(Destination, nullptr);
	EXPECT_TRUE(ThrowFrames(60).IsEmpty());

	Manager->Destroy();
	// The instance must be cleared as soon as the manager is destroyed. The static calls below
	// then have to do nothing and must not reach a dead actor.
	ASSERT_EQ(AObjectiveMarkerManager::Instance, nullptr);
	AObjectiveMarkerManager::ActivateMarkers(Destination, Origin());
	AObjectiveMarkerManager::DeactivateMarkers();
	EXPECT_TRUE(ThrowFrames(60).IsEmpty());
}

TEST_F(ObjectiveMarkerTest, TheSwayRadiusIsOneDrawOfTheWorldsGenerator)
{
	// With no approach speed the marker only sways: its first step is (R sin T, R cos T, 0), so Y shows R.
	struct FCase
	{
		int32 Draw;
		float ExpectedRadius;
	};
	// A draw from 0 to 32767 maps linearly onto -10 to 10. The middle one gives -10 + 20 * 16384 /
	// 32767, about 0.0003 and not exactly 0, because the range has an even number of values.
	const FCase Cases[] = {{0, -10.f}, {32767, 10.f}, {16384, 0.0003f}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Draw);
		FScriptedRandom Scripted;
		Scripted.Push(Case.Draw);
		// The source is installed before the marker is spawned, so the count of one draw covers
		// both the spawning and SetObjective.
		World->SetRandomSource(&Scripted);
		AObjectiveMarker* Marker = SpawnFlyingMarker(FVector::ZeroVector, 0.f, 10.f);
		Marker->SetObjective(Destination);
		EXPECT_EQ(Scripted.GetDrawCount(), 1);
		Tick();
		// The scripted source lives only until the end of this pass, so it has to be taken out of
		// the world before it goes out of scope.
		World->SetRandomSource(nullptr);
		const float T = FBareWorld::FrameSeconds;
		// T is 1/90, so for a radius of 10 the expected step is about 9.9994 along Y and 0.111
		// along X.
		EXPECT_NEAR(Marker->GetActorLocation().Y, Case.ExpectedRadius * FMath::Cos(T), 1e-3f);
		EXPECT_NEAR(Marker->GetActorLocation().X, Case.ExpectedRadius * FMath::Sin(T), 1e-3f);
		Marker->Destroy();
	}
}

TEST_F(ObjectiveMarkerTest, TheFlightStepIsTheSpeedTimesTheTimeInFlight)
{
	// Far enough that the marker cannot arrive: steps of 100 * Frame / 90 add up to 4550 over the
	// 90 frames.
	Destination->SetActorLocation(FVector(100000.f, 0.f, 0.f));
	AObjectiveMarker* Marker = SpawnFlyingMarker(FVector::ZeroVector, 100.f, 0.f);
	Marker->SetObjective(Destination);
	float LastX = 0.f;
	for (int32 Frame = 1; Frame <= 90; ++Frame)
	{
		Tick();
		const float X = Marker->GetActorLocation().X;
		if (Frame == 45)
		{
			// The step is speed times seconds in flight, 100 * 0.5 = 50, with no further factor
			// for the frame time. The distance covered per second therefore depends on the frame
			// rate.
			EXPECT_NEAR(X - LastX, 50.f, 0.01f) << "after half a second in flight";
		}
		if (Frame == 90)
		{
			EXPECT_NEAR(X - LastX, 100.f, 0.01f) << "after a second in flight";
		}
		LastX = X;
	}
	EXPECT_TRUE(Marker->GetActorLocation().Equals(FVector(LastX, 0.f, 0.f))) << "no sway without a radius";
}

TEST_F(ObjectiveMarkerTest, AMarkerDriftsByAFixedStepPerTickBeforeItFlies)
{
	AObjectiveMarker* Marker = Spawn<AObjectiveMarker>(FVector::ZeroVector);
	Marker->TimeGoTarget = 0.5f;
	Marker->AxisDefMov = FVector(0.f, 0.f, 3.f);
	Marker->RandomMaxMin = 0.f;
	Marker->Speed = 100.f;
	Marker->SetObjective(Destination);
	Tick(10);
	EXPECT_TRUE(Marker->GetActorLocation().Equals(FVector(0.f, 0.f, 30.f))) << "3 units a tick, whatever the frame time";
	// This makes 44 ticks in all, just under the half second of TimeGoTarget. The ten after it
	// bring the total to 0.6 seconds, by which time the flight has begun.
	Tick(34);
	const FVector Drifted = Marker->GetActorLocation();
	EXPECT_NEAR(Drifted.X, 0.f, 1e-3f) << "still drifting";
	Tick(10);
	EXPECT_GT(Marker->GetActorLocation().X, Drifted.X) << "flying toward the destination after half a second";
}

TEST_F(ObjectiveMarkerTest, OnArrivalTheMarkerHidesStopsItsTrailAndIsDestroyed)
{
	struct FCase
	{
		float TimeDeleteObjectiveReach;
		/** Frames after the arrival frame until the marker is gone. */
		int32 FramesToGone;
	};
	// A delay of 0.01 seconds is shorter than a frame of about 0.011, so it costs one extra frame.
	// Delays of 0 and below cost none.
	const FCase Cases[] = {{0.01f, 1}, {0.f, 0}, {-1.f, 0}};
	UParticleSystem* Trail = NewObject<UParticleSystem>();
	// Looping keeps the trail from ending by itself, so finding it inactive after arrival shows
	// that the marker stopped it.
	Trail->bLooping = true;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.TimeDeleteObjectiveReach);
		Destination->SetActorLocation(FVector(30.f, 0.f, 0.f));
		AObjectiveMarker* Marker = SpawnFlyingMarker(FVector::ZeroVector, 10000.f, 0.f);
		Marker->TimeDeleteObjectiveReach = Case.TimeDeleteObjectiveReach;
		Marker->PSCTrail->SetTemplate(Trail);
		ASSERT_TRUE(Marker->PSCTrail->IsActive());
		Marker->SetObjective(Destination);

		// The marker is ticked by hand so that its state on arrival can be seen before a world
		// tick removes it. The step would be 10000 / 90, about 111, but the objective is only 30
		// away, so the marker must land on it and not beyond.
		Marker->Tick(FBareWorld::FrameSeconds);
		EXPECT_TRUE(Marker->GetActorLocation().Equals(FVector(30.f, 0.f, 0.f))) << "onto the objective when it is nearer than the step";
		EXPECT_FALSE(Marker->ButterflyMesh->IsVisible());
		EXPECT_TRUE(Marker->PSCTrail->IsVisible()) << "the mesh's visibility is not passed down";
		EXPECT_FALSE(Marker->PSCTrail->IsActive());
		EXPECT_FALSE(Marker->IsPendingKillPending());

		// One world tick completes the arrival frame, and the case's extra frames follow it.
		Tick(1 + Case.FramesToGone);
		EXPECT_TRUE(Marker->IsPendingKillPending());
	}
}

TEST_F(ObjectiveMarkerTest, AMissingObjectiveLeavesTheMarkerWhereItIs)
{
	AObjectiveMarker* Marker = SpawnFlyingMarker(FVector::ZeroVector, 100.f, 0.f);
	Marker->TimeGoTarget = 0.5f;
	Marker->SetObjective(nullptr);
	ACollisionSphereActor* Gone = Spawn<ACollisionSphereActor>(FVector(500.f, 0.f, 0.f));
	Gone->Destroy();
	Marker->SetObjective(Gone);
	// An actor that is already being destroyed is refused in the same way as null.
	EXPECT_EQ(Marker->Objective, nullptr);
	// A full second is twice TimeGoTarget, so a flight would have begun by now.
	Tick(90);
	EXPECT_TRUE(Marker->GetActorLocation().IsNearlyZero()) << "no objective, no flight";

	// An objective destroyed in flight stops the marker where it is.
	Marker->SetObjective(Destination);
	Tick(60);
	const FVector InFlight = Marker->GetActorLocation();
	ASSERT_GT(InFlight.X, 0.f);
	Destination->Destroy();
	Tick(30);
	// Compared exactly and without tolerance: once the objective is gone the marker may not move
	// at all. It is not destroyed either, since removal belongs to arrival.
	EXPECT_EQ(Marker->GetActorLocation(), InFlight);
	EXPECT_FALSE(Marker->IsPendingKillPending());
}

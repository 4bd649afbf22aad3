// Spawn points: programs of instructions run one actor at a time with their delays, pauses, caps and pool retries;
// done at the end or a restart in horde mode; spawn areas scatter over their box.

#include "Components/BoxComponent.h"
#include "Core/GameFramework/Spawning/SpawnArea.h"
#include "Core/GameFramework/Spawning/SpawnPoint.h"
#include "Core/GameFramework/Spawning/SpawnerComponent.h"
#include "Math/RandomSource.h"
#include "TimerManager.h"

#include "PoolTestTypes.h"
#include "SpawningTest.h"

namespace
{
	// Runs spawn points through small programs and checks which actors arrive, when, and what is
	// reported. SpawnSpawner sets a program up before play begins, StartSpawning arms its timers,
	// TickFor moves the clock, and the Listener records each actor with its time. IsGap then
	// compares recorded times, allowing one extra frame per timer on the way. The pools limit what
	// a program can bring in, so returning an actor is how a test makes room for the next. A spawn
	// area goes through the same steps with a scripted random source that fixes where the actor
	// lands.
	class SpawnPointTest : public FSpawningTest
	{
	protected:
		void SetUp() override
		{
			FSpawningTest::SetUp();
			// PoolSize is read at this point, so a new value takes effect only when the set-up
			// runs again, as it does through ResetWorld.
			SpawnPools({{APoolTestPlainRootActor::StaticClass(), PoolSize}, {APoolTestActor::StaticClass(), PoolSize}});
		}

		/** A started spawn point running the program. */
		ASpawnPoint* Run(TArray<FSpawnInstruction> Program, bool bHorde = false, const FVector& Location = FVector::ZeroVector)
		{
			// Capturing by reference and moving Program out is fine because the lambda runs inside
			// SpawnSpawner, before Run returns.
			ASpawnPoint* Point = SpawnSpawner<ASpawnPoint>(Location, [&](ASpawnPoint& P) {
				P.Instructions = std::move(Program);
				P.bEnableHordeMode = bHorde;
			});
			// Starting comes after SpawnSpawner has bound the Listener, so an event raised within
			// the start itself is heard too.
			Point->StartSpawning();
			return Point;
		}

		/** Actors per pool of the next world. */
		int32 PoolSize = 8;
		UClass* const Plain = APoolTestPlainRootActor::StaticClass();
		UClass* const Sphere = APoolTestActor::StaticClass();
	};
}

TEST_F(SpawnPointTest, AProgramRunsItsInstructionsInOrderThenReportsDone)
{
	const FRotator Facing(0.f, 90.f, 0.f);
	ASpawnPoint* Point = SpawnSpawner<ASpawnPoint>(FVector(100.f, 200.f, 0.f), [&](ASpawnPoint& P) {
		P.Instructions = {Instruction(Plain, 2, 0.5f, 1.f), Instruction(Sphere, 2, 0.f, 0.25f)};
	}, Facing);
	const double Start = Now();
	Point->StartSpawning();
	// The actors are due about 0.5, 1.5, 1.5 and 1.75 s after the start, plus up to a frame per
	// timer, so 3 s covers the whole program.
	TickFor(3.0);

	ASSERT_EQ(Listener->Spawned.Num(), 4);
	const TArray<double>& At = Listener->SpawnTimes;
	EXPECT_TRUE(IsGap(Start, At[0], 0.5));
	EXPECT_TRUE(IsGap(At[0], At[1], 1.0));
	// Waiting out the first instruction's 1 s pause after its last actor would put this gap near 1
	// s instead of one short timer.
	EXPECT_TRUE(IsGap(At[1], At[2], 0.001)) << "the next delay counts from the last actor; its pause is not waited";
	EXPECT_TRUE(IsGap(At[2], At[3], 0.25));
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(Listener->Spawned[Index]->GetClass(), Index < 2 ? Plain : Sphere);
	}
	// An actor without colliding parts stands only the clearance above the spot, turned as the spawn point.
	EXPECT_TRUE(Listener->Spawned[0]->GetActorLocation().Equals(FVector(100.f, 200.f, 10.f), 1.e-3f));
	EXPECT_NEAR(Listener->Spawned[0]->GetActorRotation().Yaw, 90.f, 1.e-3f);

	EXPECT_EQ(Listener->DoneHeard, 1);
	EXPECT_FALSE(Point->bIsSpawning);
	// The index stays on the last instruction, 1 of 0 and 1, and does not move past the end.
	EXPECT_EQ(Point->CurrentInstructionIndex, 1);
	USpawnerComponent* Component = Point->SpawnerComponent;
	EXPECT_EQ(Component->GetActorsInSceneByInstruction(0), 2);
	EXPECT_EQ(Component->GetActorsInSceneByInstruction(1), 2);
	EXPECT_EQ(Listener->AllDestroyedHeard, 0);
	// The loop runs over a copy, so it does not depend on the Listener's array staying unchanged
	// while events are raised.
	for (AActor* Actor : TArray<AActor*>(Listener->Spawned))
	{
		APoolManager::ReturnToPool(Actor);
	}
	EXPECT_EQ(Listener->AllDestroyedHeard, 1) << "heard once the last of them is back";
}

TEST_F(SpawnPointTest, AnInstructionBringsInAtLeastOneActor)
{
	const struct
	{
		int32 Number;
		int32 Expected;
	} Cases[] = {{-2, 1}, {0, 1}, {1, 1}, {3, 3}};
	for (const auto& Case : Cases)
	{
		// The cases share one world and one Listener, so the record is emptied for the count to be
		// this case's own.
		Listener->Spawned.Reset();
		Run({Instruction(Plain, Case.Number, 0.f, 0.f)});
		TickFor(0.2);
		EXPECT_EQ(Listener->Spawned.Num(), Case.Expected) << "NumberOfActors " << Case.Number;
		for (AActor* Actor : TArray<AActor*>(Listener->Spawned))
		{
			APoolManager::ReturnToPool(Actor);
		}
	}
}

TEST_F(SpawnPointTest, StartingAndStopping)
{
	ASpawnPoint* Point = SpawnSpawner<ASpawnPoint>(FVector::ZeroVector, [&](ASpawnPoint& P) {
		P.Instructions = {Instruction(Plain, 3, 0.1f, 1.f), Instruction(Sphere, 1, 0.1f)};
	});
	const double Start = Now();
	Point->StartSpawning();
	TickFor(0.05);
	// This start falls halfway through the 0.1 s delay; if it began the delay anew, the first
	// actor would be due at 0.15 s.
	Point->StartSpawning();
	TickFor(0.1);
	ASSERT_EQ(Listener->Spawned.Num(), 1);
	EXPECT_TRUE(IsGap(Start, Listener->SpawnTimes[0], 0.1)) << "a start while running changes nothing";

	Point->StopSpawning();
	EXPECT_FALSE(Point->bIsSpawning);
	// Two of the three plain actors are still owed, and 2 s is longer than the 1 s pause, so a
	// timer left running would show up as another actor.
	TickFor(2.0);
	EXPECT_EQ(Listener->Spawned.Num(), 1) << "stopped";

	Point->StartSpawning();
	TickFor(0.5);
	ASSERT_EQ(Listener->Spawned.Num(), 2);
	EXPECT_EQ(Listener->Spawned[1]->GetClass(), Sphere) << "the rest of the interrupted instruction is skipped";
	EXPECT_EQ(Listener->DoneHeard, 1);

	Point->StartSpawning();
	EXPECT_EQ(Listener->DoneHeard, 2) << "a finished program reports done again at once";
	// Reporting done again must not replay anything, so time passes once more and the count has to
	// stay at 2.
	TickFor(0.5);
	EXPECT_EQ(Listener->Spawned.Num(), 2);
	EXPECT_FALSE(Point->bIsSpawning);
}

TEST_F(SpawnPointTest, ACappedInstructionWaitsForItsOwnActorsOnly)
{
	// A cap of 0, the helper's default, sets no limit; the second instruction owes two actors but
	// may have one of its own out at a time.
	ASpawnPoint* Point = Run({Instruction(Plain, 1), Instruction(Plain, 2, 0.f, 0.1f, 1)});
	TickFor(0.1);
	ASSERT_EQ(Listener->Spawned.Num(), 2) << "the first instruction's actor does not count against the second's cap";
	EXPECT_EQ(Point->SpawnerComponent->GetActorsInSceneByInstruction(0), 1);

	TickFor(1.0);
	EXPECT_EQ(Listener->Spawned.Num(), 2) << "capped";
	APoolManager::ReturnToPool(Listener->Spawned[1]);
	// The second actor is due 0.1 s after the first but finds the count at its cap of 1. The next
	// look comes 3 s later, at about 3.1 s; the return at about 1.1 s is not noticed before then,
	// and these 3 s run to about 4.1 s.
	TickFor(3.0);
	ASSERT_EQ(Listener->Spawned.Num(), 3);
	EXPECT_TRUE(IsGap(Listener->SpawnTimes[1], Listener->SpawnTimes[2], 0.1 + 3.0, 2)) << "the cap is looked at every 3 seconds";
	EXPECT_EQ(Listener->DoneHeard, 1);
}

TEST_F(SpawnPointTest, AnEmptyPoolIsAskedAgainEveryTwoSeconds)
{
	PoolSize = 1;
	// The new world is built after PoolSize changes, which leaves a single plain actor to hand
	// out.
	ResetWorld();
	ASpawnPoint* Point = Run({Instruction(Plain, 2, 0.f, 0.1f)});
	TickFor(1.0);
	ASSERT_EQ(Listener->Spawned.Num(), 1);
	EXPECT_EQ(Point->Instructions[0].RemainingActors, 1) << "a failed request counts nothing";

	APoolManager::ReturnToPool(Listener->Spawned[0]);
	// The request at about 0.1 s fails and is repeated at about 2.1 s; the actor went back at
	// about 1 s, so the repeat succeeds within this wait.
	TickFor(2.0);
	ASSERT_EQ(Listener->Spawned.Num(), 2);
	EXPECT_TRUE(IsGap(Listener->SpawnTimes[0], Listener->SpawnTimes[1], 0.1 + 2.0, 2));
	EXPECT_EQ(Listener->DoneHeard, 1);
}

TEST_F(SpawnPointTest, ProgramsThatCannotRunStopOrHaltWithoutReportingDone)
{
	ASpawnPoint* Empty = Run({});
	EXPECT_FALSE(Empty->bIsSpawning) << "an empty program stops at once";

	ASpawnPoint* Halted = Run({Instruction(Plain, 1), Instruction(nullptr, 1), Instruction(Plain, 1)});
	TickFor(1.0);
	EXPECT_EQ(Listener->Spawned.Num(), 1);
	EXPECT_TRUE(Halted->bIsSpawning) << "halted on the instruction without a class, still marked as spawning";
	EXPECT_EQ(Halted->CurrentInstructionIndex, 1);
	// With no timer armed, the passing of time alone cannot carry the program to its third
	// instruction.
	EXPECT_FALSE(World->GetTimerManager().IsTimerActive(Halted->SpawnTimerHandle));
	EXPECT_EQ(Listener->DoneHeard, 0);
}

TEST_F(SpawnPointTest, AHordeProgramStartsOverAfterTheLastPause)
{
	// A negative last pause still restarts, after the margin alone, instead of arming nothing.
	for (const float LastPause : {0.5f, -1.f})
	{
		// A new world for each pause gives a new Listener, so recorded actors and report counts
		// start from nothing.
		ResetWorld();
		ASpawnPoint* Point = Run({Instruction(Plain, 1), Instruction(Sphere, 1, 0.f, LastPause)}, true);
		TickFor(2.0);
		ASSERT_GE(Listener->Spawned.Num(), 4) << "last pause " << LastPause;
		EXPECT_EQ(Listener->Spawned[2]->GetClass(), Plain);
		const double Pause = FMath::Max(LastPause, 0.f);
		// Entry 2 is the first actor of the second pass. With a pause of 0.5 the gap is 0.511 s,
		// and with -1 it is 0.011 s; two timers lie in between, one for the restart and one for
		// the first instruction.
		EXPECT_TRUE(IsGap(Listener->SpawnTimes[1], Listener->SpawnTimes[2], Pause + 0.01 + 0.001, 2));
		EXPECT_EQ(Listener->DoneHeard, 0) << "a horde never reports done";
		EXPECT_TRUE(Point->bIsSpawning);
		// Plain and sphere actors alternate, beginning with a plain one, and none go back, so the
		// plain share is half rounded up: 5 spawned gives 3, and 6 also gives 3.
		EXPECT_EQ(Point->SpawnerComponent->GetActorsInSceneByInstruction(0), (Listener->Spawned.Num() + 1) / 2)
			<< "the counts carry over from one pass to the next";
	}
}

TEST_F(SpawnPointTest, ContentThatResizesTheProgramWhileItRuns)
{
	// Shrunk under the running instruction: that counts as the end of the last one; a horde restarts with no pause.
	for (const bool bHorde : {false, true})
	{
		ResetWorld();
		ASpawnPoint* Point = Run({Instruction(Plain, 1), Instruction(Sphere, 3, 0.f, 5.f)}, bHorde);
		// Setting the hook after Run is early enough, because the first actor arrives with a tick
		// and not within StartSpawning.
		Listener->OnSpawnedHook = [Point](AActor* Actor) {
			if (Actor->IsA(APoolTestActor::StaticClass()))
			{
				// The running instruction, index 1, still owes two spheres when it is removed, so
				// the index now points past the end of the array.
				Point->Instructions.SetNum(1);
			}
		};
		TickFor(0.1);
		EXPECT_EQ(Listener->DoneHeard, bHorde ? 0 : 1) << "horde " << bHorde;
		EXPECT_EQ(Point->bIsSpawning, bHorde);
		if (!bHorde)
		{
			EXPECT_EQ(Listener->Spawned.Num(), 2);
			// Without horde mode there is no third actor, so the checks below would have nothing
			// to look at.
			continue;
		}
		ASSERT_GE(Listener->Spawned.Num(), 3);
		EXPECT_EQ(Listener->Spawned[2]->GetClass(), Plain);
		EXPECT_TRUE(IsGap(Listener->SpawnTimes[1], Listener->SpawnTimes[2], 0.01 + 0.001, 2)) << "not the 5 s pause of the instruction that is gone";
	}

	// Grown into new storage during the announcement: the count goes to the program as it is now.
	ResetWorld();
	ASpawnPoint* Point = Run({Instruction(Plain, 2, 0.f, 0.1f)});
	Listener->OnSpawnedHook = [Point](AActor*) {
		// The size check makes the program grow once, from 1 to 65 instructions; later
		// announcements leave it alone.
		if (Point->Instructions.Num() == 1)
		{
			TArray<FSpawnInstruction> Grown = Point->Instructions;
			for (int32 Index = 0; Index < 64; ++Index)
			{
				Grown.Add(Instruction(APoolTestActor::StaticClass(), 1));
			}
			// The move replaces the array's storage while the spawn point is in the middle of a
			// spawn, so a reference to the instruction kept across the announcement would dangle.
			Point->Instructions = MoveTemp(Grown);
		}
	};
	TickFor(0.05);
	ASSERT_EQ(Listener->Spawned.Num(), 1);
	// One of two is still owed, which shows that the first actor was counted in the array now in
	// place.
	EXPECT_EQ(Point->Instructions[0].RemainingActors, 1);
	TickFor(0.2);
	ASSERT_GE(Listener->Spawned.Num(), 3);
	EXPECT_EQ(Listener->Spawned[1]->GetClass(), Plain) << "the second actor of the first instruction";
	EXPECT_EQ(Listener->Spawned[2]->GetClass(), Sphere) << "then the first added instruction";
}

TEST_F(SpawnPointTest, AListenerThatStopsTheProgramHasTheLastWord)
{
	ASpawnPoint* Point = Run({Instruction(Plain, 3, 0.f, 0.1f), Instruction(Sphere, 1)});
	// The stop arrives from inside the spawn step, so the step must not arm the next timer once
	// the announcement returns.
	Listener->OnSpawnedHook = [Point](AActor*) { Point->StopSpawning(); };
	TickFor(1.0);
	EXPECT_EQ(Listener->Spawned.Num(), 1);
	EXPECT_FALSE(Point->bIsSpawning);
	EXPECT_FALSE(World->GetTimerManager().IsTimerActive(Point->SpawnTimerHandle));

	// The hook is removed so that the next actor does not stop the program again.
	Listener->OnSpawnedHook = nullptr;
	Point->StartSpawning();
	TickFor(0.1);
	ASSERT_EQ(Listener->Spawned.Num(), 2);
	EXPECT_EQ(Listener->Spawned[1]->GetClass(), Sphere);
}

TEST_F(SpawnPointTest, PlayStartsAndEndsTheProgram)
{
	for (const bool bAuto : {false, true})
	{
		ASpawnPoint* Point = SpawnSpawner<ASpawnPoint>(FVector::ZeroVector, [&](ASpawnPoint& P) {
			P.Instructions = {Instruction(Plain, 5, 1.f, 1.f)};
			// The flag is set before play begins, and that is when it is acted on: the next check
			// expects a running program without any StartSpawning call.
			P.bAutoStartSpawning = bAuto;
		});
		EXPECT_EQ(Point->bIsSpawning, bAuto);
		Point->Destroy();
		EXPECT_FALSE(Point->bIsSpawning) << "ending play stops the program";
	}
	// The first actor would be due after 1 s, so waiting 2 s shows that destroying the started
	// spawn point left no timer behind.
	TickFor(2.0);
	EXPECT_EQ(Listener->Spawned.Num(), 0);
}

TEST_F(SpawnPointTest, ASpawnAreaScattersOverTheCentralHalfOfItsBox)
{
	ASpawnArea* Area = SpawnSpawner<ASpawnArea>(FVector(1000.f, 0.f, 0.f), [&](ASpawnArea& A) {
		A.Instructions = {Instruction(Plain, 2, 0.f, 0.5f)};
	}, FRotator(0.f, 90.f, 0.f));
	Area->SpawnBoxVolume->SetBoxExtent(FVector(100.f, 50.f, 20.f));
	Area->SpawnBoxVolume->SetRelativeScale3D(FVector(2.f, 1.f, 1.f));
	// Moving the box away from the spawner component makes the two possible centres tell apart; an
	// actor placed around the box would land 300 units off.
	Area->SpawnBoxVolume->SetRelativeLocation(FVector(300.f, 0.f, 0.f));

	FScriptedRandom Draws;
	// One value is scripted per axis, in the order x, y, z; they come out as about +0.5, -0.5 and
	// 0 of the scaled extent.
	for (const int32 Value : {32767, 0, 16384})
	{
		Draws.Push(Value);
	}
	World->SetRandomSource(&Draws);
	Area->StartSpawning();
	TickFor(0.1);
	ASSERT_EQ(Listener->Spawned.Num(), 1);
	EXPECT_EQ(Draws.GetDrawCount(), 3);
	// Local (+0.5 * 200, -0.5 * 50, ~0) turned by the box's yaw of 90, from the spawner component, not the box's
	// centre; lifted by the clearance.
	const FVector Location = Listener->Spawned[0]->GetActorLocation();
	// The scaled extent is (200, 50, 20), which gives a local offset of (100, -25, 0). A yaw of 90
	// turns that into (25, 100, 0), and adding the component's x of 1000 and the clearance of 10
	// gives the expected point.
	EXPECT_TRUE(Location.Equals(FVector(1025.f, 100.f, 10.f), 1.e-2f)) << *Location.ToString();

	// The box shrinks during the 0.5 s pause, so the second actor of the same program already sees
	// the new size.
	Area->SpawnBoxVolume->SetBoxExtent(FVector::ZeroVector);
	TickFor(0.6);
	World->SetRandomSource(nullptr);
	ASSERT_EQ(Listener->Spawned.Num(), 2);
	EXPECT_TRUE(Listener->Spawned[1]->GetActorLocation().Equals(FVector(1000.f, 0.f, 10.f), 1.e-3f)) << "a box of no size is a spawn point";
}

// Random drops and random spawn volumes: one draw per roll against the table's rising bounds; a volume keeps its box
// stocked up to its cap on a looping timer and never finishes.

#include "Components/BoxComponent.h"
#include "Core/GameFramework/Spawning/RandomDrop.h"
#include "Core/GameFramework/Spawning/RandomSpawnVolume.h"
#include "Core/GameFramework/Spawning/SpawnerComponent.h"
#include "Math/RandomSource.h"

#include "PoolTestTypes.h"
#include "SpawningTest.h"

namespace
{
	FDropChance Chance(float AccumSpawnChance)
	{
		FDropChance Result;
		Result.AccumSpawnChance = AccumSpawnChance;
		return Result;
	}

	class RandomSpawnVolumeTest : public FSpawningTest
	{
	protected:
		/** A volume of the defaults at the origin whose table always picks the sphere actor. */
		ARandomSpawnVolume* SpawnVolume(int32 PoolSize = 8)
		{
			SpawnPools({{Sphere, PoolSize}});
			return SpawnSpawner<ARandomSpawnVolume>(FVector::ZeroVector, [](ARandomSpawnVolume& Volume) {
				Volume.RandomDrop.PosibleItems.Add(APoolTestActor::StaticClass(), Chance(1.5f));
				Volume.SpawnBoxVolume->SetBoxExtent(FVector(200.f, 100.f, 50.f));
			});
		}

		/** Replaces the world's generator with these values for the rest of the test. */
		void Script(std::initializer_list<int32> Values)
		{
			for (const int32 Value : Values)
			{
				Draws.Push(Value);
			}
			World->SetRandomSource(&Draws);
		}

		void TearDown() override
		{
			World->SetRandomSource(nullptr);
			FSpawningTest::TearDown();
		}

		FScriptedRandom Draws;
		UClass* const Sphere = APoolTestActor::StaticClass();
	};
}

TEST_F(RandomSpawnVolumeTest, ARollTakesTheFirstEntryAboveOneDraw)
{
	FRandomDrop Table;
	Table.PosibleItems.Add(APoolTestActor::StaticClass(), Chance(0.3f));
	Table.PosibleItems.Add(APoolTestChildActor::StaticClass(), Chance(0.3f));
	Table.PosibleItems.Add(APoolTestPlainRootActor::StaticClass(), Chance(1.f));
	const struct
	{
		int32 Draw;
		UClass* Expected;
	} Cases[] = {
		{0, APoolTestActor::StaticClass()},
		{9830, APoolTestActor::StaticClass()}, // 0.29999
		{9831, APoolTestPlainRootActor::StaticClass()}, // 0.30003: the entry with the same bound never wins
		{32766, APoolTestPlainRootActor::StaticClass()},
		{32767, nullptr}, // exactly 1: a bound of 1 is not above it
	};
	for (const auto& Case : Cases)
	{
		FScriptedRandom Source;
		Source.Push(Case.Draw);
		World->SetRandomSource(&Source);
		EXPECT_EQ(Table.Roll().Get(), Case.Expected) << "draw " << Case.Draw;
		EXPECT_EQ(Source.GetDrawCount(), 1);
		World->SetRandomSource(nullptr);
	}
	EXPECT_EQ(FRandomDrop().Roll().Get(), nullptr) << "an empty table brings nothing";
}

TEST_F(RandomSpawnVolumeTest, TheDefaultsKeepThreeActorsAliveInTheCentralHalfOfTheBox)
{
	ARandomSpawnVolume* Volume = SpawnVolume();
	const double Start = Now();
	Volume->StartSpawning();
	TickFor(5.5);

	ASSERT_EQ(Listener->Spawned.Num(), 3) << "one roll a second, up to the cap";
	EXPECT_TRUE(IsGap(Start, Listener->SpawnTimes[0], 1.0)) << "the first call comes one period after the start";
	EXPECT_TRUE(IsGap(Listener->SpawnTimes[0], Listener->SpawnTimes[1], 1.0));
	for (AActor* Actor : Listener->Spawned)
	{
		// No lift: the actor's origin is the offset itself.
		const FVector Location = Actor->GetActorLocation();
		EXPECT_LE(FMath::Abs(Location.X), 100.f);
		EXPECT_LE(FMath::Abs(Location.Y), 50.f);
		EXPECT_LE(FMath::Abs(Location.Z), 25.f);
	}
	USpawnerComponent* Component = Volume->SpawnerComponent;
	EXPECT_EQ(Component->GetActorsInSceneByInstruction(-1), 3);

	APoolManager::ReturnToPool(Listener->Spawned[1]);
	TickFor(1.0);
	EXPECT_EQ(Listener->Spawned.Num(), 4) << "the next call refills to the cap";
	EXPECT_EQ(Component->GetActorsInSceneByInstruction(-1), 3);
	for (AActor* Actor : TArray<AActor*>(Listener->Spawned))
	{
		APoolManager::ReturnToPool(Actor);
	}
	EXPECT_FALSE(Component->bDoneSpawning);
	EXPECT_FALSE(Component->bAllSpawnedActorsDestroyed);
	EXPECT_EQ(Listener->DoneHeard + Listener->AllDestroyedHeard, 0) << "a volume never finishes";
}

TEST_F(RandomSpawnVolumeTest, OneCallRollsAsOftenAsTheCapAllows)
{
	ARandomSpawnVolume* Volume = SpawnVolume(1);
	Volume->RandomDrop.NumberItemsDrop = 5;
	Volume->RandomDrop.PosibleItems.Add(APoolTestActor::StaticClass(), Chance(0.5f));
	// Three rolls (the cap of 3 with none alive): a pick with its point X, Y, Z; nothing; a pick the empty pool
	// cannot serve, whose point is still drawn.
	Script({0, 32767, 16384, 32767, 32767, 0, 1, 2, 3});
	Volume->DoSpawn();
	EXPECT_EQ(Listener->Spawned.Num(), 1);
	EXPECT_EQ(Draws.GetDrawCount(), 9);
	EXPECT_TRUE(Listener->Spawned[0]->GetActorLocation().Equals(FVector(100.f, 0.f, 25.f), 1.e-2f));

	Volume->MaxNumOfSpawnedActors = 1;
	Volume->DoSpawn();
	EXPECT_EQ(Draws.GetDrawCount(), 9) << "at the cap a call draws nothing";
	Volume->MaxNumOfSpawnedActors = 3;
	Volume->RandomDrop.NumberItemsDrop = 0;
	Volume->DoSpawn();
	EXPECT_EQ(Draws.GetDrawCount(), 9) << "no rolls, no draws";
}

TEST_F(RandomSpawnVolumeTest, StartingAgainRestartsThePeriod)
{
	ARandomSpawnVolume* Volume = SpawnVolume();
	Volume->StartSpawning();
	TickFor(0.6);
	const double Restart = Now();
	Volume->StartSpawning();
	TickFor(1.2);
	ASSERT_EQ(Listener->Spawned.Num(), 1);
	EXPECT_TRUE(IsGap(Restart, Listener->SpawnTimes[0], 1.0));

	Volume->StopSpawning();
	TickFor(3.0);
	EXPECT_EQ(Listener->Spawned.Num(), 1);
	const double Resume = Now();
	Volume->StartSpawning();
	TickFor(1.1);
	ASSERT_EQ(Listener->Spawned.Num(), 2);
	EXPECT_TRUE(IsGap(Resume, Listener->SpawnTimes[1], 1.0));
	EXPECT_EQ(Volume->SpawnerComponent->GetActorsInSceneByInstruction(-1), 2) << "the counts survive a stop";

	Volume->TimeBetweenSpawns = 0.f;
	Volume->StartSpawning();
	TickFor(3.0);
	EXPECT_EQ(Listener->Spawned.Num(), 2) << "a period of 0 arms nothing";
}

// The enemy test level played for a long stretch of game time with its spawn points in horde mode. Every wave the
// player's side clears what the spawn points brought in, and the level's book-keeping is checked: pooled actors
// neither lost nor out twice, spawner counts matching the enemies about, timers not piling up, and resident memory
// holding after the first wave. Game time comes from CM_SOAK_SECONDS or --seconds N (3600 by default).

#include "ContentModule.h"
#include "Core/Audio/AudioActor.h"
#include "Core/GameFramework/Spawning/SpawnPoint.h"
#include "Core/GameFramework/Spawning/SpawnerComponent.h"
#include "Core/Pool/PoolManager.h"
#include "EngineUtils.h"
#include "TimerManager.h"
#include "UObject/TypeRegistry.h"
#include "UObject/UObjectArray.h"

#include "Support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

namespace
{
	/** Game seconds of the whole run. */
	double GSoakSeconds = 3600.0;
	/** Game seconds of one wave: every spawn point's program runs through and its enemies get to fight. */
	constexpr float WaveSeconds = 30.f;
	/** Resident memory after the first wave may grow by this share at most. */
	constexpr double MemoryTolerance = 0.05;

	/** Resident size in bytes, from /proc/self/statm. */
	long ResidentBytes()
	{
		long Pages = 0;
		long Resident = 0;
		if (FILE* Statm = std::fopen("/proc/self/statm", "r"))
		{
			if (std::fscanf(Statm, "%ld %ld", &Pages, &Resident) != 2)
			{
				Resident = 0;
			}
			std::fclose(Statm);
		}
		return Resident * sysconf(_SC_PAGESIZE);
	}

	/** Live objects per class name. */
	std::map<std::string, int32> LiveObjectsByClass()
	{
		std::map<std::string, int32> Counts;
		const FUObjectArray& Objects = FUObjectArray::Get();
		for (int32 Index = 0; Index < Objects.Num(); ++Index)
		{
			if (const UObject* Object = Objects.GetItem(Index).Object)
			{
				++Counts[Object->GetClass()->GetName().ToStdString()];
			}
		}
		return Counts;
	}

	/** Failures the running test has recorded so far. */
	int FailureCount()
	{
		return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
	}

	/** What one check saw. */
	struct FWaveFigures
	{
		int32 Pooled = 0;
		int32 Idle = 0;
		int32 InUse = 0;
		int32 EnemiesOut = 0;
		int32 Timers = 0;
	};

	class SoakTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FString Error;
			ASSERT_TRUE(FContentModule::Startup(FString(CM_PROJECT_DIR), Error)) << *Error;
			FTestWorldOptions Options;
			Options.Map = TEXT("/Game/Maps/EnemyTest");
			Test = MakeUnique<FTestWorld>(Options);
			ASSERT_TRUE(Test->IsReady()) << *Test->GetError();
			Pools = APoolManager::Instance;
			ASSERT_NE(Pools, nullptr);
			for (TActorIterator<ASpawnPoint> It(Test->GetWorld()); It; ++It)
			{
				It->bEnableHordeMode = true;
				SpawnPoints.Add(*It);
				for (const FSpawnInstruction& Instruction : It->Instructions)
				{
					EnemyClasses.insert(Instruction.ActorType.Get());
				}
			}
			ASSERT_FALSE(SpawnPoints.IsEmpty());
			// Every actor each fixed-size pool filled, as the level has them before play moves any.
			for (const auto& Pair : Pools->ActorPools)
			{
				// Audio actors are made anew when their pools run dry, on purpose: only their queues are checked.
				if (Pair.Value.NumberOfActors < 0 || Pair.Key->IsChildOf(AAudioActor::StaticClass()))
				{
					continue;
				}
				const UClass* Class = Pair.Key.Get();
				std::set<const AActor*>& Members = PoolMembers[Class];
				for (TActorIterator<AActor> It(Test->GetWorld(), const_cast<UClass*>(Class)); It; ++It)
				{
					if (It->GetClass() == Class)
					{
						Members.insert(*It);
					}
				}
				ASSERT_EQ(static_cast<int32>(Members.size()), Pair.Value.NumberOfActors) << *Class->GetName();
			}
		}

		void TearDown() override
		{
			Test.reset();
			FContentModule::Shutdown();
		}

		/** The pools' book-keeping and the spawners' counts, as they stand. */
		FWaveFigures Check(int32 Wave)
		{
			SCOPED_TRACE(testing::Message() << "wave " << Wave);
			FWaveFigures Figures;
			// Every idle actor is in exactly one queue, once.
			std::map<const AActor*, int32> Queued;
			for (const auto& Pair : Pools->ActorPools)
			{
				if (Pair.Value.IdleActors)
				{
					Pair.Value.IdleActors->ForEach([&](AActor* Actor) {
						++Queued[Actor];
						EXPECT_EQ(Actor->GetClass(), Pair.Key.Get()) << *Actor->GetName() << " waits in another class's pool";
					});
				}
			}
			for (const auto& Pair : Pools->SoundActorPools)
			{
				if (Pair.Value.IdleActors)
				{
					Pair.Value.IdleActors->ForEach([&](AActor* Actor) { ++Queued[Actor]; });
				}
			}
			for (const auto& [Actor, Times] : Queued)
			{
				EXPECT_EQ(Times, 1) << *Actor->GetName() << " is queued more than once";
				EXPECT_TRUE(Actor->IsHidden()) << *Actor->GetName() << " is idle and in use";
			}
			// Every pooled actor is still in the level, and either idle or out in use; none come from elsewhere.
			std::map<const UClass*, int32> OutByClass;
			for (const auto& [Class, Members] : PoolMembers)
			{
				int32 InWorld = 0;
				for (TActorIterator<AActor> It(Test->GetWorld(), const_cast<UClass*>(Class)); It; ++It)
				{
					if (It->GetClass() == Class)
					{
						++InWorld;
						EXPECT_TRUE(Members.count(*It)) << *It->GetName() << " of a fixed pool's class was made outside it";
					}
				}
				EXPECT_EQ(InWorld, static_cast<int32>(Members.size())) << *Class->GetName() << ": pooled actors lost";
				for (const AActor* Actor : Members)
				{
					++Figures.Pooled;
					if (Queued.count(Actor))
					{
						++Figures.Idle;
						continue;
					}
					++Figures.InUse;
					++OutByClass[Class];
					EXPECT_FALSE(Actor->IsHidden()) << *Actor->GetName() << " is neither idle nor in use";
				}
			}
			// Enemies come out only through the spawn points: their counts add up to the enemies out.
			std::map<const UClass*, int32> CountedByClass;
			for (const ASpawnPoint* Point : SpawnPoints)
			{
				for (const auto& Pair : Point->SpawnerComponent->ActorsInSceneByInstruction)
				{
					EXPECT_GE(Pair.Value, 0) << *Point->GetName();
					if (Point->Instructions.IsValidIndex(Pair.Key))
					{
						CountedByClass[Point->Instructions[Pair.Key].ActorType.Get()] += Pair.Value;
					}
				}
			}
			for (const UClass* Class : EnemyClasses)
			{
				EXPECT_EQ(CountedByClass[Class], OutByClass[Class]) << *Class->GetName() << ": spawner counts against enemies out";
				Figures.EnemiesOut += OutByClass[Class];
			}
			Figures.Timers = Test->GetWorld()->GetTimerManager().GetNumTimers();
			return Figures;
		}

		/** The player's side wins the wave: every enemy out goes back to its pool. */
		void ClearWave()
		{
			for (const UClass* Class : EnemyClasses)
			{
				auto Members = PoolMembers.find(Class);
				if (Members == PoolMembers.end())
				{
					continue;
				}
				for (const AActor* Actor : Members->second)
				{
					if (!Actor->IsHidden())
					{
						APoolManager::ReturnToPool(const_cast<AActor*>(Actor));
					}
				}
			}
		}

		TUniquePtr<FTestWorld> Test;
		APoolManager* Pools = nullptr;
		TArray<ASpawnPoint*> SpawnPoints;
		std::set<const UClass*> EnemyClasses;
		std::map<const UClass*, std::set<const AActor*>> PoolMembers;
	};
}

TEST_F(SoakTest, WavesRestartWithoutLosingActorsCountsOrMemory)
{
	const int32 Waves = FMath::Max(1, static_cast<int32>(GSoakSeconds / WaveSeconds));
	long FirstResident = 0;
	int32 FirstTimers = 0;
	int32 MostOut = 0;
	int64 LogLines = 0;
	std::map<std::string, int32> FirstObjects;
	FWaveFigures Last;
	// A broken count stops the run; memory past its bound is reported once and the run goes on, for the figures.
	bool bCountsBroken = false;
	int32 MemoryOverWave = 0;
	for (int32 Wave = 1; Wave <= Waves && !bCountsBroken; ++Wave)
	{
		const int FailuresBefore = FailureCount();
		Test->TickSeconds(WaveSeconds);
		ASSERT_EQ(APoolManager::Instance, Pools) << "the level was left or reloaded in wave " << Wave;
		const FWaveFigures Fighting = Check(Wave);
		MostOut = FMath::Max(MostOut, Fighting.EnemiesOut);
		ClearWave();
		Last = Check(Wave);
		EXPECT_EQ(Last.EnemiesOut, 0) << "wave " << Wave << " left enemies out";
		bCountsBroken = FailureCount() > FailuresBefore;
		// The harness keeps every log line; what the game logs is counted, not held, so it is not counted as memory.
		LogLines += static_cast<int64>(Test->Log.Lines.size());
		Test->Log.Lines.clear();
		const long Resident = ResidentBytes();
		if (Wave == 1)
		{
			FirstResident = Resident;
			FirstTimers = Last.Timers;
			FirstObjects = LiveObjectsByClass();
			EXPECT_GT(Fighting.EnemiesOut, 0) << "the first wave brought no enemies";
		}
		else
		{
			if (MemoryOverWave == 0 && Resident > static_cast<long>(FirstResident * (1.0 + MemoryTolerance)))
			{
				MemoryOverWave = Wave;
				ADD_FAILURE() << "resident memory " << Resident << " bytes in wave " << Wave << " is over 5 percent above the first wave's " << FirstResident;
			}
			// Spawn points' and effects' timers come and go; a count that keeps climbing is a leak.
			EXPECT_LE(Last.Timers, 2 * FirstTimers + 32) << "wave " << Wave;
			bCountsBroken = bCountsBroken || Last.Timers > 2 * FirstTimers + 32;
		}
		if (Wave == 1 || Wave == Waves || Wave == MemoryOverWave || Wave % 20 == 0)
		{
			std::printf("soak: wave %d/%d, %.0f s: %d pooled (%d idle, %d out), most enemies out %d, %d timers, %d actors, %d objects, %lld log lines, resident %.1f MiB\n",
			            Wave, Waves, Wave * WaveSeconds, Last.Pooled, Last.Idle, Last.InUse, MostOut, Last.Timers,
			            Test->GetWorld()->GetActorList().Num(), FUObjectArray::Get().LiveCount(), static_cast<long long>(LogLines), Resident / (1024.0 * 1024.0));
			std::fflush(stdout);
		}
	}
	// The classes whose live objects grew since the first wave: what memory growth is made of.
	for (const auto& [Class, Count] : LiveObjectsByClass())
	{
		if (Count > FirstObjects[Class])
		{
			std::printf("soak: %d more live %s objects than after the first wave (%d)\n", Count - FirstObjects[Class], Class.c_str(), Count);
		}
	}
	std::printf("soak: resident %.1f MiB after the first wave, %.1f MiB at the end (%+.2f%%)\n", FirstResident / (1024.0 * 1024.0),
	            ResidentBytes() / (1024.0 * 1024.0), FirstResident ? 100.0 * (ResidentBytes() - FirstResident) / FirstResident : 0.0);
}

int main(int argc, char** argv)
{
	::testing::InitGoogleTest(&argc, argv);
	if (const char* Seconds = std::getenv("CM_SOAK_SECONDS"))
	{
		GSoakSeconds = std::atof(Seconds);
	}
	for (int Arg = 1; Arg + 1 < argc; ++Arg)
	{
		if (std::string(argv[Arg]) == "--seconds")
		{
			GSoakSeconds = std::atof(argv[Arg + 1]);
		}
	}
	if (!(GSoakSeconds > 0.0))
	{
		std::fprintf(stderr, "soak: the game time (CM_SOAK_SECONDS or --seconds) must be a positive number of seconds\n");
		return 2;
	}
	FTypeRegistry::Get().ProcessPendingRegistrations();
	return RUN_ALL_TESTS();
}

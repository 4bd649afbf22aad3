// A level played for a long stretch of game time with its spawn points in horde mode, restarted every few waves as
// the game restarts it after a death or a finished level. Every wave the player's side clears what the spawn points
// brought in, and the level's book-keeping is checked: pooled actors neither lost nor out twice, spawner counts
// matching the enemies about, timers not piling up, and resident memory holding after the first wave of the first
// level. Each level's memory growth and the bytes one enemy life leaves behind are reported.
//
// Options (each also from the environment):
//   --seconds N          CM_SOAK_SECONDS          game seconds of the whole run (3600)
//   --waves-per-level K  CM_SOAK_WAVES_PER_LEVEL  30 s waves played before the level restarts (10)
//   --map PATH           CM_SOAK_MAP              the level ("/Game/Maps/EnemyTest"; a bare name is under /Game/Maps)

#include "AIController.h"
#include "CindermarrowGameModeBase.h"
#include "ContentModule.h"
#include "Core/Audio/AudioActor.h"
#include "Core/GameFramework/Spawning/SpawnPoint.h"
#include "Core/GameFramework/Spawning/SpawnerComponent.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/GameEngine.h"
#include "EngineUtils.h"
#include "TimerManager.h"
#include "UObject/TypeRegistry.h"
#include "UObject/UObjectArray.h"
#include "UObject/WeakObjectPtr.h"

#include "Support/TestWorld.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
	/** Game seconds of the whole run. */
	double GSoakSeconds = 3600.0;
	/** Waves of one level before it restarts: ten 30 s waves make a five-minute level. */
	int32 GWavesPerLevel = 10;
	/** The level played. */
	std::string GMap = "/Game/Maps/EnemyTest";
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

	/** Bytes the program holds on the heap: what resident size is made of, without the allocator's pages. */
	long HeapBytes()
	{
		const struct mallinfo2 Info = mallinfo2();
		return static_cast<long>(Info.uordblks + Info.hblkhd);
	}

	/** AI controllers in memory, destroyed ones included: one per enemy life in the level so far. */
	int32 ControllersInMemory()
	{
		int32 Count = 0;
		const FUObjectArray& Objects = FUObjectArray::Get();
		for (int32 Index = 0; Index < Objects.Num(); ++Index)
		{
			const UObject* Object = Objects.GetItem(Index).Object;
			Count += Object && !Object->HasAnyFlags(RF_ClassDefaultObject) && Object->IsA(AAIController::StaticClass()) ? 1 : 0;
		}
		return Count;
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

	double MiB(long Bytes)
	{
		return Bytes / (1024.0 * 1024.0);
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

	/** Memory as a wave left it. */
	struct FMemorySample
	{
		int32 Wave = 0;
		long Resident = 0;
		long Heap = 0;
		int32 Controllers = 0;

		static FMemorySample Take(int32 Wave) { return { Wave, ResidentBytes(), HeapBytes(), ControllersInMemory() }; }
	};

	/** One level from its first wave to its last. */
	struct FLevelFigures
	{
		int32 Level = 0;
		FMemorySample First;
		FMemorySample Last;
		int32 MostOut = 0;

		int32 Lives() const { return Last.Controllers - First.Controllers; }
		long HeapGrowth() const { return Last.Heap - First.Heap; }
		/** The heap growth between the level's first and last wave over the lives in between: a bound from above, as
		 *  the world's records of sounds and camera fades grow with play too. */
		std::optional<long> BytesPerLife() const
		{
			return Lives() > 0 ? std::optional<long>(HeapGrowth() / Lives()) : std::nullopt;
		}
	};

	class SoakTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FString Error;
			ASSERT_TRUE(FContentModule::Startup(FString(CM_PROJECT_DIR), Error)) << *Error;
			FTestWorldOptions Options;
			Options.Map = FString(GMap.c_str());
			Test = MakeUnique<FTestWorld>(Options);
			ASSERT_TRUE(Test->IsReady()) << GMap << ": " << *Test->GetError();
			GatherLevel();
		}

		void TearDown() override
		{
			Test.reset();
			FContentModule::Shutdown();
		}

		/** Finds the level's pools and spawn points and puts every spawn point in horde mode; again after a restart. */
		void GatherLevel()
		{
			Pools = APoolManager::Instance;
			SpawnPoints.Empty();
			EnemyClasses.clear();
			PoolMembers.clear();
			LevelActors.clear();
			ASSERT_NE(Pools, nullptr) << GMap << ": the level has no pool manager";
			for (TActorIterator<ASpawnPoint> It(Test->GetWorld()); It; ++It)
			{
				It->bEnableHordeMode = true;
				SpawnPoints.Add(*It);
				for (const FSpawnInstruction& Instruction : It->Instructions)
				{
					EnemyClasses.insert(Instruction.ActorType.Get());
				}
			}
			ASSERT_FALSE(SpawnPoints.IsEmpty()) << GMap << ": the level has no spawn points to bring waves";
			// Every actor each fixed-size pool filled, all idle before play moves any; the level's own actors of those
			// classes (placed in the map) are told apart from them.
			for (const auto& Pair : Pools->ActorPools)
			{
				// Audio actors are made anew when their pools run dry, on purpose: only their queues are checked.
				if (Pair.Value.NumberOfActors < 0 || Pair.Key->IsChildOf(AAudioActor::StaticClass()) || !Pair.Value.IdleActors)
				{
					continue;
				}
				const UClass* Class = Pair.Key.Get();
				std::set<const AActor*>& Members = PoolMembers[Class];
				Pair.Value.IdleActors->ForEach([&](AActor* Actor) { Members.insert(Actor); });
				ASSERT_EQ(static_cast<int32>(Members.size()), Pair.Value.NumberOfActors) << *Class->GetName() << ": pooled actors out before play";
				for (TActorIterator<AActor> It(Test->GetWorld(), const_cast<UClass*>(Class)); It; ++It)
				{
					if (It->GetClass() == Class && !Members.count(*It))
					{
						LevelActors.insert(*It);
					}
				}
			}
		}

		/** Opens the level again the way the game does after a death or a finished level, and finds its new pools. */
		void RestartLevel(int32 Wave)
		{
			SCOPED_TRACE(testing::Message() << "restart after wave " << Wave);
			ACindermarrowGameModeBase* GameMode = Test->GetGameMode<ACindermarrowGameModeBase>();
			ASSERT_NE(GameMode, nullptr) << GMap << ": the level's game mode cannot reload it";
			const TWeakObjectPtr<APoolManager> OldPools(Pools);
			GameMode->ReloadLevel();
			// The level changes at the end of the frame that asked for it.
			Test->Tick();
			ASSERT_TRUE(Test->GetEngine()->GetTravelError().IsEmpty()) << *Test->GetEngine()->GetTravelError();
			ASSERT_TRUE(Test->IsReady());
			ASSERT_TRUE(OldPools.IsStale()) << "the old level was not torn down";
			GatherLevel();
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
					if (It->GetClass() == Class && !LevelActors.count(*It))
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
		/** Actors of the fixed pools' classes that the map placed, outside the pools. */
		std::set<const AActor*> LevelActors;
	};

	void PrintLevel(const FLevelFigures& Figures)
	{
		const std::optional<long> PerLife = Figures.BytesPerLife();
		std::printf("soak: level %d, waves %d-%d: most enemies out %d, %d enemy lives after its first wave; heap %.2f -> %.2f MiB (%+.1f KiB), "
		            "resident %.1f -> %.1f MiB; %s bytes of growth per enemy life\n",
		            Figures.Level, Figures.First.Wave, Figures.Last.Wave, Figures.MostOut, Figures.Lives(), MiB(Figures.First.Heap), MiB(Figures.Last.Heap),
		            Figures.HeapGrowth() / 1024.0, MiB(Figures.First.Resident), MiB(Figures.Last.Resident),
		            PerLife ? std::to_string(*PerLife).c_str() : "no");
		std::fflush(stdout);
	}
}

TEST_F(SoakTest, WavesAndLevelRestartsKeepActorsCountsAndMemory)
{
	const int32 Waves = FMath::Max(1, static_cast<int32>(GSoakSeconds / WaveSeconds));
	std::printf("soak: %s, %d waves of %.0f s, the level restarted every %d waves\n", GMap.c_str(), Waves, WaveSeconds, GWavesPerLevel);
	FMemorySample Baseline;
	int32 FirstTimers = 0;
	int64 LogLines = 0;
	std::map<std::string, int32> LevelStartObjects;
	std::vector<FLevelFigures> Levels;
	// A broken count stops the run; memory past its bound is reported once and the run goes on, for the figures.
	bool bCountsBroken = false;
	int32 MemoryOverWave = 0;
	for (int32 Wave = 1; Wave <= Waves && !bCountsBroken; ++Wave)
	{
		const int32 WaveOfLevel = (Wave - 1) % GWavesPerLevel + 1;
		if (WaveOfLevel == 1 && Wave > 1)
		{
			RestartLevel(Wave - 1);
			if (HasFatalFailure())
			{
				break;
			}
		}
		const int FailuresBefore = FailureCount();
		Test->TickSeconds(WaveSeconds);
		ASSERT_EQ(APoolManager::Instance, Pools) << "the level was left or reloaded in wave " << Wave;
		const FWaveFigures Fighting = Check(Wave);
		ClearWave();
		const FWaveFigures Last = Check(Wave);
		EXPECT_EQ(Last.EnemiesOut, 0) << "wave " << Wave << " left enemies out";
		bCountsBroken = FailureCount() > FailuresBefore;
		// The harness keeps every log line; what the game logs is counted, not held, so it is not counted as memory.
		LogLines += static_cast<int64>(Test->Log.Lines.size());
		Test->Log.Lines.clear();
		Test->Log.Lines.shrink_to_fit();

		const FMemorySample Memory = FMemorySample::Take(Wave);
		if (WaveOfLevel == 1)
		{
			Levels.push_back({ static_cast<int32>(Levels.size()) + 1, Memory, Memory, 0 });
			LevelStartObjects = LiveObjectsByClass();
			EXPECT_GT(Fighting.EnemiesOut, 0) << "the first wave of level " << Levels.size() << " brought no enemies";
		}
		FLevelFigures& Level = Levels.back();
		Level.Last = Memory;
		Level.MostOut = FMath::Max(Level.MostOut, Fighting.EnemiesOut);
		if (Wave == 1)
		{
			Baseline = Memory;
			FirstTimers = Last.Timers;
			std::printf("soak: wave 1: %d pooled (%d idle, %d out), %d enemies out while fighting, %d timers, %d actors, %d objects, resident %.1f MiB, heap %.2f MiB\n",
			            Last.Pooled, Last.Idle, Last.InUse, Fighting.EnemiesOut, Last.Timers, Test->GetWorld()->GetActorList().Num(),
			            FUObjectArray::Get().LiveCount(), MiB(Memory.Resident), MiB(Memory.Heap));
			std::fflush(stdout);
		}
		else
		{
			if (MemoryOverWave == 0 && Memory.Resident > static_cast<long>(Baseline.Resident * (1.0 + MemoryTolerance)))
			{
				MemoryOverWave = Wave;
				ADD_FAILURE() << "resident memory " << Memory.Resident << " bytes in wave " << Wave << " is over 5 percent above the first wave's "
				              << Baseline.Resident;
			}
			// Spawn points' and effects' timers come and go; a count that keeps climbing is a leak.
			EXPECT_LE(Last.Timers, 2 * FirstTimers + 32) << "wave " << Wave;
			bCountsBroken = bCountsBroken || Last.Timers > 2 * FirstTimers + 32;
		}
		if (Wave == MemoryOverWave)
		{
			std::printf("soak: wave %d: resident %.1f MiB, %+.2f%% over the first wave\n", Wave, MiB(Memory.Resident),
			            100.0 * (Memory.Resident - Baseline.Resident) / Baseline.Resident);
		}
		if (WaveOfLevel == GWavesPerLevel || Wave == Waves || bCountsBroken)
		{
			PrintLevel(Level);
		}
	}
	// The classes whose live objects grew in the last level after its first wave: what a level's growth is made of.
	for (const auto& [Class, Count] : LiveObjectsByClass())
	{
		const auto Before = LevelStartObjects.find(Class);
		const int32 Start = Before == LevelStartObjects.end() ? 0 : Before->second;
		if (Count > Start)
		{
			std::printf("soak: the last level holds %d more %s objects than after its first wave (%d)\n", Count - Start, Class.c_str(), Count);
		}
	}
	// Teardown gives a level's memory back: each level starts where the first did.
	long WorstLevelStart = 0;
	long LivesMeasured = 0;
	long GrowthMeasured = 0;
	for (const FLevelFigures& Level : Levels)
	{
		WorstLevelStart = FMath::Max(WorstLevelStart, Level.First.Heap - Baseline.Heap);
		if (Level.Lives() > 0)
		{
			LivesMeasured += Level.Lives();
			GrowthMeasured += Level.HeapGrowth();
		}
	}
	const FMemorySample End = FMemorySample::Take(Waves);
	std::printf("soak: %zu levels; a level's first wave at most %+.1f KiB of heap above the first level's; %s bytes of growth per enemy life over %ld lives\n",
	            Levels.size(), WorstLevelStart / 1024.0, LivesMeasured > 0 ? std::to_string(GrowthMeasured / LivesMeasured).c_str() : "no", LivesMeasured);
	std::printf("soak: resident %.1f MiB after the first wave, %.1f MiB at the end (%+.2f%%); heap %.2f -> %.2f MiB; %lld log lines\n",
	            MiB(Baseline.Resident), MiB(End.Resident), Baseline.Resident ? 100.0 * (End.Resident - Baseline.Resident) / Baseline.Resident : 0.0,
	            MiB(Baseline.Heap), MiB(End.Heap), static_cast<long long>(LogLines));
}

namespace
{
	/** A whole positive number, or nothing. */
	std::optional<long> ParseCount(const char* Text)
	{
		errno = 0;
		char* End = nullptr;
		const long Value = std::strtol(Text, &End, 10);
		if (errno != 0 || End == Text || *End != '\0' || Value <= 0 || Value > 1000000)
		{
			return std::nullopt;
		}
		return Value;
	}

	/** Takes one option's value; false, with the error printed, when it is bad. */
	bool ApplyOption(const std::string& Name, const char* Value, const char* Source)
	{
		if (Name == "seconds")
		{
			char* End = nullptr;
			GSoakSeconds = std::strtod(Value, &End);
			if (End == Value || *End != '\0' || !(GSoakSeconds > 0.0) || GSoakSeconds > 1e7)
			{
				std::fprintf(stderr, "soak: %s: the game time must be a positive number of seconds, not \"%s\"\n", Source, Value);
				return false;
			}
		}
		else if (Name == "waves-per-level")
		{
			const std::optional<long> Count = ParseCount(Value);
			if (!Count)
			{
				std::fprintf(stderr, "soak: %s: the waves per level must be a whole number from 1 up, not \"%s\"\n", Source, Value);
				return false;
			}
			GWavesPerLevel = static_cast<int32>(*Count);
		}
		else if (Name == "map")
		{
			GMap = Value;
			if (GMap.empty())
			{
				std::fprintf(stderr, "soak: %s: the map must be named\n", Source);
				return false;
			}
			if (GMap[0] != '/')
			{
				GMap = "/Game/Maps/" + GMap;
			}
		}
		return true;
	}
}

int main(int argc, char** argv)
{
	::testing::InitGoogleTest(&argc, argv);
	const struct
	{
		const char* Name;
		const char* Variable;
	} Options[] = { { "seconds", "CM_SOAK_SECONDS" }, { "waves-per-level", "CM_SOAK_WAVES_PER_LEVEL" }, { "map", "CM_SOAK_MAP" } };
	for (const auto& Option : Options)
	{
		if (const char* Value = std::getenv(Option.Variable); Value && !ApplyOption(Option.Name, Value, Option.Variable))
		{
			return 2;
		}
	}
	for (int Arg = 1; Arg < argc; ++Arg)
	{
		const std::string Text = argv[Arg];
		bool bKnown = false;
		for (const auto& Option : Options)
		{
			if (Text == std::string("--") + Option.Name)
			{
				bKnown = true;
				if (Arg + 1 >= argc)
				{
					std::fprintf(stderr, "soak: %s needs a value\n", Text.c_str());
					return 2;
				}
				if (!ApplyOption(Option.Name, argv[++Arg], Text.c_str()))
				{
					return 2;
				}
			}
		}
		if (!bKnown)
		{
			std::fprintf(stderr, "soak: unknown argument \"%s\" (options: --seconds N, --waves-per-level K, --map PATH)\n", Text.c_str());
			return 2;
		}
	}
	FTypeRegistry::Get().ProcessPendingRegistrations();
	return RUN_ALL_TESTS();
}

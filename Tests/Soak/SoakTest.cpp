// A level's fight played again and again for a long stretch of game time, the level restarted after each fight as
// the game restarts it after a won or lost one. The spawn points run their programs as the content sets them; the
// player's side kills every enemy a few seconds after it arrives, so the waves come one after another until the
// level's spawner lists report every enemy gone and its gates open. The level's book-keeping is checked at every
// wave and at the fight's end: pooled actors neither lost nor out twice, spawner counts matching the actors they
// brought, no idle enemy with a timer of its own armed, timers not piling up, and resident memory holding after the
// first wave of the first fight. Each fight's memory growth and the bytes one enemy life leaves behind are reported.
//
// Options (each also from the environment):
//   --seconds N  CM_SOAK_SECONDS  game seconds of the whole run (3600); the fight under way at the end is finished
//   --map PATH   CM_SOAK_MAP      the level ("/Game/Maps/Demo"; a bare name is under /Game/Maps)

#include "AIController.h"
#include "CindermarrowGameModeBase.h"
#include "ContentModule.h"
#include "Core/Audio/AudioActor.h"
#include "Core/Characters/BasicEnemy.h"
#include "Core/Characters/MotionControllerPawn.h"
#include "Core/Components/ShootingComponent.h"
#include "Core/Damage/HealthComponent.h"
#include "Core/Damage/PunchDamageType.h"
#include "Core/GameFramework/Spawning/SpawnManagerList.h"
#include "Core/GameFramework/Spawning/SpawnPoint.h"
#include "Core/GameFramework/Spawning/SpawnerComponent.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/GameEngine.h"
#include "EngineUtils.h"
#include "Kismet/GameplayStatics.h"
#include "Placeables/Scenery/Gate.h"
#include "TimerManager.h"
#include "UObject/TypeRegistry.h"
#include "UObject/UObjectArray.h"
#include "UObject/WeakObjectPtr.h"

#include "Support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
	/** Game seconds of the whole run. */
	double GSoakSeconds = 3600.0;
	/** The level played. */
	std::string GMap = "/Game/Maps/Demo";
	/** Game seconds an enemy fights after it arrives before the player's side kills it: long enough to walk, shoot
	 *  and throw, short enough that the standing player outlives every wave. */
	constexpr float FightingSeconds = 6.f;
	/** A fight still going after this long has stalled: an enemy that never comes back, a list that never empties. */
	constexpr float LongestFight = 900.f;
	/** Damage the player's side deals: more than any enemy's health. */
	constexpr float LethalDamage = 1.0e6f;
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
	struct FCheckFigures
	{
		int32 Pooled = 0;
		int32 Idle = 0;
		int32 InUse = 0;
		int32 EnemiesOut = 0;
		int32 Timers = 0;
	};

	/** Memory as a check left it. */
	struct FMemorySample
	{
		int32 Fight = 0;
		long Resident = 0;
		long Heap = 0;
		int32 Controllers = 0;

		static FMemorySample Take(int32 Fight) { return { Fight, ResidentBytes(), HeapBytes(), ControllersInMemory() }; }
	};

	/** One fight, from its first wave to its end. */
	struct FFightFigures
	{
		int32 Fight = 0;
		int32 Waves = 0;
		int32 Kills = 0;
		int32 MostOut = 0;
		float Seconds = 0.f;
		/** The player's health at the fight's end: what the standing player had to spare. */
		float PlayerHealth = 0.f;
		FMemorySample First;
		FMemorySample Last;

		int32 Lives() const { return Last.Controllers - First.Controllers; }
		long HeapGrowth() const { return Last.Heap - First.Heap; }
		/** The heap growth between the fight's first wave and its end over the lives in between: a bound from above,
		 *  as the world's records of sounds and camera fades grow with play too. */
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

		/** Finds the level's pools, spawn points, lists and gates and listens to its timeline; again after a restart. */
		void GatherLevel()
		{
			Pools = APoolManager::Instance;
			PoolsOfLevel = Pools;
			SpawnPoints.Empty();
			FightPoints.clear();
			SpawnClasses.clear();
			PoolMembers.clear();
			LevelActors.clear();
			Enemies.clear();
			FightLists.clear();
			Gates.clear();
			OpenedGates.clear();
			EarlyGates.clear();
			OutSeconds.clear();
			PlayerDeaths = 0;
			ASSERT_NE(Pools, nullptr) << GMap << ": the level has no pool manager";
			UWorld* World = Test->GetWorld();
			for (TActorIterator<ASpawnPoint> It(World); It; ++It)
			{
				SpawnPoints.Add(*It);
				for (const FSpawnInstruction& Instruction : It->Instructions)
				{
					SpawnClasses.insert(Instruction.ActorType.Get());
					// The fight is made of the spawn points that bring enemies; a supply point's grenades are not.
					if (Instruction.ActorType && Instruction.ActorType->IsChildOf(ABasicEnemy::StaticClass()))
					{
						FightPoints.insert(*It);
					}
				}
			}
			ASSERT_FALSE(FightPoints.empty()) << GMap << ": the level has no spawn points that bring enemies";
			for (TActorIterator<ASpawnManagerList> It(World); It; ++It)
			{
				for (const ASpawner* Member : It->Spawners)
				{
					if (FightPoints.count(Cast<ASpawnPoint>(const_cast<ASpawner*>(Member))))
					{
						FightLists.insert(*It);
					}
				}
			}
			for (TActorIterator<AGate> It(World); It; ++It)
			{
				Gates.insert(It->GetName().ToStdString());
			}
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
				for (TActorIterator<AActor> It(World, const_cast<UClass*>(Class)); It; ++It)
				{
					if (It->GetClass() == Class && !Members.count(*It))
					{
						LevelActors.insert(*It);
					}
				}
				if (Class->IsChildOf(ABasicEnemy::StaticClass()))
				{
					for (const AActor* Actor : Members)
					{
						Enemies.push_back(static_cast<ABasicEnemy*>(const_cast<AActor*>(Actor)));
					}
				}
			}
			// The timeline tells when the player dies and when a gate opens; a gate must not open before its lists
			// have seen every enemy gone.
			World->OnGameplayEvent.AddLambda([this](const FString& Line) {
				const std::string Text = Line.ToStdString();
				if (Text == "player dies")
				{
					++PlayerDeaths;
				}
				for (const std::string& Gate : Gates)
				{
					if (Text == Gate + " opens")
					{
						OpenedGates.insert(Gate);
						if (!FightListsEmpty())
						{
							EarlyGates.insert(Gate);
						}
					}
				}
			});
		}

		/** Every spawner list of the fight reports all its actors gone. */
		bool FightListsEmpty() const
		{
			for (ASpawnManagerList* List : FightLists)
			{
				if (!List->AllSpawnedActorsDestroyed())
				{
					return false;
				}
			}
			return true;
		}

		/** Opens the level again the way the game does after a won or lost fight, and finds its new pools. */
		void RestartLevel(int32 Fight)
		{
			SCOPED_TRACE(testing::Message() << "restart after fight " << Fight);
			ACindermarrowGameModeBase* GameMode = Test->GetGameMode<ACindermarrowGameModeBase>();
			ASSERT_NE(GameMode, nullptr) << GMap << ": the level's game mode cannot reload it";
			GameMode->ReloadLevel();
			// The level changes at the end of the frame that asked for it.
			Test->Tick();
			ASSERT_TRUE(Test->GetEngine()->GetTravelError().IsEmpty()) << *Test->GetEngine()->GetTravelError();
			ASSERT_TRUE(Test->IsReady());
			ASSERT_TRUE(PoolsOfLevel.IsStale()) << "the old level was not torn down";
			GatherLevel();
		}

		/** The pools' book-keeping and the spawners' counts, as they stand. */
		FCheckFigures Check()
		{
			FCheckFigures Figures;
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
			const FTimerManager& Timers = Test->GetWorld()->GetTimerManager();
			for (const auto& [Actor, Times] : Queued)
			{
				EXPECT_EQ(Times, 1) << *Actor->GetName() << " is queued more than once";
				EXPECT_TRUE(Actor->IsHidden()) << *Actor->GetName() << " is idle and in use";
				// An idle enemy has none of its own timers armed: one would act on it in the pool or in its next life.
				if (const ABasicEnemy* Enemy = Cast<ABasicEnemy>(const_cast<AActor*>(Actor)))
				{
					const UShootingComponent* Shooting = Enemy->FindComponentByClass<UShootingComponent>();
					const std::pair<const char*, FTimerHandle> Handles[] = { { "state", Enemy->StateTimerHandle },
						{ "fall check", Enemy->ZKillTimerHandle }, { "war cry", Enemy->WarcryTimerHandle },
						{ "ragdoll", Enemy->RagdollTimerHandle }, { "shot cadence", Shooting ? Shooting->CadenceTimerHandle : FTimerHandle() } };
					for (const auto& [Name, Handle] : Handles)
					{
						EXPECT_FALSE(Timers.IsTimerActive(Handle)) << *Enemy->GetName() << " is idle with its " << Name << " timer armed";
					}
				}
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
			// The spawn points' classes come out only through them: their counts add up to the actors out.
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
			for (const UClass* Class : SpawnClasses)
			{
				EXPECT_EQ(CountedByClass[Class], OutByClass[Class]) << *Class->GetName() << ": spawner counts against actors out";
				Figures.EnemiesOut += Class->IsChildOf(ABasicEnemy::StaticClass()) ? OutByClass[Class] : 0;
			}
			Figures.Timers = Test->GetWorld()->GetTimerManager().GetNumTimers();
			return Figures;
		}

		/** The player's side: every enemy out that has fought its seconds is killed, as a hit of the player's. Counts
		 *  the kills and the enemies out, the Mexican's skulls among them. */
		void KillEnemiesDue(int32& Kills, int32& Out)
		{
			Out = 0;
			for (ABasicEnemy* Enemy : Enemies)
			{
				if (Enemy->IsHidden())
				{
					OutSeconds.erase(Enemy);
					continue;
				}
				++Out;
				float& Seconds = OutSeconds[Enemy];
				Seconds += FTestWorld::FrameSeconds;
				if (Seconds >= FightingSeconds && !Enemy->bDeathCounted && Enemy->HealthComponent && Enemy->HealthComponent->Health > 0.f)
				{
					UGameplayStatics::ApplyDamage(Enemy, LethalDamage, nullptr, Test->GetPawn(), UPunchDamageType::StaticClass());
					Kills += Enemy->bDeathCounted ? 1 : 0;
				}
			}
		}

		/** Every spawn point of the fight has run its program and seen everything it brought gone. */
		bool FightOver() const
		{
			for (const ASpawnPoint* Point : FightPoints)
			{
				if (!Point->SpawnerComponent->bAllSpawnedActorsDestroyed)
				{
					return false;
				}
			}
			return true;
		}

		TUniquePtr<FTestWorld> Test;
		APoolManager* Pools = nullptr;
		/** The level's pool manager, gone once the level is torn down. */
		TWeakObjectPtr<APoolManager> PoolsOfLevel;
		TArray<ASpawnPoint*> SpawnPoints;
		/** The spawn points that bring enemies. */
		std::set<const ASpawnPoint*> FightPoints;
		/** Every class a spawn point's program names. */
		std::set<const UClass*> SpawnClasses;
		std::map<const UClass*, std::set<const AActor*>> PoolMembers;
		/** Actors of the fixed pools' classes that the map placed, outside the pools. */
		std::set<const AActor*> LevelActors;
		/** The pooled enemies, in the order the pools hold them. */
		std::vector<ABasicEnemy*> Enemies;
		/** Game seconds each enemy out has been out in this life. */
		std::map<const ABasicEnemy*, float> OutSeconds;
		/** The spawner lists that hold a spawn point of the fight. */
		std::set<ASpawnManagerList*> FightLists;
		std::set<std::string> Gates;
		std::set<std::string> OpenedGates;
		/** Gates that opened while a list of the fight still had enemies out or to come. */
		std::set<std::string> EarlyGates;
		int32 PlayerDeaths = 0;
	};

	void PrintFight(const FFightFigures& Figures)
	{
		const std::optional<long> PerLife = Figures.BytesPerLife();
		std::printf("soak: fight %d: %d spawn points' waves in %.0f s, %d kills, most enemies out %d (skulls included), player health %g at the end, %d enemy lives after its first wave; heap %.2f -> %.2f MiB (%+.1f KiB), "
		            "resident %.1f -> %.1f MiB; %s bytes of growth per enemy life\n",
		            Figures.Fight, Figures.Waves, Figures.Seconds, Figures.Kills, Figures.MostOut, Figures.PlayerHealth, Figures.Lives(), MiB(Figures.First.Heap), MiB(Figures.Last.Heap),
		            Figures.HeapGrowth() / 1024.0, MiB(Figures.First.Resident), MiB(Figures.Last.Resident),
		            PerLife ? std::to_string(*PerLife).c_str() : "no");
		std::fflush(stdout);
	}
}

TEST_F(SoakTest, FightsAndLevelRestartsKeepActorsCountsAndMemory)
{
	std::printf("soak: %s, fights for %.0f s of game time, the level restarted after each\n", GMap.c_str(), GSoakSeconds);
	std::optional<FMemorySample> Baseline;
	int32 MemoryOverFight = 0;
	/** The live timers at each wave of the first fight, and at its end (wave 0). */
	std::map<int32, int32> FirstTimers;
	int64 LogLines = 0;
	int64 Frames = 0;
	int32 TotalWaves = 0;
	int64 TotalKills = 0;
	std::map<std::string, int32> FightStartObjects;
	std::vector<FFightFigures> Fights;
	// A broken count stops the run; memory past its bound is reported once and the run goes on, for the figures.
	bool bCountsBroken = false;
	double Played = 0.0;
	for (int32 Fight = 1; Played < GSoakSeconds && !bCountsBroken; ++Fight)
	{
		SCOPED_TRACE(testing::Message() << "fight " << Fight);
		if (Fight > 1)
		{
			RestartLevel(Fight - 1);
			if (HasFatalFailure())
			{
				break;
			}
		}
		int FailuresBefore = FailureCount();
		FFightFigures Figures;
		Figures.Fight = Fight;
		std::set<const ASpawnPoint*> WavesIn;
		// Checks the book-keeping and memory, and the timers against the first fight's at the same point.
		auto CheckPoint = [&](int32 Wave) {
			SCOPED_TRACE(testing::Message() << (Wave > 0 ? "wave " + std::to_string(Wave) : std::string("the fight's end")));
			const FCheckFigures Seen = Check();
			const FMemorySample Memory = FMemorySample::Take(Fight);
			if (!Baseline)
			{
				Baseline = Memory;
			}
			else if (MemoryOverFight == 0 && Memory.Resident > static_cast<long>(Baseline->Resident * (1.0 + MemoryTolerance)))
			{
				MemoryOverFight = Fight;
				ADD_FAILURE() << "resident memory " << Memory.Resident << " bytes is over 5 percent above the first wave's " << Baseline->Resident;
				++FailuresBefore;
				std::printf("soak: fight %d: resident %.1f MiB, %+.2f%% over the first wave\n", Fight, MiB(Memory.Resident),
				            100.0 * (Memory.Resident - Baseline->Resident) / Baseline->Resident);
			}
			if (Fight == 1)
			{
				FirstTimers[Wave] = Seen.Timers;
			}
			else if (const auto First = FirstTimers.find(Wave); First != FirstTimers.end())
			{
				// Spawn points' and effects' timers come and go; a count that keeps climbing is a leak.
				EXPECT_LE(Seen.Timers, 2 * First->second + 32) << "live timers";
				bCountsBroken = bCountsBroken || Seen.Timers > 2 * First->second + 32;
			}
			if (Wave == 1)
			{
				Figures.First = Memory;
				FightStartObjects = LiveObjectsByClass();
			}
			Figures.Last = Memory;
			// The harness keeps every log line; what the game logs is counted, not held, so it is not counted as memory.
			LogLines += static_cast<int64>(Test->Log.Lines.size());
			Test->Log.Lines.clear();
			Test->Log.Lines.shrink_to_fit();
			return Seen;
		};

		bool bStalled = false;
		while (!FightOver())
		{
			Test->Tick();
			++Frames;
			Figures.Seconds += FTestWorld::FrameSeconds;
			ASSERT_FALSE(PoolsOfLevel.IsStale()) << "the level was left or reloaded during the fight after " << Figures.Seconds << " s ("
			                                     << PlayerDeaths << " player deaths)";
			int32 Out = 0;
			KillEnemiesDue(Figures.Kills, Out);
			Figures.MostOut = FMath::Max(Figures.MostOut, Out);
			// A wave is in when its spawn point has run its program: the book-keeping is checked with its enemies out.
			for (const ASpawnPoint* Point : FightPoints)
			{
				if (Point->SpawnerComponent->bDoneSpawning && WavesIn.insert(Point).second)
				{
					++Figures.Waves;
					CheckPoint(Figures.Waves);
				}
			}
			if (Figures.Seconds > LongestFight)
			{
				bStalled = true;
				break;
			}
		}
		EXPECT_FALSE(bStalled) << "the fight did not end in " << LongestFight << " s: " << WavesIn.size() << " of " << FightPoints.size()
		                       << " spawn points done, the others still spawning or with enemies out";
		const FCheckFigures End = CheckPoint(0);
		EXPECT_EQ(End.EnemiesOut, 0) << "the fight ended with enemies out";
		EXPECT_EQ(PlayerDeaths, 0) << "the player's side lost the fight";
		const AMotionControllerPawn* Player = Test->GetPawn<AMotionControllerPawn>();
		Figures.PlayerHealth = Player && Player->HealthComponent ? Player->HealthComponent->Health : 0.f;
		EXPECT_TRUE(FightListsEmpty()) << "a spawner list of the fight still reports enemies";
		for (const std::string& Gate : Gates)
		{
			EXPECT_TRUE(OpenedGates.count(Gate)) << Gate << " did not open when the fight was won";
			EXPECT_FALSE(EarlyGates.count(Gate)) << Gate << " opened before its list reported every enemy gone";
		}
		bCountsBroken = bCountsBroken || FailureCount() > FailuresBefore;
		Played += Figures.Seconds;
		TotalWaves += Figures.Waves;
		TotalKills += Figures.Kills;
		if (Fight == 1)
		{
			std::printf("soak: fight 1: %zu spawn points bring enemies, %zu spawner lists hold them, %zu gates; %d pooled (%d idle, %d out) at its end, "
			            "%d timers, %d actors, %d objects, resident %.1f MiB, heap %.2f MiB\n",
			            FightPoints.size(), FightLists.size(), Gates.size(), End.Pooled, End.Idle, End.InUse, End.Timers, Test->GetWorld()->GetActorList().Num(), FUObjectArray::Get().LiveCount(),
			            MiB(Figures.Last.Resident), MiB(Figures.Last.Heap));
		}
		Fights.push_back(Figures);
		PrintFight(Figures);
	}
	// The classes whose live objects grew in the last fight after its first wave: what a fight's growth is made of.
	for (const auto& [Class, Count] : LiveObjectsByClass())
	{
		const auto Before = FightStartObjects.find(Class);
		const int32 Start = Before == FightStartObjects.end() ? 0 : Before->second;
		if (Count > Start)
		{
			std::printf("soak: the last fight holds %d more %s objects than after its first wave (%d)\n", Count - Start, Class.c_str(), Count);
		}
	}
	// Teardown gives a level's memory back: each fight's first wave finds the heap where the first fight's did.
	long WorstFightStart = 0;
	long LivesMeasured = 0;
	long GrowthMeasured = 0;
	for (const FFightFigures& Fight : Fights)
	{
		WorstFightStart = FMath::Max(WorstFightStart, Fight.First.Heap - Fights.front().First.Heap);
		if (Fight.Lives() > 0)
		{
			LivesMeasured += Fight.Lives();
			GrowthMeasured += Fight.HeapGrowth();
		}
	}
	const FMemorySample End = FMemorySample::Take(static_cast<int32>(Fights.size()));
	const long BaseResident = Baseline ? Baseline->Resident : 0;
	std::printf("soak: %zu fights, %d waves, %lld kills, %.0f s of game time in %lld frames; a fight's first wave at most %+.1f KiB of heap above the first "
	            "fight's; %s bytes of growth per enemy life over %ld lives\n",
	            Fights.size(), TotalWaves, static_cast<long long>(TotalKills), Played, static_cast<long long>(Frames), WorstFightStart / 1024.0,
	            LivesMeasured > 0 ? std::to_string(GrowthMeasured / LivesMeasured).c_str() : "no", LivesMeasured);
	std::printf("soak: resident %.1f MiB after the first wave, %.1f MiB at the end (%+.2f%%); heap %.2f -> %.2f MiB; %lld log lines\n",
	            MiB(BaseResident), MiB(End.Resident), BaseResident ? 100.0 * (End.Resident - BaseResident) / BaseResident : 0.0,
	            MiB(Baseline ? Baseline->Heap : 0), MiB(End.Heap), static_cast<long long>(LogLines));
}

namespace
{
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
	} Options[] = { { "seconds", "CM_SOAK_SECONDS" }, { "map", "CM_SOAK_MAP" } };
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
			std::fprintf(stderr, "soak: unknown argument \"%s\" (options: --seconds N, --map PATH)\n", Text.c_str());
			return 2;
		}
	}
	FTypeRegistry::Get().ProcessPendingRegistrations();
	return RUN_ALL_TESTS();
}

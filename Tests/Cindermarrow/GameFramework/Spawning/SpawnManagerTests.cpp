// Spawner lists start and stop their members and report once every member is done and every member's actors are
// gone; spawner volumes start and stop the spawn points they overlapped when play began.

#include "Components/BrushComponent.h"
#include "Core/GameFramework/Spawning/SpawnManagerList.h"
#include "Core/GameFramework/Spawning/SpawnManagerVolume.h"
#include "Core/GameFramework/Spawning/SpawnPoint.h"
#include "Core/GameFramework/Spawning/SpawnerComponent.h"
#include "Engine/CollisionProfile.h"

#include "PoolTestTypes.h"
#include "SpawningTest.h"

namespace
{
	// Runs spawner lists and spawner volumes in a bare world and reads the result from listeners
	// that count events. Spawn points are built first, then handed to a list or left for a volume
	// to overlap; starting them and ticking the world makes their actors appear. The inherited
	// Listener hears the spawn points and ListListener hears the list, so a member's report is
	// never mistaken for the list's. Sending actors back to their pool is what makes them count as
	// destroyed. The pools have to exist before a spawn point is expected to bring anything in.
	class SpawnManagerListTest : public FSpawningTest
	{
	protected:
		// The base set-up runs first because it provides the world and the Listener that
		// SpawnSpawner binds.
		void SetUp() override
		{
			FSpawningTest::SetUp();
			SpawnPools({{Plain, 8}});
		}

		/** A spawn point that brings in one actor when started. */
		ASpawnPoint* SpawnPoint()
		{
			return SpawnSpawner<ASpawnPoint>(FVector::ZeroVector, [this](ASpawnPoint& Point) { Point.Instructions = {Instruction(Plain, 1)}; });
		}

		/** A list of the members, heard by its own listener. */
		ASpawnManagerList* SpawnList(const TArray<ASpawner*>& Members)
		{
			const FTransform Origin;
			ASpawnManagerList* List = World->SpawnActorDeferred<ASpawnManagerList>(ASpawnManagerList::StaticClass(), Origin);
			// Members are assigned between the deferred spawn and FinishSpawning, so they are in
			// place before the list begins play.
			List->Spawners = Members;
			List->FinishSpawning(Origin);
			// Every list gets a new listener, so a second call in one test starts from fresh
			// counters and drops the pointer to the earlier listener.
			ListListener = Spawn<ASpawningTestListener>();
			ListListener->Listen(List);
			return List;
		}

		ASpawningTestListener* ListListener = nullptr;
		UClass* const Plain = APoolTestPlainRootActor::StaticClass();
	};
}

TEST_F(SpawnManagerListTest, TheListReportsOnceEveryMemberHas)
{
	ASpawnPoint* First = SpawnPoint();
	ASpawnPoint* Second = SpawnPoint();
	// A missing member and one without a spawner component count as done and all destroyed.
	ASpawner* Plain = Spawn<ASpawner>();
	ASpawnManagerList* List = SpawnList({First, nullptr, Second, Plain});
	EXPECT_FALSE(List->DoneSpawning());

	First->StartSpawning();
	// Ticking is needed even for an instruction without a delay, because its actor comes from a
	// timer and not from the StartSpawning call.
	TickFor(0.1);
	EXPECT_TRUE(First->SpawnerComponent->bDoneSpawning);
	EXPECT_EQ(ListListener->DoneHeard, 0) << "one member is still to finish";
	EXPECT_FALSE(List->DoneSpawning());

	Second->StartSpawning();
	TickFor(0.1);
	EXPECT_TRUE(List->DoneSpawning());
	EXPECT_EQ(ListListener->DoneHeard, 1);
	EXPECT_FALSE(List->AllSpawnedActorsDestroyed());

	ASSERT_EQ(Listener->Spawned.Num(), 2);
	// Spawned is in order of arrival: entry 0 came from First and entry 1 from Second, so one
	// member's actor is still out after this return.
	APoolManager::ReturnToPool(Listener->Spawned[0]);
	EXPECT_EQ(ListListener->AllDestroyedHeard, 0);
	APoolManager::ReturnToPool(Listener->Spawned[1]);
	EXPECT_TRUE(List->AllSpawnedActorsDestroyed());
	EXPECT_EQ(ListListener->AllDestroyedHeard, 1);

	// The list's listeners were removed; one bound since hears the next successful check, when a finished member
	// reports done again.
	Second->StartSpawning();
	EXPECT_EQ(ListListener->DoneHeard, 1);
	ListListener->Listen(List);
	// No tick follows, since a start on a finished program reports done within the call.
	First->StartSpawning();
	EXPECT_EQ(ListListener->DoneHeard, 2);
}

TEST_F(SpawnManagerListTest, AListWithoutWorkingMembersIsDoneAndNeverReports)
{
	ASpawnManagerList* Empty = SpawnList({});
	EXPECT_TRUE(Empty->DoneSpawning());
	EXPECT_TRUE(Empty->AllSpawnedActorsDestroyed());
	Empty->StartAllSpawnersInList();
	Empty->StopAllSpawnersInList();
	// One sum checks both counters: the list answers true to both questions, yet neither event is
	// raised.
	EXPECT_EQ(ListListener->DoneHeard + ListListener->AllDestroyedHeard, 0);

	ASpawnManagerList* Unfit = SpawnList({nullptr, Spawn<ASpawner>()});
	EXPECT_TRUE(Unfit->DoneSpawning());
	EXPECT_TRUE(Unfit->AllSpawnedActorsDestroyed());
}

TEST_F(SpawnManagerListTest, StartAndStopReachTheMembersStillInTheLevel)
{
	ASpawnPoint* Kept = SpawnPoint();
	ASpawnPoint* Gone = SpawnPoint();
	ASpawnManagerList* List = SpawnList({Kept, nullptr, Gone});
	// The member is destroyed after the list was given it, so the list meets a null entry and a
	// destroyed one in the same pass.
	Gone->Destroy();

	List->StartAllSpawnersInList();
	EXPECT_TRUE(Kept->bIsSpawning);
	EXPECT_FALSE(Gone->bIsSpawning) << "a destroyed member is not started again";
	List->StopAllSpawnersInList();
	EXPECT_FALSE(Kept->bIsSpawning);
}

TEST_F(SpawnManagerListTest, ADestroyedMemberStillReportsItsActorsGone)
{
	ASpawnPoint* Member = SpawnPoint();
	ASpawnManagerList* List = SpawnList({Member});
	List->StartAllSpawnersInList();
	TickFor(0.1);
	ASSERT_EQ(Listener->Spawned.Num(), 1);
	EXPECT_EQ(ListListener->DoneHeard, 1);

	// Done has been reported by now, so the all-destroyed report is the one still open when the
	// member goes.
	Member->Destroy();
	EXPECT_FALSE(List->AllSpawnedActorsDestroyed()) << "its actor is still out";
	APoolManager::ReturnToPool(Listener->Spawned[0]);
	EXPECT_TRUE(List->AllSpawnedActorsDestroyed());
	EXPECT_EQ(ListListener->AllDestroyedHeard, 1);
}

namespace
{
	class SpawnManagerVolumeTest : public FSpawningTest
	{
	protected:
		// The volume collects at its begin play, from the overlaps the level has when play begins.
		SpawnManagerVolumeTest() : FSpawningTest([] {
			// If play had already begun, the volume would begin play as it is spawned, before the
			// test gives it an extent and a collision profile.
			FBareWorldOptions Options;
			Options.bBeginPlay = false;
			return Options;
		}())
		{
		}
	};
}

TEST_F(SpawnManagerVolumeTest, AVolumeStartsAndStopsTheSpawnPointsItOverlapped)
{
	SpawnPools({{APoolTestPlainRootActor::StaticClass(), 4}});
	const auto Program = [](ASpawnPoint& Point) { Point.Instructions = {Instruction(APoolTestPlainRootActor::StaticClass(), 1, 1.f)}; };
	ASpawnPoint* Inside = SpawnSpawner<ASpawningTestOverlapSpawnPoint>(FVector(100.f, 0.f, 0.f), Program);
	ASpawnPoint* Outside = SpawnSpawner<ASpawningTestOverlapSpawnPoint>(FVector(2000.f, 0.f, 0.f), Program);
	// At 100 on y it stands well within the 500 extent, so its position is not the reason it is
	// passed over.
	ASpawnPoint* NothingToOverlapWith = SpawnSpawner<ASpawnPoint>(FVector(0.f, 100.f, 0.f), Program);
	const FVector Origin = FVector::ZeroVector;
	ASpawnManagerVolume* Volume = Cast<ASpawnManagerVolume>(World->SpawnActor(ASpawnManagerVolume::StaticClass(), &Origin));
	Volume->GetBrushComponent()->SetBrushExtent(FVector(500.f, 500.f, 500.f));
	Volume->GetBrushComponent()->SetCollisionProfileName(UCollisionProfile::OverlapAll_ProfileName);
	ASpawnManagerVolume* Empty = Cast<ASpawnManagerVolume>(World->SpawnActor(ASpawnManagerVolume::StaticClass(), &Origin));
	World->BeginPlay();

	EXPECT_FALSE(Volume->GetActorEnableCollision()) << "collision goes off once the spawn points are collected";
	// The volume without an extent or profile is asked first, while Inside is idle; after the
	// other volume's start, a wrong find would not show.
	Empty->StartAllSpawnersInVolume();
	EXPECT_FALSE(Inside->bIsSpawning) << "a volume without collision finds nothing";
	Volume->StartAllSpawnersInVolume();
	EXPECT_TRUE(Inside->bIsSpawning);
	EXPECT_FALSE(Outside->bIsSpawning);
	EXPECT_FALSE(NothingToOverlapWith->bIsSpawning) << "found only through a component of its own that overlaps";
	Volume->StopAllSpawnersInVolume();
	EXPECT_FALSE(Inside->bIsSpawning);
}

// The spawner component: actors taken from the pools for an instruction, counted, lifted clear of the component and
// announced; counts lowered when they return; done and all-destroyed raised as the spawner's events.

#include "Components/CapsuleComponent.h"
#include "Core/GameFramework/Spawning/SpawnerComponent.h"
#include "Core/Pool/PoolManager.h"
#include "Core/Pool/SpawnerRef.h"
#include "Engine/World.h"
#include "Support/BareWorld.h"

#include "PoolTestTypes.h"

#include <gtest/gtest.h>

namespace
{
	// Drives a spawner component directly, without a spawn program. SpawnFor requests an actor on
	// behalf of an instruction number; the component takes it from a pool, raises that number's
	// count and announces it. A return to the pool finds its way back to the component and lowers
	// the same count. The spawner listens to its own events, so their counters are read from it.
	// NotifyDoneSpawning has to be called before counts that drop to zero are reported as all
	// destroyed.
	class SpawnerComponentTest : public FBareWorldTest
	{
	protected:
		void SetUp() override
		{
			FBareWorldTest::SetUp();
			const FTransform Origin;
			APoolManager* Manager = World->SpawnActorDeferred<APoolManager>(APoolManager::StaticClass(), Origin);
			for (UClass* Class : {APoolTestActor::StaticClass(), APoolTestCharacter::StaticClass(), APoolTestPlainRootActor::StaticClass(),
				 APoolTestCapsuleCharacter::StaticClass()})
			{
				FActorPool Pool;
				// Three per class is small enough for a test to use a pool up: the fourth request
				// gets null.
				Pool.NumberOfActors = 3;
				Manager->ActorPools.Add(TSubclassOf<AActor>(Class), std::move(Pool));
			}
			// The pools are filled when the manager begins play, so they are all added before this
			// call.
			Manager->FinishSpawning(Origin);
			// The spawner stands away from the world origin, so an actor's x of 100 shows that it
			// was placed at the spawner.
			const FVector At(100.f, 0.f, 0.f);
			Spawner = Cast<APoolTestSpawner>(World->SpawnActor(APoolTestSpawner::StaticClass(), &At, nullptr));
			Spawner->OnDoneSpawning.AddDynamic(Spawner, &APoolTestSpawner::HandleDone);
			Spawner->OnAllSpawnedActorsDestroyed.AddDynamic(Spawner, &APoolTestSpawner::HandleAllDestroyed);
			Spawner->OnActorSpawned.AddDynamic(Spawner, &APoolTestSpawner::HandleSpawned);
		}

		AActor* SpawnFor(int32 Instruction, UClass* Class = APoolTestActor::StaticClass(), const FVector& Direction = FVector::ZeroVector)
		{
			// The FSpawnerRef ties the actor to this spawner and instruction number, which lets a
			// later return lower the right count. A zero Direction, the default, means no lift.
			return Spawner->SpawnerComponent->SpawnActor(Class, FSpawnerRef(Spawner, Instruction), Direction, FVector::ZeroVector);
		}

		APoolTestSpawner* Spawner = nullptr;
	};
}

TEST_F(SpawnerComponentTest, SpawnedActorsAreCountedPerInstructionAndAnnounced)
{
	USpawnerComponent* Component = Spawner->SpawnerComponent;
	AActor* A = SpawnFor(-1);
	AActor* B = SpawnFor(2);
	ASSERT_TRUE(A && B);
	EXPECT_EQ(Component->GetActorsInSceneByInstruction(-1), 1) << "a spawner without instructions counts under -1";
	EXPECT_EQ(Component->GetActorsInSceneByInstruction(2), 1);
	EXPECT_EQ(Component->GetActorsInSceneByInstruction(7), 0);
	EXPECT_EQ(Spawner->SpawnedHeard, (TArray<AActor*>{A, B}));

	APoolManager::ReturnToPool(B);
	APoolManager::ReturnToPool(B);
	EXPECT_EQ(Component->GetActorsInSceneByInstruction(2), 0) << "a second return lowers nothing";
	Component->ActorsInSceneByInstruction.Add(5, 0);
	AActor* C = SpawnFor(5);
	// Adding an existing key to a TMap replaces its value, so the count is forced from 1 back to 0
	// while C is still out; the return must then not take it to -1.
	Component->ActorsInSceneByInstruction.Add(5, 0);
	APoolManager::ReturnToPool(C);
	EXPECT_EQ(Component->GetActorsInSceneByInstruction(5), 0) << "a count at 0 stays 0";
}

TEST_F(SpawnerComponentTest, NothingIsCountedWhenThePoolsHaveNothing)
{
	for (int32 Index = 0; Index < 3; ++Index)
	{
		ASSERT_NE(SpawnFor(0), nullptr);
	}
	EXPECT_EQ(SpawnFor(0), nullptr);
	// This request also leaves count and announcements alone: both stay at 3 after two failures.
	EXPECT_EQ(SpawnFor(0, APoolTestChildActor::StaticClass()), nullptr) << "no pool for the class";
	EXPECT_EQ(Spawner->SpawnerComponent->GetActorsInSceneByInstruction(0), 3);
	EXPECT_EQ(Spawner->SpawnedHeard.Num(), 3);
}

TEST_F(SpawnerComponentTest, TheLiftRule)
{
	const FVector Up(0.f, 0.f, 1.f);
	AActor* Capsule = SpawnFor(0, APoolTestCapsuleCharacter::StaticClass(), Up);
	ASSERT_NE(Capsule, nullptr);
	Capsule->SetActorScale3D(FVector(1.f, 1.f, 1.f));
	EXPECT_NEAR(Capsule->GetActorLocation().Z, 88.f + 10.f, 1.e-3f) << "a capsule root lifts by its scaled half height";

	AActor* Character = SpawnFor(0, APoolTestCharacter::StaticClass(), Up);
	ASSERT_NE(Character, nullptr);
	// The character's root is a plain component, so its bounds decide: the capsule (34 x 88) gives a half extent of 88.
	FVector Origin;
	FVector Extent;
	Character->GetActorBounds(true, Origin, Extent);
	// GetActorBounds already gives half sizes, and the lift takes half of that again: 0.5 * 88 +
	// 10 = 54, against 98 for the capsule root above.
	EXPECT_NEAR(Character->GetActorLocation().Z, 0.5f * Extent.Z + 10.f, 1.e-3f);
	EXPECT_NEAR(Character->GetActorLocation().X, 100.f, 1.e-3f);

	AActor* Plain = SpawnFor(0, APoolTestPlainRootActor::StaticClass(), Up);
	ASSERT_NE(Plain, nullptr);
	EXPECT_NEAR(Plain->GetActorLocation().Z, 10.f, 1.e-3f) << "no colliding component: only the clearance";

	AActor* Still = SpawnFor(0, APoolTestActor::StaticClass(), FVector::ZeroVector);
	ASSERT_NE(Still, nullptr);
	EXPECT_TRUE(Still->GetActorLocation().Equals(FVector(100.f, 0.f, 0.f), 1.e-3f)) << "a zero direction lifts nothing";
}

TEST_F(SpawnerComponentTest, DoneWithNothingAliveRaisesBothEvents)
{
	USpawnerComponent* Component = Spawner->SpawnerComponent;
	// With no counts at all, the check made on finishing succeeds at once, so both events arrive
	// within this call and no return is needed.
	Component->NotifyDoneSpawning();
	EXPECT_TRUE(Component->bDoneSpawning);
	EXPECT_TRUE(Component->bAllSpawnedActorsDestroyed);
	EXPECT_EQ(Spawner->DoneHeard, 1);
	EXPECT_EQ(Spawner->AllDestroyedHeard, 1);
}

TEST_F(SpawnerComponentTest, AllDestroyedIsHeardOncePerListener)
{
	USpawnerComponent* Component = Spawner->SpawnerComponent;
	AActor* A = SpawnFor(0);
	AActor* B = SpawnFor(0);
	Component->NotifyDoneSpawning();
	EXPECT_EQ(Spawner->DoneHeard, 1);
	EXPECT_EQ(Spawner->AllDestroyedHeard, 0);
	// The count for instruction 0 goes from 2 to 1 here, which is not enough; the next return
	// takes it to 0 and raises the event.
	APoolManager::ReturnToPool(A);
	EXPECT_FALSE(Component->bAllSpawnedActorsDestroyed);
	APoolManager::ReturnToPool(B);
	EXPECT_TRUE(Component->bAllSpawnedActorsDestroyed);
	EXPECT_EQ(Spawner->AllDestroyedHeard, 1);

	// The listener was removed: a later return reaches only listeners bound since.
	AActor* C = SpawnFor(0);
	// The spawner is still marked done, so the count going to 1 and back to 0 completes the check
	// again, this time with nobody bound to hear it.
	APoolManager::ReturnToPool(C);
	EXPECT_EQ(Spawner->AllDestroyedHeard, 1);
	Spawner->OnAllSpawnedActorsDestroyed.AddDynamic(Spawner, &APoolTestSpawner::HandleAllDestroyed);
	AActor* D = SpawnFor(0);
	APoolManager::ReturnToPool(D);
	EXPECT_EQ(Spawner->AllDestroyedHeard, 2);
}

TEST_F(SpawnerComponentTest, AReturnLowersOnlyAPositiveCountAndChecksOnlyOnceDone)
{
	USpawnerComponent* Component = Spawner->SpawnerComponent;
	// Counts are written straight into the map, so the returns can be tried without any pooled
	// actor.
	Component->ActorsInSceneByInstruction.Add(0, 1);
	Component->ActorsInSceneByInstruction.Add(1, 0);
	Component->NotifySpawnedActorReturned(3);
	EXPECT_FALSE(Component->ActorsInSceneByInstruction.Contains(3)) << "an instruction without a count gets none";
	Component->NotifySpawnedActorReturned(1);
	EXPECT_EQ(Component->GetActorsInSceneByInstruction(1), 0);
	Component->NotifySpawnedActorReturned(0);
	EXPECT_EQ(Component->GetActorsInSceneByInstruction(0), 0);
	// Both counts are 0 by now, but NotifyDoneSpawning was never called, and an unfinished owner
	// may still bring in more.
	EXPECT_FALSE(Component->bAllSpawnedActorsDestroyed) << "nothing is checked before the owner has finished";
	EXPECT_EQ(Spawner->AllDestroyedHeard, 0);
}

TEST_F(SpawnerComponentTest, WithoutAPoolManagerNothingSpawns)
{
	// The component gets its actors through this one shared manager; once it is gone, a request
	// has to give null and leave the count at 0.
	APoolManager::Instance->Destroy();
	EXPECT_EQ(SpawnFor(0), nullptr);
	EXPECT_EQ(Spawner->SpawnerComponent->GetActorsInSceneByInstruction(0), 0);
}

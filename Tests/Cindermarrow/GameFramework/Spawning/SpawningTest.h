#pragma once

// The world the spawner tests stand on: a bare world with a pool manager, a listener for the spawners' events, and
// helpers to build spawners and programs and to let time pass.

#include "Core/GameFramework/Spawning/SpawnInstruction.h"
#include "Core/GameFramework/Spawning/Spawner.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/World.h"
#include "Support/BareWorld.h"

#include "SpawningTestTypes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

/** A pool manager in the world with a pool of the given size per class; filled when it begins play. */
inline APoolManager* SpawnPoolManager(UWorld* World, std::initializer_list<std::pair<UClass*, int32>> Pools)
{
	const FTransform Origin;
	APoolManager* Manager = World->SpawnActorDeferred<APoolManager>(APoolManager::StaticClass(), Origin);
	for (const auto& [Class, Count] : Pools)
	{
		FActorPool Pool;
		Pool.NumberOfActors = Count;
		Manager->ActorPools.Add(TSubclassOf<AActor>(Class), std::move(Pool));
	}
	Manager->FinishSpawning(Origin);
	return Manager;
}

class FSpawningTest : public FBareWorldTest
{
protected:
	using FBareWorldTest::FBareWorldTest;

	void SetUp() override
	{
		FBareWorldTest::SetUp();
		Listener = Spawn<ASpawningTestListener>();
	}

	/** A pool manager with a pool of the given size per class; filled when it begins play. */
	APoolManager* SpawnPools(std::initializer_list<std::pair<UClass*, int32>> Pools) const
	{
		return SpawnPoolManager(World, Pools);
	}

	/** A spawner of T at the location, set up by Configure before it begins play, and heard by the listener. */
	template <typename T, typename FConfigure>
	T* SpawnSpawner(const FVector& Location, FConfigure&& Configure, const FRotator& Rotation = FRotator::ZeroRotator) const
	{
		const FTransform Transform(Rotation, Location);
		T* Spawner = World->SpawnActorDeferred<T>(T::StaticClass(), Transform);
		Configure(*Spawner);
		Spawner->FinishSpawning(Transform);
		Listener->Listen(Spawner);
		return Spawner;
	}

	/** The world's clock. */
	double Now() const { return static_cast<double>(World->GetTimeSeconds()); }

	/** Runs frames until the clock has advanced by at least Seconds. */
	void TickFor(double Seconds) const
	{
		const double End = Now() + Seconds;
		while (Now() < End)
		{
			Tick();
		}
	}

	/** One instruction of a program. */
	static FSpawnInstruction Instruction(UClass* Class, int32 Number, float Delay = 0.f, float Between = 0.f, int32 Max = 0)
	{
		FSpawnInstruction Result;
		Result.ActorType = Class;
		Result.NumberOfActors = Number;
		Result.SpawnDelay = Delay;
		Result.TimeBetweenSpawns = Between;
		Result.MaxNumberOfActorsInScene = Max;
		return Result;
	}

	/** Whether To - From is Wait: a timer fires in the first frame after it expires, so each timer on the way may add
	 *  up to one frame. */
	static ::testing::AssertionResult IsGap(double From, double To, double Wait, int32 Timers = 1)
	{
		const double Gap = To - From;
		if (Gap < Wait - 1.e-4 || Gap > Wait + Timers * FBareWorld::FrameSeconds + 1.e-4)
		{
			return ::testing::AssertionFailure() << "the gap is " << Gap << " s, not " << Wait << " s";
		}
		return ::testing::AssertionSuccess();
	}

	ASpawningTestListener* Listener = nullptr;
};

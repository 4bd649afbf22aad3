#pragma once

// The world the bullet and shooting tests stand on: the project's collision profiles, a bare world, a pool manager
// filled with the pools a test names, and looks at the audio actors that play a sound and at a bullet's pool state.

#include "Cindermarrow/Characters/PlayerTest.h"
#include "Components/AudioComponent.h"
#include "Core/Audio/AudioActor.h"
#include "Core/Pool/PoolManager.h"
#include "EngineUtils.h"
#include "Sound/SoundWave.h"
#include "Support/BareWorld.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "WeaponTestTypes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

class FWeaponTest : public FBareWorldTest
{
protected:
	/** Where pooled actors wait. */
	static inline const FVector Parked = FVector(1000000.f, 1000000.f, 1000000.f);

	/** A pool manager with a pool of the given size per class, filled as it begins play; Configure runs on each
	 *  pooled actor right after the fill, as content defaults would. */
	template <typename FConfigure>
	APoolManager* SpawnPools(std::initializer_list<std::pair<UClass*, int32>> Pools, FConfigure&& Configure) const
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
		for (const auto& [Class, Count] : Pools)
		{
			for (TActorIterator<AActor> It(World, Class); It; ++It)
			{
				Configure(**It);
			}
		}
		return Manager;
	}
	APoolManager* SpawnPools(std::initializer_list<std::pair<UClass*, int32>> Pools) const
	{
		return SpawnPools(Pools, [](AActor&) {});
	}

	/** A gun at the location whose muzzle fires the test bullet, begun play. */
	AWeaponTestGun* SpawnGun(const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator) const
	{
		AWeaponTestGun* Gun = Spawn<AWeaponTestGun>(Location, Rotation);
		Gun->Muzzle->BulletType = AWeaponTestBullet::StaticClass();
		return Gun;
	}

	/** Audio actors of the world playing the sound, in actor order. */
	TArray<AAudioActor*> Playing(const USoundBase* Sound) const
	{
		TArray<AAudioActor*> Result;
		for (TActorIterator<AAudioActor> It(World); It; ++It)
		{
			if (It->AudioComponent && It->AudioComponent->Sound == Sound && It->AudioComponent->IsPlaying())
			{
				Result.Add(*It);
			}
		}
		return Result;
	}

	/** A sound of a second, for the test alone. */
	static USoundWave* NewSound()
	{
		USoundWave* Sound = NewObject<USoundWave>(GetTransientPackage());
		Sound->Duration = 1.f;
		return Sound;
	}

	/** Whether the pooled actor waits in its pool: hidden and parked. */
	static bool IsPooled(const AActor* Actor)
	{
		return Actor && Actor->IsHidden() && Actor->GetActorLocation().Equals(Parked, 1.f);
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

	FScopedProjectCollision Collision;
};

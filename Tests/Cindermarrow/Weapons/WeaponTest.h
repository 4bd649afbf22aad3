#pragma once

// The world the bullet and shooting tests stand on: the spawner tests' world with its pools, the project's collision
// profiles, pooled actors set up as content would, and looks at the audio actors that play a sound and at a bullet's pool state.

#include "Cindermarrow/Characters/PlayerTest.h"
#include "Cindermarrow/GameFramework/Spawning/SpawningTest.h"
#include "Components/AudioComponent.h"
#include "Core/Audio/AudioActor.h"
#include "Core/Pool/PoolManager.h"
#include "EngineUtils.h"
#include "Sound/SoundWave.h"
#include "Support/BareWorld.h"
#include "Support/PlayingSounds.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "WeaponTestTypes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

class FWeaponTest : public FSpawningTest
{
protected:
	/** Where pooled actors wait. */
	static inline const FVector Parked = FVector(1000000.f, 1000000.f, 1000000.f);

	using FSpawningTest::SpawnPools;

	/** SpawnPools, then Configure on each pooled actor, as content defaults would set it. */
	template <typename FConfigure>
	APoolManager* SpawnPools(std::initializer_list<std::pair<UClass*, int32>> Pools, FConfigure&& Configure) const
	{
		APoolManager* Manager = FSpawningTest::SpawnPools(Pools);
		for (const auto& [Class, Count] : Pools)
		{
			for (TActorIterator<AActor> It(World, Class); It; ++It)
			{
				Configure(**It);
			}
		}
		return Manager;
	}

	/** A gun at the location whose muzzle fires the test bullet, begun play. */
	AWeaponTestGun* SpawnGun(const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator) const
	{
		AWeaponTestGun* Gun = Spawn<AWeaponTestGun>(Location, Rotation);
		Gun->Muzzle->BulletType = AWeaponTestBullet::StaticClass();
		return Gun;
	}

	/** Audio actors of the world playing the sound, in actor order. */
	TArray<AAudioActor*> Playing(const USoundBase* Sound) const { return AudioActorsPlaying(World, Sound); }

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

	FScopedProjectCollision Collision;
};

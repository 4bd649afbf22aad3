#pragma once

// The world the tests of the game's sound services stand on: a bare world where a pool manager and an audio manager
// can be spawned, sounds made in code, plain audio components to play, and time let pass on the audio clock.

#include "AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Core/Audio/AudioActor.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/World.h"
#include "Sound/SoundBase.h"
#include "Support/BareWorld.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "AudioTestTypes.h"
#include "EffectsTestTypes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

class FAudioTest : public FBareWorldTest
{
protected:
	/** No general audio-actor pool. */
	static constexpr int32 NoGeneralPool = -2;

	void SetUp() override
	{
		FBareWorldTest::SetUp();
		Listener = NewObject<UAudioTestListener>(World);
	}

	/** A sound of that length, or a looping one. */
	USoundBase* MakeSound(float Duration, bool bLooping = false) const
	{
		USoundBase* Sound = NewObject<USoundBase>(GetTransientPackage());
		Sound->Duration = Duration;
		Sound->bLooping = bLooping;
		return Sound;
	}

	/** A registered pool manager with a pool per (sound, size) and, unless NoGeneralPool, a general audio-actor pool. */
	APoolManager* SpawnPools(std::initializer_list<std::pair<USoundBase*, int32>> SoundPools, int32 GeneralAudioActors = NoGeneralPool) const
	{
		const FTransform Origin;
		APoolManager* Manager = World->SpawnActorDeferred<APoolManager>(APoolManager::StaticClass(), Origin);
		for (const auto& [Sound, Size] : SoundPools)
		{
			FActorPool Pool;
			Pool.NumberOfActors = Size;
			Manager->SoundActorPools.Add(Sound, std::move(Pool));
		}
		if (GeneralAudioActors != NoGeneralPool)
		{
			FActorPool Pool;
			Pool.NumberOfActors = GeneralAudioActors;
			Manager->ActorPools.Add(TSubclassOf<AActor>(AAudioActor::StaticClass()), std::move(Pool));
		}
		Manager->FinishSpawning(Origin);
		return Manager;
	}

	/** A registered audio manager. */
	AAudioManager* SpawnAudioManager() const { return Spawn<AAudioManager>(); }

	/** A plain audio component of a new actor at the location, with the sound, not playing. */
	UAudioComponent* MakeComponent(USoundBase* Sound, const FVector& Location = FVector::ZeroVector) const
	{
		AEffectsTestActor* Actor = Spawn<AEffectsTestActor>(Location);
		Actor->Audio->Sound = Sound;
		return Actor->Audio;
	}

	/** The track's layers as components (null for an empty layer); empty when the track has no entry. */
	TArray<UAudioComponent*> Layers(EAudioTrack Track) const
	{
		TArray<UAudioComponent*> Result;
		if (const auto* Found = AAudioManager::Instance ? AAudioManager::Instance->TrackLayers.Find(Track) : nullptr)
		{
			for (const TWeakObjectPtr<UAudioComponent>& Layer : *Found)
			{
				Result.Add(Layer.Get());
			}
		}
		return Result;
	}

	/** Runs the frames that cover the seconds. */
	void TickSeconds(float Seconds) const
	{
		Tick(static_cast<int32>(Seconds / FBareWorld::FrameSeconds + 0.5f));
	}

	FAudioRecorder& Recorder() const { return World->GetAudioDevice()->GetRecorder(); }

	UAudioTestListener* Listener = nullptr;
};

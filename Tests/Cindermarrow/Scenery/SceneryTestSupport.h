#pragma once

// What the scenery tests share: a bare world with a pool manager, so that the pieces' sounds play from pooled audio
// actors, and a look at which audio actors play a sound and where they hang.

#include "Components/AudioComponent.h"
#include "Core/Audio/AudioActor.h"
#include "Core/Pool/PoolManager.h"
#include "EngineUtils.h"
#include "Sound/SoundWave.h"
#include "Support/BareWorld.h"
#include "Support/PlayingSounds.h"
#include "UObject/UObjectGlobals.h"

class FSceneryTest : public FBareWorldTest
{
protected:
	void SetUp() override
	{
		FBareWorldTest::SetUp();
		Spawn<APoolManager>();
		ASSERT_NE(APoolManager::Instance, nullptr);
	}

	/** Audio actors of the world playing the sound, in actor order. */
	TArray<AAudioActor*> Playing(const USoundBase* Sound) const { return AudioActorsPlaying(World, Sound); }

	/** The component the only audio actor playing the sound hangs from; null when none or several play it. */
	USceneComponent* PlayedAt(const USoundBase* Sound) const
	{
		const TArray<AAudioActor*> Actors = Playing(Sound);
		return Actors.Num() == 1 && Actors[0]->GetRootComponent() ? Actors[0]->GetRootComponent()->GetAttachParent() : nullptr;
	}

	/** A sound of a second, for the test alone. */
	static USoundWave* NewSound()
	{
		USoundWave* Sound = NewObject<USoundWave>();
		Sound->Duration = 1.f;
		return Sound;
	}
};

#pragma once

// Which pooled audio actors of a world play a sound: what the tests of sound-making game pieces look at.

#include "Components/AudioComponent.h"
#include "Core/Audio/AudioActor.h"
#include "Engine/World.h"
#include "EngineUtils.h"

/** Audio actors of the world playing the sound, in actor order. */
inline TArray<AAudioActor*> AudioActorsPlaying(UWorld* World, const USoundBase* Sound)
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

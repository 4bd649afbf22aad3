#pragma once

// The shared fixture of the audio and particle tests: a bare level (the engine's game mode and game instance), a
// listener for finished events, and a way to run frames until something stops.

#include "EffectsTestTypes.h"
#include "Engine/GameInstance.h"
#include "GameFramework/GameModeBase.h"
#include "Support/TestWorld.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

class FEffectsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AGameModeBase::StaticClass();
		Options.GameInstanceClass = UGameInstance::StaticClass();
		Test = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(Test->IsReady()) << *Test->GetError();
		Listener = NewObject<UEffectsTestListener>(Test->GetWorld());
	}

	/** Frames run until Running() turns false, up to a limit (the limit when it never does). */
	template <typename PredicateType>
	int32 FramesWhile(PredicateType Running, int32 Limit = 2000) const
	{
		int32 Frames = 0;
		while (Running() && Frames < Limit)
		{
			Test->Tick();
			++Frames;
		}
		return Frames;
	}

	TUniquePtr<FTestWorld> Test;
	UEffectsTestListener* Listener = nullptr;
};

// The world's clocks over a long run: game time and real time keep up with the frames played, and the timers'
// clock reads the same.

#include "Engine/World.h"
#include "TimerManager.h"

#include <gtest/gtest.h>

TEST(WorldTime, AThousandSecondsOfFramesReadAsAThousandSeconds)
{
	UWorld* World = UWorld::CreateWorld(FName("ClockMap"), 1);
	World->BeginPlay();
	for (int32 Index = 0; Index < 90 * 1000; ++Index)
	{
		World->Tick(1.f / 90.f);
	}
	// Adding 1/90 s a frame in single precision would read about 999.77 s here.
	EXPECT_NEAR(World->GetTimeSeconds(), 1000.f, 1.e-3f);
	EXPECT_NEAR(World->GetRealTimeSeconds(), 1000.f, 1.e-3f);
	EXPECT_EQ(World->GetTimeSeconds(), static_cast<float>(World->GetTimerManager().GetTime()));
	World->DestroyWorld(EEndPlayReason::Quit);
}

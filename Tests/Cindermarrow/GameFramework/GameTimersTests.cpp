// The game's one-shot timer: a positive delay arms an ordinary timer, a delay of 0 or less runs the target on the next
// tick instead of never, and a kept handle can replace or cancel either kind.

#include "Core/GameFramework/GameTimers.h"

#include "DamageTestTypes.h"
#include "Support/BareWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	class GameTimersTest : public FBareWorldTest
	{
	protected:
		void SetUp() override
		{
			FBareWorldTest::SetUp();
			Target = NewObject<UDamageTestListener>(World);
		}

		/** Counts its calls in EventCount. */
		UDamageTestListener* Target = nullptr;
	};
}

TEST_F(GameTimersTest, ADelayFiresOnceAfterItsTimeAndNoDelayFiresOnTheNextTick)
{
	struct FCase
	{
		const char* What;
		float Delay;
		/** Frames after which the target has still not run, and after which it has run once. */
		int32 FramesBefore;
		int32 FramesAfter;
	};
	const FCase Cases[] = {
		{"half a second", 0.5f, 44, 47},
		{"zero", 0.f, 0, 1},
		{"negative", -2.f, 0, 1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		Target->EventCount = 0;
		GameTimers::SetTimerOrNextTick(Target, &UDamageTestListener::RecordEvent, Case.Delay);
		EXPECT_EQ(Target->EventCount, 0) << "never inside the arming call";
		Tick(Case.FramesBefore);
		EXPECT_EQ(Target->EventCount, 0);
		Tick(Case.FramesAfter - Case.FramesBefore);
		EXPECT_EQ(Target->EventCount, 1);
		Tick(90);
		EXPECT_EQ(Target->EventCount, 1) << "one shot";
	}
}

TEST_F(GameTimersTest, AKeptHandleReplacesOrCancelsEitherKind)
{
	FTimerHandle Handle;

	// A next-tick call replaced by a delay: only the delayed call runs.
	GameTimers::SetTimerOrNextTick(Handle, Target, &UDamageTestListener::RecordEvent, 0.f);
	GameTimers::SetTimerOrNextTick(Handle, Target, &UDamageTestListener::RecordEvent, 0.5f);
	Tick();
	EXPECT_EQ(Target->EventCount, 0);
	Tick(46);
	EXPECT_EQ(Target->EventCount, 1);

	// A delay replaced by a next-tick call: the call runs at once and the delay never.
	GameTimers::SetTimerOrNextTick(Handle, Target, &UDamageTestListener::RecordEvent, 0.5f);
	GameTimers::SetTimerOrNextTick(Handle, Target, &UDamageTestListener::RecordEvent, -1.f);
	Tick();
	EXPECT_EQ(Target->EventCount, 2);
	Tick(90);
	EXPECT_EQ(Target->EventCount, 2);

	// A next-tick call cleared through its handle never runs.
	GameTimers::SetTimerOrNextTick(Handle, Target, &UDamageTestListener::RecordEvent, 0.f);
	ASSERT_TRUE(Handle.IsValid());
	World->GetTimerManager().ClearTimer(Handle);
	Tick(2);
	EXPECT_EQ(Target->EventCount, 2);

	// Handles nobody keeps are independent: both calls run.
	GameTimers::SetTimerOrNextTick(Target, &UDamageTestListener::RecordEvent, 0.f);
	GameTimers::SetTimerOrNextTick(Target, &UDamageTestListener::RecordEvent, 0.f);
	Tick();
	EXPECT_EQ(Target->EventCount, 4);
}

TEST_F(GameTimersTest, WithoutAWorldNothingIsArmed)
{
	UDamageTestListener* Homeless = NewObject<UDamageTestListener>(GetTransientPackage());
	FTimerHandle Handle;
	GameTimers::SetTimerOrNextTick(Handle, Homeless, &UDamageTestListener::RecordEvent, 0.f);
	EXPECT_FALSE(Handle.IsValid());
	Tick(2);
	EXPECT_EQ(Homeless->EventCount, 0);
}

/*
 * Sends haptic requests through the player controller and reads back its list of recorded calls,
 * which must hold the kind, hand, values and time of each accepted request in call order.
 */
#include "GameFramework/PlayerController.h"
#include "Haptics/HapticFeedbackEffect_Base.h"
#include "Support/TestWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

TEST(HapticsTests, TheRecorderKeepsEveryCallInOrderAndANullEffectDoesNothing)
{
	FTestWorld World;
	APlayerController* Player = World.GetPlayerController();
	UHapticFeedbackEffect_Base* Effect = NewObject<UHapticFeedbackEffect_Base>(GetTransientPackage(), UHapticFeedbackEffect_Base::StaticClass());
	Effect->Duration = 0.25f;

	// This call must leave no record, so entry 0 below is the later Play call and the count is 3,
	// not 4.
	Player->PlayHapticEffect(nullptr, EControllerHand::Left);
	// Nine frames put the next call at 0.1 seconds, that is 1/90 of a second per frame.
	World.Tick(9);
	Player->PlayHapticEffect(Effect, EControllerHand::Right, 0.5f, true);
	Player->SetHapticsByValue(0.3f, 0.7f, EControllerHand::Left);
	Player->StopHapticEffect(EControllerHand::Right);

	const TArray<FHapticFeedbackCall>& Calls = Player->GetHapticCalls();
	ASSERT_EQ(Calls.Num(), 3);
	EXPECT_EQ(Calls[0].Kind, FHapticFeedbackCall::EKind::Play);
	EXPECT_EQ(Calls[0].Effect, Effect);
	EXPECT_EQ(Calls[0].Hand, EControllerHand::Right);
	EXPECT_FLOAT_EQ(Calls[0].Scale, 0.5f);
	EXPECT_TRUE(Calls[0].bLoop);
	EXPECT_NEAR(Calls[0].TimeSeconds, 0.1f, 1e-5f);
	EXPECT_EQ(Calls[1].Kind, FHapticFeedbackCall::EKind::SetHapticsByValue);
	EXPECT_EQ(Calls[1].Hand, EControllerHand::Left);
	EXPECT_FLOAT_EQ(Calls[1].Frequency, 0.3f);
	EXPECT_FLOAT_EQ(Calls[1].Amplitude, 0.7f);
	EXPECT_EQ(Calls[2].Kind, FHapticFeedbackCall::EKind::StopHapticEffect);
	EXPECT_EQ(Calls[2].Hand, EControllerHand::Right);
	// Playing at scale 0.5 and looping leaves the effect's own duration alone.
	EXPECT_FLOAT_EQ(Effect->GetDuration(), 0.25f);
}

/*
 * Checks camera fades and post-process blendables through the state they leave on the camera.
 * Fades are started on the camera manager or through the player controller, the test world is
 * ticked in frames of 1/90 s, and FadeAmount and bEnableFading are read back. The controller's
 * calls end up in the same fade state and the same call list as the manager's own.
 */
#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "Support/TestWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

TEST(CameraFadeTests, AFadeRunsLinearlyInDilatedTimeThenHoldsOrClears)
{
	struct FCase
	{
		const char* Name;
		float Duration;
		bool bHold;
		float Dilation;
		/** Frames run, and the amount and fading state after them. */
		int32 Frames;
		float Amount;
		bool bFading;
	};
	// A 1 s fade from 0.2 to 1.0 (so 0.8 a second), in frames of 1/90 s.
	const FCase Cases[] = {
		{ "halfway", 1.f, false, 1.f, 45, 0.6f, true },
		{ "half speed when time runs at half", 1.f, false, 0.5f, 90, 0.6f, true },
		{ "held at the end", 1.f, true, 1.f, 100, 1.f, true },
		{ "cleared at the end", 1.f, false, 1.f, 100, 0.f, false },
		{ "no duration, held: jumps to the end", 0.f, true, 1.f, 1, 1.f, true },
		{ "no duration, not held: cleared after the frame", 0.f, false, 1.f, 1, 0.f, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A new world for each case, so that no held fade or time dilation carries over.
		FTestWorld World;
		UGameplayStatics::SetGlobalTimeDilation(World.GetWorld(), Case.Dilation);
		APlayerCameraManager* Camera = World.GetPlayerController()->PlayerCameraManager;
		Camera->StartCameraFade(0.2f, 1.f, Case.Duration, FLinearColor::Red, false, Case.bHold);
		World.Tick(Case.Frames);
		// For example, 45 frames are 0.5 s, giving 0.2 + 0.5 * 0.8 = 0.6. At half dilation it
		// takes 90 frames to get there.
		EXPECT_NEAR(Camera->FadeAmount, Case.Amount, 1e-4f);
		// A held fade still counts as fading after its duration; only an unheld one switches the
		// flag off.
		EXPECT_EQ(Camera->bEnableFading, Case.bFading);
		EXPECT_EQ(Camera->FadeColor, FLinearColor::Red);
	}
}

TEST(CameraFadeTests, TheControllersFadeReplacesAHeldFadeAndEveryCallIsRecorded)
{
	FTestWorld World;
	APlayerController* Player = World.GetPlayerController();
	APlayerCameraManager* Camera = Player->PlayerCameraManager;

	Camera->StartCameraFade(0.f, 1.f, 0.1f, FLinearColor::Black, false, true);
	World.Tick(20);
	ASSERT_FLOAT_EQ(Camera->FadeAmount, 1.f);
	// A short red flash from 0.5 to 0, unheld, over the held black.
	Player->ClientSetCameraFade(true, FColor(255, 0, 0), FVector2D(0.5f, 0.f), 0.2f);
	// The start value applies at once, before any tick.
	EXPECT_FLOAT_EQ(Camera->FadeAmount, 0.5f);
	EXPECT_EQ(Camera->FadeColor, FLinearColor(1.f, 0.f, 0.f, 1.f));
	World.Tick(9);
	// 9 frames are 0.1 s, half of the 0.2 s fade from 0.5 to 0.
	EXPECT_NEAR(Camera->FadeAmount, 0.25f, 1e-4f);
	World.Tick(10);
	// 19 frames have passed and the flash needs 18. Its end clears the fade and does not bring
	// back the black held before it.
	EXPECT_FALSE(Camera->bEnableFading);
	EXPECT_EQ(Camera->FadeAmount, 0.f);

	Camera->SetManualCameraFade(0.3f, FLinearColor::White, true);
	World.Tick(30);
	EXPECT_FLOAT_EQ(Camera->FadeAmount, 0.3f) << "a manual amount holds";
	Player->ClientSetCameraFade(false);
	EXPECT_FALSE(Camera->bEnableFading);
	EXPECT_EQ(Camera->FadeAmount, 0.f);

	using EKind = FCameraFadeCall::EKind;
	const TArray<FCameraFadeCall>& Calls = Camera->GetFadeCalls();
	// Four calls from two sources: the controller's fade is listed as StartCameraFade, and its
	// call with false as StopCameraFade.
	ASSERT_EQ(Calls.Num(), 4);
	EXPECT_EQ(Calls[0].Kind, EKind::StartCameraFade);
	EXPECT_TRUE(Calls[0].bHoldWhenFinished);
	EXPECT_EQ(Calls[1].Kind, EKind::StartCameraFade);
	EXPECT_FALSE(Calls[1].bHoldWhenFinished);
	EXPECT_FLOAT_EQ(Calls[1].FromAlpha, 0.5f);
	EXPECT_FLOAT_EQ(Calls[1].Duration, 0.2f);
	EXPECT_EQ(Calls[2].Kind, EKind::SetManualCameraFade);
	EXPECT_TRUE(Calls[2].bFadeAudio);
	EXPECT_EQ(Calls[3].Kind, EKind::StopCameraFade);
}

TEST(CameraTests, BlendablesAreAddedOnceAndReweighted)
{
	UCameraComponent* Camera = NewObject<UCameraComponent>(GetTransientPackage(), UCameraComponent::StaticClass());
	// Any object can stand for the post-process material.
	UObject* Material = GetTransientPackage();
	Camera->AddOrUpdateBlendable(Material, 1.f);
	Camera->AddOrUpdateBlendable(nullptr, 1.f);
	Camera->AddOrUpdateBlendable(Material, 0.25f);
	const TArray<FWeightedBlendable>& Blendables = Camera->PostProcessSettings.WeightedBlendables.Array;
	// The null object was ignored, and the second call with Material changed the weight of its
	// entry instead of adding another.
	ASSERT_EQ(Blendables.Num(), 1);
	EXPECT_EQ(Blendables[0].Object, Material);
	EXPECT_FLOAT_EQ(Blendables[0].Weight, 0.25f);
}

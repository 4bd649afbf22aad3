// The message box: its text stays hidden until level scripting asks for it, then floats 100 units along the world's
// X axis from the player's camera, turned with it; the player walking in shows nothing by itself.

#include "Placeables/Scenery/PlayerMessageTriggerBox.h"

#include "Camera/PlayerCameraManager.h"
#include "Components/TextRenderComponent.h"
#include "Engine/GameInstance.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Support/BareWorld.h"
#include "Support/TestWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// Stands each test in a world with a player controller and pawn, and a box spawned at X =
	// 1000, away from the origin. SetUp checks the world before it spawns the box through it, then
	// hangs a plain component below the text. The tests set the box's request flag or move the
	// pawn, tick the world, and read the outcome from the text's hidden flag and transform.
	class PlayerMessageTriggerBoxTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FTestWorldOptions Options;
			Options.GameModeClass = AGameModeBase::StaticClass();
			Options.GameInstanceClass = UGameInstance::StaticClass();
			Test = MakeUnique<FTestWorld>(Options);
			ASSERT_TRUE(Test->IsReady()) << *Test->GetError();
			ASSERT_NE(Test->GetPawn(), nullptr);
			Box = Test->Spawn<APlayerMessageTriggerBox>(APlayerMessageTriggerBox::StaticClass(), FVector(1000.f, 0.f, 0.f));
			TextChild = NewObject<USceneComponent>(Box, TEXT("Underline"));
			// The attachment is set up before registration, since registering the component is
			// what carries it out.
			TextChild->SetupAttachment(Box->Text);
			TextChild->RegisterComponent();
		}

		TUniquePtr<FTestWorld> Test;
		APlayerMessageTriggerBox* Box = nullptr;
		/** Hangs below the text, to show what reaches its children. */
		USceneComponent* TextChild = nullptr;
	};
}

TEST_F(PlayerMessageTriggerBoxTest, TheTextIsHiddenUntilAskedForAndThenFollowsTheCamera)
{
	EXPECT_EQ(Box->Text->GetAttachParent(), Box->GetRootComponent());
	EXPECT_EQ(Box->Text->HorizontalAlignment, EHTA_Center);
	EXPECT_EQ(Box->Text->VerticalAlignment, EVRTA_TextCenter);
	EXPECT_TRUE(Box->Text->bHiddenInGame) << "hidden from begin play";
	const FVector Placed = Box->Text->GetComponentLocation();
	Test->Tick(30);
	EXPECT_TRUE(Box->Text->bHiddenInGame) << "never shown while not asked for";
	EXPECT_TRUE(TextChild->bHiddenInGame) << "hidden with its children";
	EXPECT_EQ(Box->Text->GetComponentLocation(), Placed);

	APawn* Pawn = Test->GetPawn();
	Pawn->SetActorLocationAndRotation(FVector(200.f, -300.f, 170.f), FRotator(10.f, 30.f, 0.f));
	// The pawn then stands still over two ticks, so the camera reads the same whether it or the
	// box is updated first within a tick.
	Test->Tick();
	Box->bShowMessageToPlayer = true;
	Test->Tick();
	EXPECT_FALSE(Box->Text->bHiddenInGame);
	EXPECT_FALSE(TextChild->bHiddenInGame) << "shown with its children";
	const APlayerCameraManager* Camera = Test->GetPlayerController()->PlayerCameraManager;
	ASSERT_NE(Camera, nullptr);
	// The offset is added unturned. With a camera at pitch 10 and yaw 30, an offset along its view
	// would be about (85.3, 49.2, 17.4) instead.
	EXPECT_TRUE(Box->Text->GetComponentLocation().Equals(Camera->GetCameraLocation() + FVector(100.f, 0.f, 0.f), 1e-3f)) << "along the world's X axis";
	// Only Z and W are set, so this is a turn about the up axis of about 58.3 degrees, twice the
	// arcsine of 0.487; negating the whole quaternion leaves the rotation the same. It multiplies
	// from the right, which applies it in the camera's own axes.
	const FQuat Expected = Camera->GetCameraRotation().Quaternion() * FQuat(0.f, 0.f, -0.48717397f, -0.87330496f);
	EXPECT_TRUE(Box->Text->GetComponentQuat().Equals(Expected, 1e-4f)) << "turned in the camera's frame";

	Box->bShowMessageToPlayer = false;
	Test->Tick();
	EXPECT_TRUE(Box->Text->bHiddenInGame);
	EXPECT_TRUE(TextChild->bHiddenInGame);
}

TEST_F(PlayerMessageTriggerBoxTest, ThePlayerWalkingInShowsNothingByItself)
{
	APawn* Pawn = Test->GetPawn();
	Pawn->Tags.Add(TEXT("Player"));
	Pawn->SetActorLocation(Box->GetActorLocation());
	Test->Tick(5);
	// Without a real overlap, the hidden text checked next would prove nothing.
	ASSERT_TRUE(Box->IsOverlappingActor(Pawn));
	EXPECT_TRUE(Box->Text->bHiddenInGame);
	Pawn->SetActorLocation(FVector::ZeroVector);
	Test->Tick(5);
	EXPECT_TRUE(Box->Text->bHiddenInGame);
}

TEST(PlayerMessageTriggerBoxWithoutPlayer, AShownTextWaitsInPlaceForACamera)
{
	FBareWorld Bare;
	APlayerMessageTriggerBox* Box = Bare.Spawn<APlayerMessageTriggerBox>(FVector(0.f, 0.f, 50.f));
	Box->bShowMessageToPlayer = true;
	Bare.Tick(3);
	EXPECT_FALSE(Box->Text->bHiddenInGame);
	EXPECT_TRUE(Box->Text->GetComponentLocation().Equals(FVector(0.f, 0.f, 50.f)));
}

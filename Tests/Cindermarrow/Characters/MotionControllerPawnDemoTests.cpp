// The demo's teleports, played from the project's own map and sessions: the demo session points the left hand
// across the level and arrives there, the falls session points at the sky and stays.

#include "Assets/AssetLoader.h"
#include "Camera/CameraComponent.h"
#include "ContentModule.h"
#include "Input/InputSessionData.h"

#include "PlayerTest.h"

TEST(MotionControllerPawnDemoTests, TheDemoSessionTeleportsAcrossTheLevelAndTheFallsSessionNowhere)
{
	struct FCase
	{
		const char* Session;
		int32 Teleports;
		// A lower bound on the horizontal distance from the start to the place after the last
		// frame. A bound of 0 holds for every move, so the case without teleports gets an exact
		// check of its own.
		float MinDistance;
	};
	const FCase Cases[] = {
		{ "/Game/Input/Demo", 1, 800.f },
		{ "/Game/Input/Falls", 0, 0.f },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Session);
		FString Error;
		ASSERT_TRUE(FContentModule::Startup(FString(CM_PROJECT_DIR), Error)) << *Error;
		const FLoadedAsset* Asset = FAssetLoader::Get().Load(FString(Case.Session), Error);
		ASSERT_NE(Asset, nullptr) << *Error;
		const FInputSessionData* Data = Asset->GetData<FInputSessionData>();
		ASSERT_NE(Data, nullptr);
		// Declared before the world, so the session is already in place when the level creates its
		// player, and it is destroyed after the level.
		FScopedInputSession Playing(Data->Session);
		FTestWorldOptions Options;
		Options.Map = FString("/Game/Maps/Demo");
		FTestWorld Level(Options);
		ASSERT_TRUE(Level.IsReady()) << *Level.GetError();
		AMotionControllerPawn* Pawn = Level.GetPawn<AMotionControllerPawn>();
		ASSERT_NE(Pawn, nullptr);
		ASSERT_NE(Pawn->TeleportProjectilePath, nullptr);

		const FVector Start = Pawn->GetActorLocation();
		int32 Teleports = 0;
		FVector Destination = FVector::ZeroVector;
		// The loop runs all 900 frames even after an arrival, so that an unwanted further teleport
		// would still raise the count.
		for (int32 Frame = 0; Frame < 900; ++Frame)
		{
			// Read before the tick and compared after it: false then true is a start, true then
			// false an arrival.
			const bool bWasTeleporting = Pawn->bIsTeleporting;
			Level.Tick();
			if (!bWasTeleporting && Pawn->bIsTeleporting)
			{
				++Teleports;
				// Copied when the teleport starts, because the arc's marker need not still be
				// there when the pawn arrives.
				Destination = Pawn->TeleportProjectilePath->DestinationCylinder->GetComponentLocation();
			}
			if (bWasTeleporting && !Pawn->bIsTeleporting)
			{
				EXPECT_NEAR(FVector::Dist2D(Pawn->Camera->GetComponentLocation(), Destination), 0.f, 0.5f) << "the head arrives over the marker";
				EXPECT_NEAR(Pawn->CurrentFloorZ, 0.f, 0.5f) << "on the floor";
			}
		}
		EXPECT_EQ(Teleports, Case.Teleports);
		EXPECT_GE(FVector::Dist2D(Pawn->GetActorLocation(), Start), Case.MinDistance) << *Pawn->GetActorLocation().ToString();
		if (Case.Teleports == 0)
		{
			EXPECT_TRUE(Pawn->GetActorLocation().Equals(Start, 0.01f));
		}
	}
}

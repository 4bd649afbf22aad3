/*
 * Checks the static gameplay helpers against a live test world: lookups from a context object,
 * time and its dilation, actor searches and deferred spawning. The tests that need a world build a
 * new one from the shared options and stop if it is not ready, since the lines after that
 * dereference it. They then compare what a helper returns with what the world, the controller or
 * the world settings report directly. One test uses contexts without a world and pins down the
 * fallback values.
 */
#include "Kismet/GameplayStatics.h"

#include "Camera/PlayerCameraManager.h"
#include "Components/SceneComponent.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/WorldSettings.h"
#include "GameFrameworkTestTypes.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
	FTestWorldOptions FrameworkOptions()
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AFrameworkTestGameMode::StaticClass();
		Options.GameInstanceClass = UFrameworkTestGameInstance::StaticClass();
		return Options;
	}
}

TEST(GameplayStatics, LookupsFindThePlayerAndTheGameFromAnyContext)
{
	FTestWorld Test(FrameworkOptions());
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	UWorld* World = Test.GetWorld();
	APlayerController* Controller = Test.GetPlayerController();
	ASSERT_NE(Controller, nullptr);

	// Any object of the world, the world itself and the game instance all reach the same world.
	const UObject* Contexts[] = { World, Test.GetPawn(), Test.GetPawn()->GetRootComponent(), Test.GetGameInstance(), Controller };
	// The same six lookups must agree for each context, so a helper that handled only actors, or
	// only the world, would fail here with the context's name in the trace.
	for (const UObject* Context : Contexts)
	{
		SCOPED_TRACE(*Context->GetName());
		EXPECT_EQ(UGameplayStatics::GetPlayerController(Context, 0), Controller);
		EXPECT_EQ(UGameplayStatics::GetPlayerPawn(Context, 0), Test.GetPawn());
		EXPECT_EQ(UGameplayStatics::GetPlayerCameraManager(Context, 0), Controller->PlayerCameraManager);
		EXPECT_EQ(UGameplayStatics::GetGameMode(Context), Test.GetGameMode());
		EXPECT_EQ(UGameplayStatics::GetGameState(Context), World->GetGameState());
		EXPECT_EQ(UGameplayStatics::GetGameInstance(Context), Test.GetGameInstance());
	}
	EXPECT_EQ(UGameplayStatics::GetPlayerCharacter(World, 0), nullptr) << "the pawn is no character";
	EXPECT_EQ(UGameplayStatics::GetPlayerController(World, 1), nullptr) << "only player 0 exists";
	EXPECT_EQ(UGameplayStatics::GetPlayerPawn(World, 1), nullptr);

	ACharacter* Character = Test.Spawn<ACharacter>();
	// Player 0's character is found through possession. The first pawn gave null above; once the
	// controller possesses a character, the same call returns it.
	Controller->Possess(Character);
	EXPECT_EQ(UGameplayStatics::GetPlayerCharacter(World, 0), Character);

	Test.Tick(3);
	// The delta is the length of the last frame, not the sum of the three frames just ticked.
	EXPECT_FLOAT_EQ(UGameplayStatics::GetWorldDeltaSeconds(World), FTestWorld::FrameSeconds);
	EXPECT_FLOAT_EQ(UGameplayStatics::GetTimeSeconds(World), World->GetTimeSeconds());
	EXPECT_FLOAT_EQ(UGameplayStatics::GetRealTimeSeconds(World), World->GetRealTimeSeconds());
	EXPECT_GT(UGameplayStatics::GetTimeSeconds(World), 0.f);
	EXPECT_EQ(UGameplayStatics::GetCurrentLevelName(World), FString("Untitled"));
}

TEST(GameplayStatics, WithoutAWorldEverythingIsNullOrNeutral)
{
	// A null context, and a class default object, which lives in no world.
	const UObject* Contexts[] = { nullptr, GetDefault<AFrameworkTestActor>() };
	for (const UObject* Context : Contexts)
	{
		SCOPED_TRACE(Context ? "class default object" : "null");
		EXPECT_EQ(UGameplayStatics::GetPlayerController(Context, 0), nullptr);
		EXPECT_EQ(UGameplayStatics::GetPlayerPawn(Context, 0), nullptr);
		EXPECT_EQ(UGameplayStatics::GetPlayerCharacter(Context, 0), nullptr);
		EXPECT_EQ(UGameplayStatics::GetPlayerCameraManager(Context, 0), nullptr);
		EXPECT_EQ(UGameplayStatics::GetGameMode(Context), nullptr);
		EXPECT_EQ(UGameplayStatics::GetGameState(Context), nullptr);
		EXPECT_EQ(UGameplayStatics::GetGameInstance(Context), nullptr);
		EXPECT_EQ(UGameplayStatics::GetWorldDeltaSeconds(Context), 0.f);
		EXPECT_EQ(UGameplayStatics::GetTimeSeconds(Context), 0.f);
		// Dilation is a multiplier, so its neutral value is 1, while the times above fall back to
		// 0.
		EXPECT_EQ(UGameplayStatics::GetGlobalTimeDilation(Context), 1.f);
		EXPECT_EQ(UGameplayStatics::GetCurrentLevelName(Context), FString());
		// These two calls return nothing to compare. Getting past them without a crash is the
		// check.
		UGameplayStatics::SetGlobalTimeDilation(Context, 0.5f);
		UGameplayStatics::OpenLevel(Context, FName("Anywhere"));
		// The array starts with one null element, so a count of 0 afterwards proves that the
		// search empties it even when there is no world.
		TArray<AActor*> Found = { nullptr };
		UGameplayStatics::GetAllActorsOfClass(Context, AActor::StaticClass(), Found);
		EXPECT_EQ(Found.Num(), 0);
	}
	if (GEngine)
	{
		EXPECT_EQ(GEngine->GetWorldFromContextObject(nullptr, EGetWorldErrorMode::ReturnNull), nullptr);
	}
}

TEST(GameplayStatics, GlobalTimeDilationIsClampedWithAWarning)
{
	struct FCase
	{
		const char* Name;
		float Requested;
		// The value expected both from the getter and in the world settings, after clamping.
		float Stored;
		bool bWarns;
	};
	// The range runs from 0.0001 to 20. A request of exactly 20 is kept without a warning, 0 and
	// -3 are raised to 0.0001, and 100 is lowered to 20.
	const FCase Cases[] = {
		{ "inside the bounds", 0.25f, 0.25f, false },
		{ "the upper bound itself", 20.f, 20.f, false },
		{ "zero", 0.f, 0.0001f, true },
		{ "negative", -3.f, 0.0001f, true },
		{ "too fast", 100.f, 20.f, true },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A new world for each case keeps the dilation and the captured log apart. With a shared
		// log, a warning from one case would still be found in a later case that expects none.
		FTestWorld Test(FrameworkOptions());
		ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
		UWorld* World = Test.GetWorld();
		UGameplayStatics::SetGlobalTimeDilation(World, Case.Requested);
		EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(World), Case.Stored);
		EXPECT_FLOAT_EQ(World->GetWorldSettings()->TimeDilation, Case.Stored);
		EXPECT_EQ(Test.Log.Contains(ELogVerbosity::Warning, TEXT("clamped")), Case.bWarns);
		Test.Tick();
		// For the request of 0.25 the frame lasts a quarter of FrameSeconds. For the request of 0
		// it is FrameSeconds times 0.0001, so time slows down but does not stop.
		EXPECT_FLOAT_EQ(UGameplayStatics::GetWorldDeltaSeconds(World), FTestWorld::FrameSeconds * Case.Stored) << "the next frame is dilated";
	}
}

TEST(GameplayStatics, ActorLookupsFollowWorldOrderAndSkipTheDying)
{
	FTestWorld Test(FrameworkOptions());
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	UWorld* World = Test.GetWorld();
	AFrameworkTestActor* A = Test.Spawn<AFrameworkTestActor>();
	AFrameworkTestActor* B = Test.Spawn<AFrameworkTestActor>();
	AFrameworkTestActor* C = Test.Spawn<AFrameworkTestActor>();
	A->Tags.Add(FName("Loot"));
	C->Tags.Add(FName("Loot"));
	B->Tags.Add(FName("Loot"));
	// B has the right class and the right tag, so only its destruction can keep it out of the
	// results below.
	B->Destroy();

	TArray<AActor*> Found;
	UGameplayStatics::GetAllActorsOfClass(World, AFrameworkTestActor::StaticClass(), Found);
	EXPECT_EQ(Found, (TArray<AActor*>{ A, C }));
	// Found is reused without being cleared. A search that appended would return four entries here
	// instead of two.
	UGameplayStatics::GetAllActorsWithTag(World, FName("loot"), Found);
	EXPECT_EQ(Found, (TArray<AActor*>{ A, C })) << "tags compare as names";
	// A null class matches nothing; it does not mean every actor.
	UGameplayStatics::GetAllActorsOfClass(World, nullptr, Found);
	EXPECT_EQ(Found.Num(), 0);
	UGameplayStatics::GetAllActorsOfClass(World, APawn::StaticClass(), Found);
	EXPECT_EQ(Found, (TArray<AActor*>{ Test.GetPawn() }));
}

TEST(GameplayStatics, ADeferredSpawnFinishesWhereItWasAsked)
{
	FTestWorld Test(FrameworkOptions());
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	const FTransform Where(FRotator(0.f, 30.f, 0.f), FVector(5.f, 6.f, 7.f));
	// Between this call and FinishSpawningActor the actor exists but has not begun play, which is
	// the window for setting it up.
	AActor* Actor = UGameplayStatics::BeginDeferredActorSpawnFromClass(Test.GetWorld(), AFrameworkTestActor::StaticClass(), Where);
	ASSERT_NE(Actor, nullptr);
	EXPECT_FALSE(Actor->HasActorBegunPlay());
	// Finishing returns the same actor, and play has begun for it by the time the call returns.
	EXPECT_EQ(UGameplayStatics::FinishSpawningActor(Actor, Where), Actor);
	EXPECT_TRUE(Actor->HasActorBegunPlay());
	EXPECT_NEAR(Actor->GetActorLocation().X, 5.f, 1e-3f);
	EXPECT_EQ(UGameplayStatics::FinishSpawningActor(nullptr, Where), nullptr);
}

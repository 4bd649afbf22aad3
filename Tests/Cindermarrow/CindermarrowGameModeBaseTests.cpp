// The game's game mode and game instance: the level services spawned at begin play, the player start chosen by the
// remembered tag, the teleport switch, and reloading the level with the game instance surviving.

#include "CindermarrowGameInstance.h"
#include "CindermarrowGameModeBase.h"
#include "ContentModule.h"
#include "Core/Audio/AudioManager.h"
#include "Core/GameFramework/ParticleManager.h"
#include "Core/GameFramework/SlowMotionManager.h"
#include "Core/Pool/PoolManager.h"
#include "EngineUtils.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/PlayerStartPIE.h"
#include "Placeables/Scenery/ObjectiveMarkerManager.h"

#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
	// Each test gets a fresh fixture object, and the content module is started before its body
	// runs. A failed ASSERT in SetUp keeps the body from running, so no test tries to open a map
	// without content.
	class CindermarrowGameModeTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FString Error;
			// The directory macro must expand to a string literal, because it is joined to
			// "/GameProject" at compile time.
			ASSERT_TRUE(FContentModule::Startup(FString(CM_TEST_CONTENT_DIR "/GameProject"), Error)) << *Error;
		}

		// The caller owns the world and must check IsReady() before using it. In the table-driven
		// tests the pointer is local to the loop body, so one case's world is gone before the next
		// is built.
		static TUniquePtr<FTestWorld> Play(const char* Map)
		{
			FTestWorldOptions Options;
			Options.Map = FString(Map);
			return MakeUnique<FTestWorld>(Options);
		}

		// The position in the world's actor list stands in for spawn order. An actor that is not
		// in the list gives INDEX_NONE. The cast is needed to search for a const actor and changes
		// nothing in it.
		static int32 IndexOf(const UWorld* World, const AActor* Actor)
		{
			return World->GetActorList().Find(const_cast<AActor*>(Actor));
		}
	};

	// Returns the actor only when exactly one exists. Null therefore means none or several, so a
	// non-null result also rules out duplicates, while a null result alone does not prove absence.
	template <typename T>
	T* FindOnly(UWorld* World)
	{
		T* Found = nullptr;
		int32 Count = 0;
		for (TActorIterator<T> It(World); It; ++It)
		{
			Found = *It;
			++Count;
		}
		return Count == 1 ? Found : nullptr;
	}
}

TEST_F(CindermarrowGameModeTest, ServicesSpawnInOrderAfterThePawnAndBeginPlayInThePass)
{
	const TUniquePtr<FTestWorld> Test = Play("/Game/Maps/Graveyards");
	ASSERT_TRUE(Test->IsReady()) << *Test->GetError();
	UWorld* World = Test->GetWorld();
	ACindermarrowGameModeBase* GameMode = Test->GetGameMode<ACindermarrowGameModeBase>();
	ASSERT_NE(GameMode, nullptr);
	EXPECT_TRUE(GameMode->bUseSeamlessTravel);

	const AActor* Services[] = {FindOnly<APoolManager>(World), FindOnly<AAudioManager>(World), FindOnly<AParticleManager>(World),
		FindOnly<ASlowMotionManager>(World), FindOnly<AObjectiveMarkerManager>(World)};
	int32 Previous = IndexOf(World, Test->GetPawn());
	// INDEX_NONE is -1, so with a missing pawn any listed service would pass the first
	// greater-than check.
	ASSERT_NE(Previous, INDEX_NONE);
	for (const AActor* Service : Services)
	{
		ASSERT_NE(Service, nullptr);
		const int32 Index = IndexOf(World, Service);
		EXPECT_GT(Index, Previous) << *Service->GetName() << " comes after the pawn and the service before it";
		// Moving the bound along makes the check a chain: pool, audio, particles, slow motion,
		// markers, each strictly after the one before. Reordering the array above changes the
		// order that is required.
		Previous = Index;
		EXPECT_TRUE(Service->HasActorBegunPlay()) << *Service->GetName();
		EXPECT_EQ(Service->GetActorLocation(), FVector::ZeroVector);
	}
}

TEST_F(CindermarrowGameModeTest, AnUnsetServiceClassIsSkippedAndTheOthersStillSpawn)
{
	const TUniquePtr<FTestWorld> Test = Play("/Game/Maps/NoPools");
	ASSERT_TRUE(Test->IsReady()) << *Test->GetError();
	UWorld* World = Test->GetWorld();
	EXPECT_EQ(FindOnly<APoolManager>(World), nullptr);
	// FindOnly also returns null for two pool managers, so an iterator that is finished from the
	// start is what shows there are none.
	TActorIterator<APoolManager> Pools(World);
	EXPECT_FALSE(static_cast<bool>(Pools));
	EXPECT_NE(FindOnly<AAudioManager>(World), nullptr);
	EXPECT_NE(FindOnly<AObjectiveMarkerManager>(World), nullptr);
}

TEST_F(CindermarrowGameModeTest, PlayerStartFollowsTheRememberedTag)
{
	struct FCase
	{
		const char* Map;
		const char* LastPlayerStart;
		const char* Expected;
		bool bAddEditorStart;
	};
	// The second row differs from the first only in letter case, which FName comparison ignores.
	// The last row expects a start to be returned on another map too, so the result is not null
	// there.
	const FCase Cases[] = {
		{"/Game/Maps/Graveyards", "Graveyard", "Grave_Last", false},
		{"/Game/Maps/Graveyards", "graveyard", "Grave_Last", false},
		{"/Game/Maps/Graveyards", "MainSquare", "Square", false},
		// Met after a tag match, the play-in-editor start still wins.
		{"/Game/Maps/Graveyards", "Graveyard", "EditorStart", true},
		{"/Game/Maps/NoGraveyard", "Graveyard", "Only", false},
	};
	for (const FCase& Case : Cases)
	{
		const TUniquePtr<FTestWorld> Test = Play(Case.Map);
		ASSERT_TRUE(Test->IsReady()) << *Test->GetError();
		UCindermarrowGameInstance* GameInstance = Cast<UCindermarrowGameInstance>(Test->GetGameInstance());
		ASSERT_NE(GameInstance, nullptr);
		// The pawn was already placed when the world started, so setting the tag now does not move
		// it. The test calls ChoosePlayerStart itself to see the effect.
		GameInstance->SetLastPlayerStart(FName(Case.LastPlayerStart));
		if (Case.bAddEditorStart)
		{
			FActorSpawnParameters Parameters;
			// The result is compared by actor name, so the spawned start needs a fixed one.
			Parameters.Name = FName("EditorStart");
			ASSERT_NE(Test->GetWorld()->SpawnActor(APlayerStartPIE::StaticClass(), static_cast<const FTransform*>(nullptr), Parameters), nullptr);
		}
		ACindermarrowGameModeBase* GameMode = Test->GetGameMode<ACindermarrowGameModeBase>();
		const AActor* Chosen = GameMode->ChoosePlayerStart(Test->GetPlayerController());
		ASSERT_NE(Chosen, nullptr) << Case.Map << " " << Case.LastPlayerStart;
		EXPECT_EQ(Chosen->GetName(), FString(Case.Expected)) << Case.Map << " " << Case.LastPlayerStart;
	}
}

// Nothing here sets the tag, so these are the values a game instance has after start-up. The
// pawn's X then shows that the tag was in place before the pawn was put into the level.
TEST_F(CindermarrowGameModeTest, TheFirstLevelStartsAtTheGraveyard)
{
	const TUniquePtr<FTestWorld> Test = Play("/Game/Maps/Graveyards");
	ASSERT_TRUE(Test->IsReady()) << *Test->GetError();
	const UCindermarrowGameInstance* GameInstance = Cast<UCindermarrowGameInstance>(Test->GetGameInstance());
	ASSERT_NE(GameInstance, nullptr);
	EXPECT_EQ(GameInstance->LastPlayerStart, FName("Graveyard"));
	EXPECT_FALSE(GameInstance->bStartPresentation);
	ASSERT_NE(Test->GetPawn(), nullptr);
	EXPECT_EQ(Test->GetPawn()->GetActorLocation().X, 1000.f) << "the pawn stands at the last graveyard start";
}

TEST_F(CindermarrowGameModeTest, WithoutTheGamesInstanceTheEngineChooses)
{
	FTestWorldOptions Options;
	Options.Map = FString("/Game/Maps/Graveyards");
	// Play() takes just a map, so the options are built by hand to swap in the plain engine class.
	// Which start comes back is left open; the test requires that there is one.
	Options.GameInstanceClass = UGameInstance::StaticClass();
	const FTestWorld Test(Options);
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	const AActor* Chosen = Test.GetGameMode<ACindermarrowGameModeBase>()->ChoosePlayerStart(Test.GetPlayerController());
	ASSERT_NE(Chosen, nullptr);
	EXPECT_TRUE(Chosen->IsA(APlayerStart::StaticClass()));
}

TEST_F(CindermarrowGameModeTest, TeleportSwitchAndEditorQuery)
{
	const TUniquePtr<FTestWorld> Test = Play("/Game/Maps/Graveyards");
	ASSERT_TRUE(Test->IsReady()) << *Test->GetError();
	ACindermarrowGameModeBase* GameMode = Test->GetGameMode<ACindermarrowGameModeBase>();
	EXPECT_TRUE(GameMode->GetIsTeleportAllowed());
	// Teleporting is allowed from the start, so it has to be forbidden first for AllowTeleport to
	// have a visible effect.
	GameMode->ForbidTeleport();
	EXPECT_FALSE(GameMode->GetIsTeleportAllowed());
	GameMode->AllowTeleport();
	EXPECT_TRUE(GameMode->GetIsTeleportAllowed());
	EXPECT_FALSE(ACindermarrowGameModeBase::IsWithEditor());
}

TEST_F(CindermarrowGameModeTest, ReloadKeepsTheGameInstanceAndResetsTheGameMode)
{
	struct FCase
	{
		const char* Map;
		const char* Prefix;
		const char* ReloadedMap;
	};
	const FCase Cases[] = {
		{"/Game/Maps/Graveyards", "", "Graveyards"},
		// A prefix the name does not carry leaves the name whole.
		{"/Game/Maps/Graveyards", "UEDPIE_0_", "Graveyards"},
		{"/Game/Maps/UEDPIE_0_Graveyards", "UEDPIE_0_", "Graveyards"},
	};
	for (const FCase& Case : Cases)
	{
		const TUniquePtr<FTestWorld> Test = Play(Case.Map);
		ASSERT_TRUE(Test->IsReady()) << *Test->GetError();
		UCindermarrowGameInstance* GameInstance = Cast<UCindermarrowGameInstance>(Test->GetGameInstance());
		ASSERT_NE(GameInstance, nullptr);
		// These three values differ from what a new game gives (Graveyard, teleport allowed, 0
		// kills). Otherwise a value that survived could not be told from one that was reset.
		GameInstance->SetLastPlayerStart(FName("MainSquare"));
		ACindermarrowGameModeBase* OldGameMode = Test->GetGameMode<ACindermarrowGameModeBase>();
		OldGameMode->ForbidTeleport();
		OldGameMode->TotalEnemiesKilled = 4;
		// The prefix must be set before ReloadLevel. In the third row, UEDPIE_0_Graveyards minus
		// UEDPIE_0_ gives Graveyards, so a different map is loaded from the one that was open.
		Test->GetWorld()->StreamingLevelsPrefix = FString(Case.Prefix);
		const UWorld* OldWorld = Test->GetWorld();

		OldGameMode->ReloadLevel();
		EXPECT_EQ(Test->GetWorld(), OldWorld) << "the level changes at the end of the frame";
		// This tick carries out the level change. OldWorld and OldGameMode belong to the level
		// that was left and must not be used after it, which is why the game mode is fetched again
		// below.
		Test->Tick(1);

		ASSERT_NE(Test->GetWorld(), nullptr) << Case.Map;
		EXPECT_EQ(Test->GetWorld()->GetMapName(), FString(Case.ReloadedMap)) << Case.Map << " prefix " << Case.Prefix;
		EXPECT_EQ(Test->GetGameInstance(), GameInstance) << "the game instance survives";
		EXPECT_EQ(GameInstance->LastPlayerStart, FName("MainSquare"));
		ACindermarrowGameModeBase* NewGameMode = Test->GetGameMode<ACindermarrowGameModeBase>();
		ASSERT_NE(NewGameMode, nullptr);
		EXPECT_TRUE(NewGameMode->GetIsTeleportAllowed()) << "ForbidTeleport does not survive a reload";
		EXPECT_EQ(NewGameMode->TotalEnemiesKilled, 0);
	}
}

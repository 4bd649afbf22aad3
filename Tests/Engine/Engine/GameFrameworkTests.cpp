/*
 * Runs whole game worlds against small maps built in code and checks start-up order, login,
 * possession, the choice of player start, the camera view, level changes and teardown. A test
 * registers builder functions with FScopedTestMaps, then constructs an FTestWorld, which reaches
 * those builders through the static FEngineContentHooks, both at start-up and when a level is
 * opened. So a map has to be added before the world or the travel that asks for it. The framework
 * test actors write begin play, tick and end play entries to FFrameworkTestJournal, and several
 * tests compare those entries by content and order. The hooks and the journal are shared by all
 * tests, so the fixture installs and removes the hooks and empties the journal around each one.
 */
#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/InputComponent.h"
#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/PlayerStartPIE.h"
#include "GameFramework/WorldSettings.h"
#include "GameFrameworkTestTypes.h"
#include "GameMapsSettings.h"
#include "Kismet/GameplayStatics.h"
#include "Math/RandomSource.h"
#include "Support/TestWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** Serves maps built in code through the content hooks while it lives, then puts the previous hooks back. */
	class FScopedTestMaps
	{
	public:
		using FBuilder = TFunction<void(UWorld*)>;

		// The present hooks are copied in the initializer list, before the body overwrites them.
		// This lets scopes nest: an inner one saves the outer one's hooks and hands them back,
		// provided the scopes end in reverse order of creation.
		FScopedTestMaps()
			: SavedLoadMap(FEngineContentHooks::LoadMap)
			, SavedMapExists(FEngineContentHooks::MapExists)
			, SavedGetMapGameMode(FEngineContentHooks::GetMapGameMode)
		{
			// The hook captures this, so the object has to stay at one address for as long as the
			// hooks are installed.
			FEngineContentHooks::LoadMap = [this](UWorld* World, const FString& MapPath, FString& OutError) {
				const FBuilder* Builder = Find(MapPath);
				if (!Builder)
				{
					// The path leads the message, so a test can look for it in the error: a
					// missing map gives "/Game/Maps/Missing: no such map".
					OutError = MapPath + TEXT(": no such map");
					return false;
				}
				// Recorded only once a builder is found, so a failed request leaves no entry in
				// Loaded.
				Loaded.Add(MapPath);
				(*Builder)(World);
				// Runs after the builder, so whatever the builder sets on its actors, such as an
				// AI controller class or an actor to spawn, is in place before the actors are
				// initialized.
				World->InitializePlacedActors();
				return true;
			};
			FEngineContentHooks::MapExists = [this](const FString& MapPath) { return Find(MapPath) != nullptr; };
			// No path names a game mode by itself here. A test map that wants its own sets
			// DefaultGameMode on its world settings inside the builder.
			FEngineContentHooks::GetMapGameMode = [](const FString&) -> UClass* { return nullptr; };
		}
		~FScopedTestMaps()
		{
			FEngineContentHooks::LoadMap = SavedLoadMap;
			FEngineContentHooks::MapExists = SavedMapExists;
			FEngineContentHooks::GetMapGameMode = SavedGetMapGameMode;
		}

		void Add(const FString& MapPath, FBuilder Builder) { Maps.Add(TPair<FString, FBuilder>(MapPath, std::move(Builder))); }

		/** Paths loaded so far, in order. */
		TArray<FString> Loaded;

	private:
		// Linear search in the order of adding, so the first of two maps with the same path wins.
		// The result points into the Maps array and holds only until the next Add, which may move
		// the elements.
		const FBuilder* Find(const FString& MapPath) const
		{
			for (const TPair<FString, FBuilder>& Map : Maps)
			{
				if (Map.Key == MapPath)
				{
					return &Map.Value;
				}
			}
			return nullptr;
		}

		TArray<TPair<FString, FBuilder>> Maps;
		decltype(FEngineContentHooks::LoadMap) SavedLoadMap;
		decltype(FEngineContentHooks::MapExists) SavedMapExists;
		decltype(FEngineContentHooks::GetMapGameMode) SavedGetMapGameMode;
	};

	/** Creates a placed actor of the map at the transform, as the map loader does. */
	template <typename T>
	T* Place(UWorld* World, const TCHAR* Name, const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		// CreatePlacedActor reports failure through this string. EXPECT_NE records the failure but
		// does not stop the function, so the null check below is still needed and the caller then
		// receives null.
		FString Error;
		AActor* Actor = World->CreatePlacedActor(T::StaticClass(), FName(Name), Error);
		EXPECT_NE(Actor, nullptr) << *Error;
		if (Actor && Actor->GetRootComponent())
		{
			// The transform is written straight into the root's relative fields while the map is
			// still being built. An actor without a root component ignores Location and Rotation.
			Actor->GetRootComponent()->RelativeLocation = Location;
			Actor->GetRootComponent()->RelativeRotation = Rotation;
		}
		return Cast<T>(Actor);
	}

	// Adds a tag to a placed start. The tag is stored as an FName, which is how FindPlayerStart
	// compares it.
	APlayerStart* PlaceStart(UWorld* World, const TCHAR* Name, const FVector& Location, const TCHAR* Tag = TEXT(""))
	{
		APlayerStart* Start = Place<APlayerStart>(World, Name, Location);
		if (Start)
		{
			Start->PlayerStartTag = FName(Tag);
		}
		return Start;
	}

	// The options most tests share. The fixed default seed makes the random choice of a start
	// repeat from run to run, and a test that cares about the draw passes its own.
	FTestWorldOptions TestOptions(const TCHAR* Map, UClass* GameMode = AFrameworkTestGameMode::StaticClass(), uint32 Seed = 1)
	{
		FTestWorldOptions Options;
		Options.Map = Map;
		Options.GameModeClass = GameMode;
		Options.GameInstanceClass = UFrameworkTestGameInstance::StaticClass();
		Options.Seed = Seed;
		return Options;
	}

	// Gives the index of the first equal entry, or INDEX_NONE if there is none. For a journal this
	// means the earliest time something happened.
	int32 IndexOf(const TArray<FString>& Entries, const FString& Entry)
	{
		return Entries.Find(Entry);
	}

	// Compares each component on its own with a tolerance of 0.001, so a failure shows which axis
	// is off. What labels the check in the output.
	void ExpectNearVector(const FVector& Actual, const FVector& Expected, const char* What)
	{
		EXPECT_NEAR(Actual.X, Expected.X, 1e-3f) << What;
		EXPECT_NEAR(Actual.Y, Expected.Y, 1e-3f) << What;
		EXPECT_NEAR(Actual.Z, Expected.Z, 1e-3f) << What;
	}

	// Maps is a member, so its hooks are installed before SetUp and removed after TearDown. A
	// world that is local to a test body is destroyed earlier still, with the hooks in place, and
	// TearDown then drops the entries its teardown wrote.
	class GameFrameworkTest : public ::testing::Test
	{
	protected:
		void SetUp() override { FFrameworkTestJournal::Reset(); }
		void TearDown() override { FFrameworkTestJournal::Reset(); }

		FScopedTestMaps Maps;
	};
}

// Start-up

TEST_F(GameFrameworkTest, BeginPlayFollowsTheActorListAndReachesActorsSpawnedDuringThePass)
{
	Maps.Add(TEXT("/Game/Maps/Order"), [](UWorld* World) {
		// SpawnOnBeginPlay makes this actor add another to the list while the begin play pass is
		// walking it, which is the case under test.
		AFrameworkTestActor* Placed = Place<AFrameworkTestActor>(World, TEXT("Placed"));
		Placed->SpawnOnBeginPlay = AFrameworkTestActor::StaticClass();
		PlaceStart(World, TEXT("Start"), FVector(0.f, 0.f, 100.f));
	});
	FTestWorld Test(TestOptions(TEXT("/Game/Maps/Order"), AFrameworkTestServiceGameMode::StaticClass()));
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	UWorld* World = Test.GetWorld();
	APlayerController* Controller = Test.GetPlayerController();
	ASSERT_NE(Controller, nullptr);
	ASSERT_NE(Test.GetPawn(), nullptr);

	// The list: world settings, the map, then what start-up spawned, then what begin play spawned.
	const TArray<AActor*>& Actors = World->GetActorList();
	// Ten actors: world settings (0), Placed (1), Start (2), game mode (3), game state (4),
	// controller (5), camera manager (6), pawn (7), then two spawned during begin play (8 and 9).
	ASSERT_EQ(Actors.Num(), 10);
	EXPECT_EQ(Actors[0], World->GetWorldSettings());
	EXPECT_EQ(Actors[1]->GetFName(), FName("Placed"));
	EXPECT_EQ(Actors[3], Test.GetGameMode());
	EXPECT_EQ(Actors[4], World->GetGameState());
	EXPECT_EQ(Actors[5], Controller);
	EXPECT_EQ(Actors[6], Controller->PlayerCameraManager);
	EXPECT_EQ(Actors[7], Test.GetPawn());
	EXPECT_TRUE(World->HasBegunPlay());
	// Covers indices 8 and 9 too, which did not exist when the pass started. A pass over a count
	// taken beforehand would miss them.
	for (const AActor* Actor : Actors)
	{
		EXPECT_TRUE(Actor->HasActorBegunPlay()) << *Actor->GetName();
	}

	// Eight entries for ten actors, because the world settings and the player start write nothing
	// to the journal. Placed spawns index 8 when the pass is at 1 and the game mode spawns index 9
	// when it is at 3, yet both begin play only after the pawn at 7.
	const TArray<FString> Expected = {
		TEXT("Placed:BeginPlay"),
		Actors[3]->GetName() + TEXT(":BeginPlay"),
		Actors[4]->GetName() + TEXT(":BeginPlay"),
		Actors[5]->GetName() + TEXT(":BeginPlay"),
		Actors[6]->GetName() + TEXT(":BeginPlay"),
		Actors[7]->GetName() + TEXT(":BeginPlay"),
		Actors[8]->GetName() + TEXT(":BeginPlay"),
		Actors[9]->GetName() + TEXT(":BeginPlay"),
	};
	EXPECT_EQ(FFrameworkTestJournal::Get(), Expected);
	EXPECT_EQ(Actors[8]->GetClass(), AFrameworkTestActor::StaticClass()) << "the placed actor's spawn, appended first";
	EXPECT_EQ(Actors[9]->GetClass(), AFrameworkTestActor::StaticClass()) << "the game mode's service, appended after it";
}

TEST_F(GameFrameworkTest, LoginSpawnsTheControllerItsCameraAndAPossessedPawnAtTheStart)
{
	Maps.Add(TEXT("/Game/Maps/Login"), [](UWorld* World) {
		// All three angles are non-zero so that the test can tell them apart: of pitch 30, yaw 90
		// and roll 10, only the yaw may reach the pawn and the control rotation.
		Place<APlayerStart>(World, TEXT("Start"), FVector(100.f, 200.f, 50.f), FRotator(30.f, 90.f, 10.f));
	});
	FTestWorld Test(TestOptions(TEXT("/Game/Maps/Login")));
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();

	APlayerController* Controller = Test.GetPlayerController();
	ASSERT_NE(Controller, nullptr);
	EXPECT_EQ(Controller->GetClass(), AFrameworkTestPlayerController::StaticClass());
	ASSERT_NE(Controller->PlayerCameraManager, nullptr);
	EXPECT_EQ(Controller->PlayerCameraManager->GetClass(), AFrameworkTestCameraManager::StaticClass());
	EXPECT_EQ(Controller->PlayerCameraManager->PCOwner, Controller);
	ASSERT_NE(Controller->InputComponent, nullptr) << "the controller's own bindings exist from its creation";

	AFrameworkTestPawn* Pawn = Test.GetPawn<AFrameworkTestPawn>();
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Pawn->GetController(), Controller);
	EXPECT_EQ(Pawn->GetOwner(), Controller);
	ExpectNearVector(Pawn->GetActorLocation(), FVector(100.f, 200.f, 50.f), "pawn at the start");
	EXPECT_NEAR(Pawn->GetActorRotation().Pitch, 0.f, 1e-3f) << "yaw only";
	EXPECT_NEAR(Pawn->GetActorRotation().Yaw, 90.f, 1e-3f);
	EXPECT_NEAR(Pawn->GetActorRotation().Roll, 0.f, 1e-3f) << "yaw only";
	EXPECT_NEAR(Controller->GetControlRotation().Yaw, 90.f, 1e-3f);
	EXPECT_NEAR(Controller->GetControlRotation().Pitch, 0.f, 1e-3f);

	// Exactly one binding shows that login possesses the pawn once, not once at spawn and again at
	// begin play.
	EXPECT_EQ(Pawn->BindCount, 1);
	ASSERT_NE(Pawn->InputComponent, nullptr);
	// BoundComponent is what the pawn was given to bind on, so it has to be the same object the
	// pawn now holds, registered and owned by the pawn.
	EXPECT_EQ(Pawn->BoundComponent, Pawn->InputComponent);
	EXPECT_TRUE(Pawn->InputComponent->IsRegistered());
	EXPECT_EQ(Pawn->InputComponent->GetOwner(), Pawn);

	auto* Instance = Cast<UFrameworkTestGameInstance>(Test.GetGameInstance());
	ASSERT_NE(Instance, nullptr) << "the game instance class given in code";
	EXPECT_EQ(Instance->InitCount, 1);
	// The link has to hold in both directions, as the instance finds its world and the world finds
	// its instance separately.
	EXPECT_EQ(Instance->GetWorld(), Test.GetWorld());
	EXPECT_EQ(Test.GetWorld()->GetGameInstance(), Instance);
}

TEST_F(GameFrameworkTest, TheControllerTicksBeforeThePawnItPossesses)
{
	FTestWorld Test(TestOptions(TEXT("")));
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	// Spawned in this order, the pawn would tick first; possession turns that round.
	AFrameworkTestPawn* Pawn = Test.Spawn<AFrameworkTestPawn>();
	AFrameworkTestController* Controller = Test.Spawn<AFrameworkTestController>();
	ASSERT_TRUE(Pawn && Controller);
	Controller->Possess(Pawn);
	// The journal lookup below finds the first tick entry of each actor, so what is compared is
	// the order in the first frame in which both tick.
	Test.Tick(2);

	const TArray<FString>& Journal = FFrameworkTestJournal::Get();
	const int32 ControllerTick = IndexOf(Journal, Controller->GetName() + TEXT(":Tick"));
	const int32 PawnTick = IndexOf(Journal, Pawn->GetName() + TEXT(":Tick"));
	// Checked before the comparison, as a missing entry gives INDEX_NONE, which is below any real
	// index and would let EXPECT_LT pass for a controller that never ticked.
	ASSERT_NE(ControllerTick, INDEX_NONE);
	ASSERT_NE(PawnTick, INDEX_NONE);
	EXPECT_LT(ControllerTick, PawnTick);
}

TEST_F(GameFrameworkTest, PossessionMovesThePawnBetweenControllersAndRebindsPlayerInput)
{
	FTestWorld Test(TestOptions(TEXT("")));
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	APlayerController* Player = Test.GetPlayerController();
	AFrameworkTestPawn* Pawn = Test.GetPawn<AFrameworkTestPawn>();
	ASSERT_TRUE(Player && Pawn);
	// Kept because the pawn drops its own pointer when the player lets go. The copy is used to see
	// that the old component was killed and that a later one is a different object.
	UInputComponent* FirstInput = Pawn->InputComponent;
	ASSERT_NE(FirstInput, nullptr);

	// Another controller takes the pawn: the player lets go first and the pawn's player bindings go.
	AFrameworkTestController* Other = Test.Spawn<AFrameworkTestController>();
	// Yaw 45 differs from the rotation a new controller starts with, so finding it on the
	// controller proves it was taken from the pawn.
	Pawn->SetActorRotation(FRotator(0.f, 45.f, 0.f));
	Other->Possess(Pawn);
	EXPECT_EQ(Player->GetPawn(), nullptr);
	EXPECT_EQ(Other->GetPawn(), Pawn);
	EXPECT_EQ(Pawn->GetController(), Other);
	EXPECT_EQ(Pawn->InputComponent, nullptr);
	EXPECT_TRUE(FirstInput->IsPendingKill());
	EXPECT_NEAR(Other->GetControlRotation().Yaw, 45.f, 1e-3f) << "the control rotation starts as the pawn's";
	EXPECT_EQ(Pawn->BindCount, 1) << "only the local player binds input";

	// The player takes it back and binds again, once.
	Player->Possess(Pawn);
	EXPECT_EQ(Other->GetPawn(), nullptr);
	EXPECT_EQ(Pawn->GetController(), Player);
	// The count goes 1 at login, stays 1 under the other controller, and becomes 2 here. A value
	// of 3 would mean the player bound twice on taking the pawn back.
	EXPECT_EQ(Pawn->BindCount, 2);
	ASSERT_NE(Pawn->InputComponent, nullptr);
	EXPECT_NE(Pawn->InputComponent, FirstInput);

	Player->UnPossess();
	EXPECT_EQ(Pawn->GetController(), nullptr);
	// Possession also made the controller the pawn's owner, as the login test checks, so letting
	// go has to clear both links.
	EXPECT_EQ(Pawn->GetOwner(), nullptr);
	EXPECT_EQ(Player->GetPawn(), nullptr);
}

TEST_F(GameFrameworkTest, AnAIControllerComesWithThePawnAndGoesWithIt)
{
	Maps.Add(TEXT("/Game/Maps/AI"), [](UWorld* World) {
		// The class is set inside the builder, before InitializePlacedActors, so the controller
		// the pawn gets at start-up is of the test class and not the default one.
		Place<AFrameworkTestPawn>(World, TEXT("PlacedGuard"))->AIControllerClass = AFrameworkTestController::StaticClass();
		Place<AFrameworkTestAutoPawn>(World, TEXT("PlacedSpawnOnly"));
	});
	FTestWorld Test(TestOptions(TEXT("/Game/Maps/AI")));
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	UWorld* World = Test.GetWorld();

	struct FCase
	{
		const char* Name;
		APawn* Pawn;
		bool bExpectController;
	};
	APawn* PlacedGuard = FindObject<APawn>(World->PersistentLevel, TEXT("PlacedGuard"));
	APawn* PlacedSpawnOnly = FindObject<APawn>(World->PersistentLevel, TEXT("PlacedSpawnOnly"));
	APawn* SpawnedAuto = Test.Spawn<APawn>(AFrameworkTestAutoPawn::StaticClass());
	AFrameworkTestPawn* SpawnedPlain = Test.Spawn<AFrameworkTestPawn>();
	// Set after the spawn, so it has no part in what happened at spawn time. It is there for the
	// SpawnDefaultController calls further down.
	SpawnedPlain->AIControllerClass = AFrameworkTestController::StaticClass();
	// Crosses how a pawn arrives with the arrivals it accepts a controller for. A controller is
	// expected only where the two agree, so rows one and three have one and rows two and four do
	// not.
	const FCase Cases[] = {
		{ "placed, PlacedInWorld", PlacedGuard, true },
		{ "placed, Spawned only", PlacedSpawnOnly, false },
		{ "spawned, Spawned", SpawnedAuto, true },
		{ "spawned, PlacedInWorld only", SpawnedPlain, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ASSERT_NE(Case.Pawn, nullptr);
		AController* Controller = Case.Pawn->GetController();
		EXPECT_EQ(Controller != nullptr, Case.bExpectController);
		if (Controller)
		{
			EXPECT_EQ(Controller->GetClass(), AFrameworkTestController::StaticClass());
			EXPECT_EQ(Controller->GetPawn(), Case.Pawn);
		}
	}

	// On request: once, and never over an existing controller or without a class.
	SpawnedPlain->SpawnDefaultController();
	AController* Requested = SpawnedPlain->GetController();
	ASSERT_NE(Requested, nullptr);
	SpawnedPlain->SpawnDefaultController();
	// The same pointer as before the second call shows that a pawn with a controller keeps it and
	// does not get a replacement.
	EXPECT_EQ(SpawnedPlain->GetController(), Requested);
	AFrameworkTestPawn* Classless = Test.Spawn<AFrameworkTestPawn>();
	Classless->AIControllerClass = nullptr;
	Classless->SpawnDefaultController();
	EXPECT_EQ(Classless->GetController(), nullptr);

	// The engine's AI controller is every pawn's default class.
	EXPECT_EQ(GetDefault<APawn>()->AIControllerClass.Get(), FindObject<UClass>(TEXT("/Script/AIModule.AIController")));
	// Needed beside the comparison above, which would also hold if the class lookup and the
	// default were both null.
	EXPECT_NE(GetDefault<APawn>()->AIControllerClass.Get(), nullptr);

	// A dying pawn takes its AI controller along; the player's controller stays.
	SpawnedPlain->Destroy();
	// Requested was created for this pawn by SpawnDefaultController and is marked for destruction
	// together with it.
	EXPECT_TRUE(Requested->IsPendingKillPending());
	APlayerController* Player = Test.GetPlayerController();
	Test.GetPawn()->Destroy();
	EXPECT_FALSE(Player->IsPendingKillPending());
	EXPECT_EQ(Player->GetPawn(), nullptr);
}

// Player starts

TEST_F(GameFrameworkTest, FindPlayerStartByTagThenTheEnginesChoiceThenTheWorldSettings)
{
	Maps.Add(TEXT("/Game/Maps/Starts"), [](UWorld* World) {
		// South comes first in the list, so taking the first start regardless of tag would be
		// noticed. NorthA and NorthB share a tag to show that the earlier one is used.
		PlaceStart(World, TEXT("South"), FVector(0.f, -500.f, 0.f), TEXT("South"));
		PlaceStart(World, TEXT("NorthA"), FVector(0.f, 500.f, 0.f), TEXT("North"));
		PlaceStart(World, TEXT("NorthB"), FVector(0.f, 600.f, 0.f), TEXT("North"));
	});
	// The game mode asks for "north": the first start tagged so, compared as a name.
	FTestWorld Test(TestOptions(TEXT("/Game/Maps/Starts"), AFrameworkTestTaggedGameMode::StaticClass()));
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	UWorld* World = Test.GetWorld();
	auto* GameMode = Test.GetGameMode<AFrameworkTestGameMode>();
	ASSERT_NE(GameMode, nullptr);
	ExpectNearVector(Test.GetPawn()->GetActorLocation(), FVector(0.f, 500.f, 0.f), "login at NorthA");
	EXPECT_EQ(GameMode->ChooseCount, 0) << "a found tag needs no choice";

	AActor* const NorthA = FindObject<AActor>(World->PersistentLevel, TEXT("NorthA"));
	AActor* const South = FindObject<AActor>(World->PersistentLevel, TEXT("South"));
	// Clears the game mode's own tag, so from here on the name passed to FindPlayerStart decides
	// alone.
	GameMode->StartTag = NAME_None;
	struct FCase
	{
		const char* Name;
		const TCHAR* Incoming;
		AActor* Expected;
		int32 Chooses;
	};
	// NORTH finds the start tagged North because names compare without regard to case. Expected is
	// null where the result comes from a random draw, and then only the type of the start is
	// checked.
	const FCase Cases[] = {
		{ "tag", TEXT("NORTH"), NorthA, 0 },
		{ "other tag", TEXT("South"), South, 0 },
		{ "unknown tag falls to the choice", TEXT("East"), nullptr, 1 },
		{ "no name falls to the choice", TEXT(""), nullptr, 1 },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// ChooseCount keeps growing over the cases, so each one looks at the difference: 0 when a
		// tag matched, 1 when the search fell through to ChoosePlayerStart.
		const int32 Before = GameMode->ChooseCount;
		AActor* Start = GameMode->FindPlayerStart(Test.GetPlayerController(), Case.Incoming);
		ASSERT_NE(Start, nullptr);
		if (Case.Expected)
		{
			EXPECT_EQ(Start, Case.Expected);
		}
		else
		{
			EXPECT_TRUE(Start->IsA(APlayerStart::StaticClass()));
		}
		EXPECT_EQ(GameMode->ChooseCount - Before, Case.Chooses);
	}
}

TEST_F(GameFrameworkTest, WithoutStartsThePawnStartsAtTheWorldSettings)
{
	FTestWorld Test(TestOptions(TEXT("")));
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	AGameModeBase* GameMode = Test.GetGameMode();
	// ChoosePlayerStart itself reports that there is nothing to choose. The fallback belongs to
	// FindPlayerStart, which returns the world settings so that login still has an actor to start
	// from.
	EXPECT_EQ(GameMode->ChoosePlayerStart(Test.GetPlayerController()), nullptr);
	EXPECT_EQ(GameMode->FindPlayerStart(Test.GetPlayerController(), TEXT("Anything")), Test.GetWorld()->GetWorldSettings());
	ASSERT_NE(Test.GetPawn(), nullptr);
	ExpectNearVector(Test.GetPawn()->GetActorLocation(), FVector::ZeroVector, "pawn at the origin");
}

TEST_F(GameFrameworkTest, ChoosePlayerStartPrefersPlayInEditorThenFreeStartsAtRandom)
{
	struct FCase
	{
		const char* Name;
		bool bWithPIE;
		/** Starts (by index) where the pawn would encroach. */
		TArray<int32> Encroached;
		/** The world's next draw. */
		int32 Draw;
		/** The start expected: an index, or -1 for the play-in-editor start. */
		int32 Expected;
	};
	// The draw is scaled to the length of the list being drawn from. With three free starts the
	// highest draw must give index 2 and not run past the end to 3. With 0 and 2 encroached the
	// free list holds only Start1, so the same draw picks that one. With all three encroached the
	// draw is made over the occupied starts and gives the last, Start2.
	const FCase Cases[] = {
		{ "play-in-editor wins over earlier starts", true, {}, 0, -1 },
		{ "lowest draw, first start", false, {}, 0, 0 },
		{ "middle draw, second start", false, {}, 16384, 1 },
		{ "highest draw, last start", false, {}, CM_RAND_MAX, 2 },
		{ "only the free start is drawn from", false, {0, 2}, CM_RAND_MAX, 1 },
		{ "all occupied: drawn among them", false, {0, 1, 2}, CM_RAND_MAX, 2 },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Nested inside the fixture's Maps: its hooks answer for this case and the fixture's
		// return at the end of the iteration. Declared before the world, so it outlives it.
		FScopedTestMaps CaseMaps;
		CaseMaps.Add(TEXT("/Game/Maps/Choice"), [&Case](UWorld* World) {
			for (int32 Index = 0; Index < 3; ++Index)
			{
				PlaceStart(World, *FString::Printf(TEXT("Start%d"), Index), FVector(100.f * static_cast<float>(Index), 0.f, 0.f));
			}
			if (Case.bWithPIE)
			{
				// Added after the three ordinary starts, so it can win only by its class and not
				// by its place in the list.
				World->SpawnActor<APlayerStartPIE>(APlayerStartPIE::StaticClass(), FVector(0.f, 0.f, 900.f), FRotator::ZeroRotator);
			}
		});
		FTestWorld Test(TestOptions(TEXT("/Game/Maps/Choice")));
		ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
		UWorld* World = Test.GetWorld();
		// Installed once the world is up, so login has already chosen its start without it and
		// only the explicit call below is affected.
		World->EncroachmentCheck = [&Case](UWorld*, UClass* Class, const FTransform& Transform) {
			EXPECT_EQ(Class, AFrameworkTestPawn::StaticClass()) << "the pawn that would stand there";
			// Turns the position back into the start's index: Start2 stands at X 200, and 200 /
			// 100 + 0.5 = 2.5 is cut to 2. The half keeps a slightly low float from dropping to
			// the index below.
			const int32 Index = static_cast<int32>(Transform.GetTranslation().X / 100.f + 0.5f);
			return Case.Encroached.Contains(Index);
		};
		FScriptedRandom Scripted;
		Scripted.Push(Case.Draw);
		// Replaces the source after start-up, so the scripted draw is not used up by the login's
		// own choice.
		World->SetRandomSource(&Scripted);

		AActor* Chosen = Test.GetGameMode()->ChoosePlayerStart(Test.GetPlayerController());
		// Scripted is declared after Test and so is destroyed first. The world must let go of it
		// before that, and before the assertion below, which leaves the function on failure.
		World->SetRandomSource(nullptr);
		ASSERT_NE(Chosen, nullptr);
		if (Case.Expected < 0)
		{
			EXPECT_TRUE(Chosen->IsA(APlayerStartPIE::StaticClass()));
			EXPECT_EQ(Scripted.GetDrawCount(), 0) << "no draw for the play-in-editor start";
		}
		else
		{
			EXPECT_EQ(Chosen->GetFName(), FName(*FString::Printf(TEXT("Start%d"), Case.Expected)));
			// A single draw per choice matters for repeatability, since an extra one would shift
			// every later result taken from the same source.
			EXPECT_EQ(Scripted.GetDrawCount(), 1);
		}
	}
}

TEST_F(GameFrameworkTest, TheRandomStartDependsOnlyOnTheSeed)
{
	Maps.Add(TEXT("/Game/Maps/Many"), [](UWorld* World) {
		for (int32 Index = 0; Index < 4; ++Index)
		{
			// The starts stand at X 0, 100, 200 and 300, so the pawn's X alone tells which was
			// chosen.
			PlaceStart(World, *FString::Printf(TEXT("Start%d"), Index), FVector(100.f * static_cast<float>(Index), 0.f, 0.f));
		}
	});
	// Builds and destroys a whole world for each call, so nothing but the seed carries over. It
	// returns -1 when there is no pawn, a value no start has, which the check for at least 0
	// catches.
	auto StartOf = [](uint32 Seed) {
		FTestWorld Test(TestOptions(TEXT("/Game/Maps/Many"), AFrameworkTestGameMode::StaticClass(), Seed));
		return Test.GetPawn() ? Test.GetPawn()->GetActorLocation().X : -1.f;
	};
	// Small seeds start the generator alike; these are spread apart.
	const uint32 Seeds[] = { 1u, 4242u, 90001u, 123456789u, 2000000000u };
	TArray<float> Seen;
	for (const uint32 Seed : Seeds)
	{
		const float First = StartOf(Seed);
		EXPECT_GE(First, 0.f);
		EXPECT_EQ(First, StartOf(Seed)) << "seed " << Seed;
		// AddUnique keeps one entry per distinct start, so a count above 1 means that at least two
		// seeds led to different places.
		Seen.AddUnique(First);
	}
	EXPECT_GT(Seen.Num(), 1) << "different seeds reach different starts";
}

// Camera

TEST_F(GameFrameworkTest, TheCameraViewIsTakenAtLoginAndAtEachFramesEnd)
{
	Maps.Add(TEXT("/Game/Maps/View"), [](UWorld* World) {
		Place<APlayerStart>(World, TEXT("Start"), FVector(10.f, 20.f, 30.f), FRotator(0.f, 90.f, 0.f));
	});
	FTestWorld Test(TestOptions(TEXT("/Game/Maps/View")));
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	UWorld* World = Test.GetWorld();
	APlayerCameraManager* Camera = UGameplayStatics::GetPlayerCameraManager(World, 0);
	auto* Pawn = Test.GetPawn<AFrameworkTestPawn>();
	ASSERT_TRUE(Camera && Pawn);

	// At login: the pawn's camera, 180 above its root.
	ExpectNearVector(Camera->GetCameraLocation(), FVector(10.f, 20.f, 210.f), "first view");
	EXPECT_NEAR(Camera->GetCameraRotation().Yaw, 90.f, 1e-3f);
	EXPECT_EQ(World->ViewLocationsRenderedLastFrame.Num(), 0) << "nothing rendered before the first frame";

	// A move shows at the end of the frame, not before.
	Pawn->SetActorLocation(FVector(500.f, 0.f, 0.f));
	// The move alone does not update the camera manager. Code that reads the view during a frame
	// sees the one taken at the end of the frame before.
	ExpectNearVector(Camera->GetCameraLocation(), FVector(10.f, 20.f, 210.f), "still the last frame's view");
	Test.Tick();
	ExpectNearVector(Camera->GetCameraLocation(), FVector(500.f, 0.f, 180.f), "view after the frame");
	// One entry for the one player. The list describes the last frame, so it is filled by the tick
	// and not by the view taken at login.
	ASSERT_EQ(World->ViewLocationsRenderedLastFrame.Num(), 1);
	ExpectNearVector(World->ViewLocationsRenderedLastFrame[0], FVector(500.f, 0.f, 180.f), "rendered view");

	// Without an active camera the root gives the view.
	Pawn->Camera->Deactivate();
	Test.Tick();
	// The height falls from 180 to 0, because the offset belongs to the camera component and not
	// to the pawn's root.
	ExpectNearVector(Camera->GetCameraLocation(), FVector(500.f, 0.f, 0.f), "root view");
}

// Level changes

TEST_F(GameFrameworkTest, OpenLevelReplacesTheWorldAtTheEndOfTheFrameAndKeepsTheGameInstance)
{
	Maps.Add(TEXT("/Game/Maps/First"), [](UWorld* World) { Place<AFrameworkTestActor>(World, TEXT("Old")); });
	Maps.Add(TEXT("/Game/Maps/Second"), [](UWorld* World) { Place<AFrameworkTestActor>(World, TEXT("New")); });
	FTestWorld Test(TestOptions(TEXT("/Game/Maps/First"), AFrameworkTestGameMode::StaticClass(), 7));
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	UWorld* const First = Test.GetWorld();
	UGameInstance* const Instance = Test.GetGameInstance();

	// Names of everything that plays in the first level, which ends with it.
	TArray<FString> Ended;
	// The names are collected while the level is still there, since they are needed after the
	// travel has replaced its actors.
	for (const AActor* Actor : First->GetActorList())
	{
		if (Actor->IsA(AFrameworkTestActor::StaticClass()) || Actor->IsA(AFrameworkTestPawn::StaticClass()) || Actor->IsA(AFrameworkTestGameMode::StaticClass())
			|| Actor->IsA(AFrameworkTestGameState::StaticClass()) || Actor->IsA(AFrameworkTestPlayerController::StaticClass()) || Actor->IsA(AFrameworkTestCameraManager::StaticClass()))
		{
			Ended.Add(Actor->GetName() + TEXT(":EndPlay(LevelTransition)"));
		}
	}
	// Old, the game mode, the game state, the controller, the camera manager and the pawn. The
	// classes are listed by hand because other actors, such as the world settings, write no
	// entries.
	ASSERT_EQ(Ended.Num(), 6);

	// A short name is looked up under /Game/Maps, so Second becomes /Game/Maps/Second. The call
	// only stores the request in PendingTravelURL, and the switch waits for the end of the tick.
	UGameplayStatics::OpenLevel(Test.GetPawn(), FName("Second"));
	EXPECT_EQ(Test.GetWorld(), First) << "nothing changes before the frame ends";
	EXPECT_EQ(First->PendingTravelURL, FString("/Game/Maps/Second"));
	// Drops the first level's start-up entries, so what is left comes from the one frame that
	// travels.
	FFrameworkTestJournal::Reset();
	Test.Tick();

	UWorld* const Second = Test.GetWorld();
	ASSERT_NE(Second, nullptr);
	EXPECT_EQ(Maps.Loaded, (TArray<FString>{ TEXT("/Game/Maps/First"), TEXT("/Game/Maps/Second") }));
	EXPECT_EQ(UGameplayStatics::GetCurrentLevelName(Second), FString("Second"));
	TArray<FString> EndPlays;
	// The same tick also writes begin play entries for the new level, so only the end play entries
	// are picked out. Their order is kept for the comparison.
	for (const FString& Entry : FFrameworkTestJournal::Get())
	{
		if (Entry.Contains(TEXT(":EndPlay")))
		{
			EndPlays.Add(Entry);
		}
	}
	EXPECT_EQ(EndPlays, Ended) << "every actor of the old level ends play, in list order";

	EXPECT_EQ(Test.GetGameInstance(), Instance);
	EXPECT_EQ(Instance->GetWorld(), Second);
	EXPECT_EQ(Second->GetGameInstance(), Instance);
	// Still 1 after the travel: the instance is handed to the new world without being initialized
	// a second time.
	EXPECT_EQ(Cast<UFrameworkTestGameInstance>(Instance)->InitCount, 1);
	EXPECT_TRUE(Second->HasBegunPlay());
	ASSERT_NE(Test.GetPawn(), nullptr);
	EXPECT_TRUE(Test.GetPawn()->HasActorBegunPlay());
	EXPECT_NE(FindObject<AActor>(Second->PersistentLevel, TEXT("New")), nullptr);

	// The new world is seeded again with the run's seed (nothing drew from it: there are no starts).
	FMsvcRandom Fresh(7);
	EXPECT_EQ(Second->GetRandomSource().Next(), Fresh.Next());
}

TEST_F(GameFrameworkTest, OpenLevelTakesAbsolutePathsAndOptions)
{
	Maps.Add(TEXT("/Game/Maps/First"), [](UWorld*) {});
	Maps.Add(TEXT("/Game/Levels/Other"), [](UWorld*) {});
	FTestWorld Test(TestOptions(TEXT("/Game/Maps/First")));
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();

	// A path that starts with a slash is taken as it stands, without /Game/Maps in front. The
	// options are joined to it with a question mark.
	UGameplayStatics::OpenLevel(Test.GetWorld(), FName("/Game/Levels/Other"), true, TEXT("Difficulty=2"));
	EXPECT_EQ(Test.GetWorld()->PendingTravelURL, FString("/Game/Levels/Other?Difficulty=2"));
	Test.Tick();
	// The loader sees the path without the options. With them still attached, Find would match no
	// map and the travel would fail.
	EXPECT_EQ(Maps.Loaded.Last(), FString("/Game/Levels/Other"));
	EXPECT_EQ(UGameplayStatics::GetCurrentLevelName(Test.GetWorld()), FString("Other"));
}

TEST_F(GameFrameworkTest, AnUnknownMapLogsAnErrorAndTheLevelStays)
{
	Maps.Add(TEXT("/Game/Maps/First"), [](UWorld* World) { Place<AFrameworkTestActor>(World, TEXT("Stays")); });
	FTestWorld Test(TestOptions(TEXT("/Game/Maps/First")));
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	UWorld* const First = Test.GetWorld();

	UGameplayStatics::OpenLevel(First, FName("Nowhere"));
	Test.Tick();
	EXPECT_EQ(Test.GetWorld(), First);
	EXPECT_TRUE(First->PendingTravelURL.IsEmpty()) << "the request is used up";
	EXPECT_TRUE(Test.Log.Contains(ELogVerbosity::Error, TEXT("/Game/Maps/Nowhere")));
	// The journal was not emptied, so it covers the level's whole life. No end play entry at all
	// means that the old level was not torn down before the new map was known to load.
	for (const FString& Entry : FFrameworkTestJournal::Get())
	{
		EXPECT_FALSE(Entry.Contains(TEXT("EndPlay"))) << *Entry;
	}
	EXPECT_TRUE(Test.GetEngine()->GetTravelError().Contains(TEXT("/Game/Maps/Nowhere"))) << *Test.GetEngine()->GetTravelError();
	Test.Tick();
	// Two ticks give frame number 2, so the failed travel neither restarted the count nor skipped
	// a frame.
	EXPECT_EQ(Test.GetWorld()->GetFrameNumber(), 2) << "the level plays on";
	EXPECT_TRUE(Test.GetEngine()->GetTravelError().IsEmpty()) << "reported for the frame that asked only";
}

TEST_F(GameFrameworkTest, TeardownEndsPlayWithQuitAndShutsTheGameInstanceDown)
{
	UFrameworkTestGameInstance* Instance = nullptr;
	// Names are kept as strings because the actors end with the world, while the journal is read
	// afterwards.
	TArray<FString> Names;
	{
		Maps.Add(TEXT("/Game/Maps/First"), [](UWorld* World) { Place<AFrameworkTestActor>(World, TEXT("Prop")); });
		FTestWorld Test(TestOptions(TEXT("/Game/Maps/First")));
		ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
		Instance = Cast<UFrameworkTestGameInstance>(Test.GetGameInstance());
		Names = { TEXT("Prop"), Test.GetGameMode()->GetName(), Test.GetPawn()->GetName() };
		// The last step before the block ends and destroys the world, so the entries checked below
		// come from the teardown alone.
		FFrameworkTestJournal::Reset();
	}
	for (const FString& Name : Names)
	{
		// Only the presence of each entry is checked here, not the order. The reason in brackets
		// separates a shutdown from a level change, which writes LevelTransition.
		EXPECT_NE(FFrameworkTestJournal::Get().Find(Name + TEXT(":EndPlay(Quit)")), INDEX_NONE) << *Name;
	}
	ASSERT_NE(Instance, nullptr);
	EXPECT_EQ(Instance->ShutdownCount, 1);
	EXPECT_EQ(Instance->GetWorld(), nullptr);
}

TEST_F(GameFrameworkTest, TheGameModeComesFromTheMapThenCodeThenConfiguration)
{
	// This map names its game mode in its world settings, the source that ranks first.
	Maps.Add(TEXT("/Game/Maps/Own"), [](UWorld* World) { World->GetWorldSettings()->DefaultGameMode = AFrameworkTestTaggedGameMode::StaticClass(); });
	Maps.Add(TEXT("/Game/Maps/Plain"), [](UWorld*) {});
	UGameMapsSettings* Settings = UGameMapsSettings::Get();
	UClass* const SavedMode = Settings->GlobalDefaultGameMode;
	UClass* const SavedInstance = Settings->GameInstanceClass;
	Settings->GlobalDefaultGameMode = AFrameworkTestServiceGameMode::StaticClass();
	Settings->GameInstanceClass = UFrameworkTestGameInstance::StaticClass();

	struct FCase
	{
		const char* Name;
		const TCHAR* Map;
		UClass* InCode;
		UClass* Expected;
	};
	// Each row takes away the source that won the row before: first the map's own mode, then the
	// one given in code, until only the configured mode is left.
	const FCase Cases[] = {
		{ "the map's own wins", TEXT("/Game/Maps/Own"), AFrameworkTestGameMode::StaticClass(), AFrameworkTestTaggedGameMode::StaticClass() },
		{ "code over configuration", TEXT("/Game/Maps/Plain"), AFrameworkTestGameMode::StaticClass(), AFrameworkTestGameMode::StaticClass() },
		{ "configuration", TEXT("/Game/Maps/Plain"), nullptr, AFrameworkTestServiceGameMode::StaticClass() },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Filled by hand instead of through TestOptions, which sets a game instance class in code.
		// Left unset here, the class has to come from the settings changed above.
		FTestWorldOptions Options;
		Options.Map = Case.Map;
		Options.GameModeClass = Case.InCode;
		FTestWorld Test(Options);
		ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
		EXPECT_EQ(Test.GetGameMode()->GetClass(), Case.Expected);
		EXPECT_EQ(Test.GetGameInstance()->GetClass(), UFrameworkTestGameInstance::StaticClass()) << "configured game instance";
		// The game state has to point at the mode that was really created, whichever source named
		// it.
		EXPECT_EQ(Test.GetWorld()->GetGameState()->AuthorityGameMode, Test.GetGameMode());
	}
	Settings->GlobalDefaultGameMode = SavedMode;
	Settings->GameInstanceClass = SavedInstance;
}

TEST_F(GameFrameworkTest, AMapThatFailsToLoadLeavesNoWorld)
{
	// No builder is registered for this path, so the load hook returns false and its message
	// becomes the error checked below.
	FTestWorld Test(TestOptions(TEXT("/Game/Maps/Missing")));
	EXPECT_FALSE(Test.IsReady());
	EXPECT_TRUE(Test.GetError().Contains(TEXT("/Game/Maps/Missing"))) << *Test.GetError();
	// Ticking without a world has to be harmless, as has asking for a player through a game
	// instance that has none to offer.
	Test.Tick(3);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(Test.GetGameInstance(), 0), nullptr);
}

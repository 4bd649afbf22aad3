#pragma once

// AGameModeBase: the rules of a level. The engine spawns it after the map's actors, then it spawns the game state,
// logs the player in (controller, camera manager, a pawn at a chosen start, possessed) and starts play.

#include "GameFramework/Info.h"
#include "Templates/SubclassOf.h"
#include "GameModeBase.generated.h"

class AController;
class AGameStateBase;
class APawn;
class APlayerController;
class UGameInstance;

UCLASS(Config=Game, NotPlaceable, BlueprintType, Blueprintable, Transient)
class ENGINE_API AGameModeBase : public AInfo
{
	GENERATED_BODY()

public:
	AGameModeBase();

	// Classes
	/** The pawn each player gets at login and restart. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<APawn> DefaultPawnClass;

	/** The controller each player logs in with. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<APlayerController> PlayerControllerClass;

	/** The game state spawned at the game mode's start. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<AGameStateBase> GameStateClass;

	/** Stored for content; level changes are never seamless here. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bUseSeamlessTravel = false;

	/** The game state this game mode spawned. */
	UPROPERTY(BlueprintReadOnly)
	AGameStateBase* GameState = nullptr;

	// Start-up, in the order the engine calls them
	/** After the spawn, before any player: the map's name and the travel options. */
	virtual void InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage);
	/** Prepares the game state spawned at the game mode's component initialisation. */
	virtual void InitGameState();
	/** Spawns the player's controller (and so its camera manager); null with a message when it cannot. */
	virtual APlayerController* Login(const FString& Portal, const FString& Options, FString& ErrorMessage);
	/** After Login: gives the player a pawn at a start, then the content OnPostLogin event. */
	virtual void PostLogin(APlayerController* NewPlayer);
	/** Starts the world's begin-play pass. */
	virtual void StartPlay();

	/** Content event of PostLogin. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "OnPostLogin"))
	void K2_PostLogin(APlayerController* NewPlayer);

	// Players and pawns
	/** Finds a start for the controller and gives it a pawn there. */
	UFUNCTION(BlueprintCallable)
	virtual void RestartPlayer(AController* NewPlayer);
	/** Gives the controller a pawn at the start (location and yaw) unless it has one, possesses it and turns the
	 *  control rotation to the start's yaw. */
	virtual void RestartPlayerAtPlayerStart(AController* NewPlayer, AActor* StartSpot);

	/** The pawn class for a controller: DefaultPawnClass unless overridden. */
	UFUNCTION(BlueprintNativeEvent)
	UClass* GetDefaultPawnClassForController(AController* InController);
	virtual UClass* GetDefaultPawnClassForController_Implementation(AController* InController);

	/** Spawns the controller's pawn class at the start's location with its yaw only, always (no collision check). */
	UFUNCTION(BlueprintNativeEvent)
	APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);
	virtual APawn* SpawnDefaultPawnFor_Implementation(AController* NewPlayer, AActor* StartSpot);

	/** A start for the player: with a name, the first player start tagged so; else ChoosePlayerStart, falling back
	 *  to the world settings (the origin). */
	UFUNCTION(BlueprintNativeEvent)
	AActor* FindPlayerStart(AController* Player, const FString& IncomingName = TEXT(""));
	virtual AActor* FindPlayerStart_Implementation(AController* Player, const FString& IncomingName);

	/** The engine's choice: the first play-in-editor start, else a random one among those where the pawn fits, else
	 *  a random one among the rest; null without starts. */
	UFUNCTION(BlueprintNativeEvent)
	AActor* ChoosePlayerStart(AController* Player);
	virtual AActor* ChoosePlayerStart_Implementation(AController* Player);

	// Lookups
	/** The run's game instance, or null. */
	UGameInstance* GetGameInstance() const;
	template <typename T>
	T* GetGameInstance() const
	{
		return Cast<T>(GetGameInstance());
	}

	// Overrides
	/** Spawns the game state, as the engine does before InitGame. */
	void PreInitializeComponents() override;

protected:
	/** Spawns a controller of PlayerControllerClass at the origin. */
	virtual APlayerController* SpawnPlayerController(const FString& Options);
};

#pragma once

// UGameplayStatics: the engine's static helpers for game code and content: the player and its pieces, the game
// mode and instance, time and dilation, level changes and actor lookups. Every function takes a world context and
// returns null, zero or does nothing without a world.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"
#include "GameplayStatics.generated.h"

class AActor;
class ACharacter;
class AGameModeBase;
class AGameStateBase;
class APawn;
class APlayerCameraManager;
class APlayerController;
class UGameInstance;

UCLASS()
class ENGINE_API UGameplayStatics : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UGameplayStatics() = default;

	// The player (only player 0 exists)
	/** The player's controller, or null. */
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static APlayerController* GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex);
	/** The pawn the player possesses, or null. */
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static APawn* GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex);
	/** The player's pawn when it is a character, or null. */
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static ACharacter* GetPlayerCharacter(const UObject* WorldContextObject, int32 PlayerIndex);
	/** The player's camera manager, or null without a controller. */
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static APlayerCameraManager* GetPlayerCameraManager(const UObject* WorldContextObject, int32 PlayerIndex);

	// Game framework
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static AGameModeBase* GetGameMode(const UObject* WorldContextObject);
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static AGameStateBase* GetGameState(const UObject* WorldContextObject);
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static UGameInstance* GetGameInstance(const UObject* WorldContextObject);

	// Time
	/** This frame's world delta (globally dilated). */
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static float GetWorldDeltaSeconds(const UObject* WorldContextObject);
	/** Dilated game time since the level began. */
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static float GetTimeSeconds(const UObject* WorldContextObject);
	/** Undilated time since the level began. */
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static float GetRealTimeSeconds(const UObject* WorldContextObject);
	/** Stores the dilation clamped to the world settings' bounds, with a warning when it clamps. */
	UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject"))
	static void SetGlobalTimeDilation(const UObject* WorldContextObject, float TimeDilation);
	/** The stored global dilation; 1 without a world. */
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static float GetGlobalTimeDilation(const UObject* WorldContextObject);

	// Levels
	/** Asks for a level change at the end of this frame; a bare name means /Game/Maps/<Name>. */
	UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject"))
	static void OpenLevel(const UObject* WorldContextObject, FName LevelName, bool bAbsolute = true, FString Options = FString(TEXT("")));
	/** The current map's short name, without the streaming prefix when asked. */
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static FString GetCurrentLevelName(const UObject* WorldContextObject, bool bRemovePrefixString = true);

	// Actors
	/** Live actors of the class, in world order. */
	UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject"))
	static void GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, TArray<AActor*>& OutActors);
	/** Live actors carrying the tag, in world order. */
	UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject"))
	static void GetAllActorsWithTag(const UObject* WorldContextObject, FName Tag, TArray<AActor*>& OutActors);

	// Deferred spawning
	/** Spawns an actor without finishing it; FinishSpawningActor completes it. */
	UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject"))
	static AActor* BeginDeferredActorSpawnFromClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, const FTransform& SpawnTransform, ESpawnActorCollisionHandlingMethod CollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined, AActor* Owner = nullptr);
	/** Completes a deferred spawn (see AActor::FinishSpawning) and returns the actor. */
	UFUNCTION(BlueprintCallable)
	static AActor* FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform);
};

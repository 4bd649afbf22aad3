#pragma once

#include "GameFramework/GameModeBase.h"
#include "Delegates/DelegateCombinations.h"
#include "Templates/SubclassOf.h"
#include "CindermarrowGameModeBase.generated.h"

class AAudioManager;
class AObjectiveMarkerManager;
class AParticleManager;
class APoolManager;
class ASlowMotionManager;

/** Raised once when the player dies; its bindings are cleared after the broadcast. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(PlayerDeath);
/** Raised each time an enemy is killed. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(AddEnemyCount);

/** The rules of a level: spawns the level services, picks the player start, counts kills and carries the switch that
 *  allows teleporting onto the navigation mesh. */
UCLASS()
class CINDERMARROW_API ACindermarrowGameModeBase : public AGameModeBase
{
	GENERATED_BODY()

public:
	/** Turns seamless travel on. */
	ACindermarrowGameModeBase();

	// Services spawned at begin play, in this order
	/** Pool manager to spawn; none leaves the level without pools. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<APoolManager> PoolManagerClass;

	/** Audio manager to spawn. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<AAudioManager> AudioManagerClass;

	/** Particle manager to spawn. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<AParticleManager> ParticleManagerClass;

	/** Slow-motion manager to spawn. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<ASlowMotionManager> SlowMotionManagerClass;

	/** Objective-marker manager to spawn. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<AObjectiveMarkerManager> ObjectiveMarkerManagerClass;

	// Level events
	/** Raised by the player pawn when its health reaches zero and its death is allowed. */
	UPROPERTY(BlueprintAssignable)
	PlayerDeath OnPlayerDeath;

	/** Raised by a dying enemy right after it counted itself in TotalEnemiesKilled. */
	UPROPERTY(BlueprintAssignable)
	AddEnemyCount OnAddEnemyCount;

	/** Enemies killed in this level; raised by each dying enemy, never reset by the game mode. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	int32 TotalEnemiesKilled = 0;

	// Teleport switch
	/** Allows teleporting onto the navigation mesh. */
	UFUNCTION(BlueprintCallable)
	void AllowTeleport();

	/** Forbids teleporting onto the navigation mesh until allowed again or the level changes. */
	UFUNCTION(BlueprintCallable)
	void ForbidTeleport();

	/** Whether the player may teleport onto the navigation mesh. */
	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool GetIsTeleportAllowed() const;

	/** False: the program never runs inside the editor. */
	UFUNCTION(BlueprintCallable, BlueprintPure)
	static bool IsWithEditor();

	/** Opens the current map again; the game instance survives. */
	UFUNCTION(BlueprintCallable)
	void ReloadLevel() const;

	/** Counts a kill against the enemy's kind, for the run's summary; TotalEnemiesKilled is the dying enemy's to raise. */
	void RecordKill(const AActor* Enemy);

protected:
	/** Spawns the services that have a class set, then the engine's begin play. */
	void BeginPlay() override;
	/** Forgets the services (they end with the level), then the engine's end play. */
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	/** The engine's own choice. */
	AActor* FindPlayerStart_Implementation(AController* Player, const FString& IncomingName) override;
	/** A play-in-editor start at once, else the last start tagged with the game instance's LastPlayerStart, else the
	 *  engine's choice. */
	AActor* ChoosePlayerStart_Implementation(AController* Player) override;

private:
	/** Spawns a service of the class at the origin when the class is set and of the expected kind. */
	AActor* SpawnService(UClass* ServiceClass, UClass* ExpectedBase);
	/** The player's health, the kills and the level's pools, for the run's summary. */
	void DescribeState(TArray<FString>& Lines) const;

	/** Kills of one enemy kind (its class name without the generated suffix). */
	struct FKindKills
	{
		FString Kind;
		int32 Kills = 0;
	};
	/** Kills per kind, in the order of each kind's first kill. */
	TArray<FKindKills> KillsByKind;

	UPROPERTY()
	APoolManager* PoolManager = nullptr;

	UPROPERTY()
	AAudioManager* AudioManager = nullptr;

	UPROPERTY()
	AParticleManager* ParticleManager = nullptr;

	UPROPERTY()
	ASlowMotionManager* SlowMotionManager = nullptr;

	UPROPERTY()
	AObjectiveMarkerManager* ObjectiveMarkerManager = nullptr;

	UPROPERTY()
	bool bIsNavMeshTeleportAllowed = true;
};

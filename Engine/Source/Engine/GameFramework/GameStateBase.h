#pragma once

// AGameStateBase: the state of the game that everyone may read, spawned by the game mode at its start.

#include "GameFramework/Info.h"
#include "Templates/SubclassOf.h"
#include "GameStateBase.generated.h"

class AGameModeBase;

UCLASS(Config=Game, NotPlaceable, BlueprintType, Blueprintable)
class ENGINE_API AGameStateBase : public AInfo
{
	GENERATED_BODY()

public:
	AGameStateBase() = default;

	/** The class of the game mode that runs this level. */
	UPROPERTY(BlueprintReadOnly)
	TSubclassOf<AGameModeBase> GameModeClass;

	/** The game mode that spawned this state. */
	UPROPERTY(BlueprintReadOnly)
	AGameModeBase* AuthorityGameMode = nullptr;

	/** True once the world's begin-play pass has run. */
	UFUNCTION(BlueprintCallable)
	bool HasBegunPlay() const;

	/** The world's game time in seconds. */
	UFUNCTION(BlueprintCallable)
	float GetServerWorldTimeSeconds() const;
};

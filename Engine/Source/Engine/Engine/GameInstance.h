#pragma once

// UGameInstance: the state of the whole run. The engine creates it once from configuration, before any world, and
// keeps it while levels come and go; it always answers with the world that is current.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameInstance.generated.h"

class APlayerController;
class UWorld;

UCLASS(Config=Game, Transient, BlueprintType, Blueprintable)
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	UGameInstance() = default;

	// Lifecycle
	/** Runs once at start-up, before the first map loads; then the content Init event. */
	virtual void Init();
	/** Runs once at shut-down, after the last world is gone; the content Shutdown event first. */
	virtual void Shutdown();

	/** Content event of Init. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Init"))
	void ReceiveInit();
	/** Content event of Shutdown. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Shutdown"))
	void ReceiveShutdown();

	// World
	/** The current world; null between levels. */
	UWorld* GetWorld() const override { return World; }
	/** The first player controller of the current world, or null. */
	APlayerController* GetFirstLocalPlayerController() const;

	// Internal, for the game engine
	/** Points the instance at the world that is now current (null while none is). */
	void SetWorld(UWorld* InWorld) { World = InWorld; }

private:
	/** Not reflected: teardown must not treat the instance as belonging to the world it points at. */
	UWorld* World = nullptr;
};

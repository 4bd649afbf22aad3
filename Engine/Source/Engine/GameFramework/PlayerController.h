#pragma once

// APlayerController: the controller of the local player. It has its own input component from its creation and a
// camera manager that gives the player's view; possessing a pawn gives the pawn an input component to bind.

#include "GameFramework/Controller.h"
#include "Templates/SubclassOf.h"
#include "PlayerController.generated.h"

class APlayerCameraManager;
class UInputComponent;

UCLASS(Config=Game, BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController();

	/** The camera manager spawned for this controller. */
	UPROPERTY(BlueprintReadOnly)
	APlayerCameraManager* PlayerCameraManager = nullptr;

	/** The class of PlayerCameraManager. */
	UPROPERTY(EditAnywhere)
	TSubclassOf<APlayerCameraManager> PlayerCameraManagerClass;

	/** The controller's own bindings, below pushed components and above the pawn's. */
	UPROPERTY()
	UInputComponent* InputComponent = nullptr;

	/** Spawns the camera manager of PlayerCameraManagerClass (the base class when unset). */
	virtual void SpawnPlayerCameraManager();

	// Overrides
	void PostInitializeComponents() override;
	/** As the base, then the local player's input component for the pawn and its BindPlayerInput. */
	void Possess(APawn* InPawn) override;
	/** The player keeps its controller when the pawn dies. */
	void PawnPendingDestroy(APawn* InPawn) override;
	void Destroyed() override;
};

#pragma once

// Actors used only by the headset and input tests: a room-scale pawn built as the game builds its player, and a
// game mode that spawns it; plus a scope that sets the project's input mappings.

#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerInput.h"
#include "HMDTestTypes.generated.h"

class UCameraComponent;
class UInputComponent;
class UMotionControllerComponent;

/**
 * A root with a tracking origin below it, and below the origin a headset camera and a motion controller per hand.
 * BindPlayerInput binds "Fire" (pressed and released) and "Grab" (pressed) to handlers that journal their calls,
 * and the axis "Move" without a handler. Each tick journals where the camera is relative to the origin.
 */
UCLASS()
class AHMDTestPawn : public APawn
{
	GENERATED_BODY()

public:
	AHMDTestPawn();

	UPROPERTY(VisibleAnywhere)
	USceneComponent* Root = nullptr;
	UPROPERTY(VisibleAnywhere)
	USceneComponent* VROrigin = nullptr;
	UPROPERTY(VisibleAnywhere)
	UCameraComponent* Camera = nullptr;
	UPROPERTY(VisibleAnywhere)
	UMotionControllerComponent* LeftHand = nullptr;
	UPROPERTY(VisibleAnywhere)
	UMotionControllerComponent* RightHand = nullptr;

	/** Handler calls in order ("FirePressed", "FireReleased", "GrabPressed"). */
	TArray<FString> Calls;
	/** The camera's relative location as each tick saw it. */
	TArray<FVector> CameraSeenInTick;

	UFUNCTION()
	void FirePressed() { Calls.Add(TEXT("FirePressed")); }
	UFUNCTION()
	void FireReleased() { Calls.Add(TEXT("FireReleased")); }
	UFUNCTION()
	void GrabPressed() { Calls.Add(TEXT("GrabPressed")); }

	void BindPlayerInput(UInputComponent* PlayerInputComponent) override;
	void Tick(float DeltaSeconds) override;
};

/** Spawns the test pawn for the player. */
UCLASS()
class AHMDTestGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AHMDTestGameMode();
};

/** Replaces the project's input mappings while it lives; player controllers created meanwhile copy them. */
class FScopedInputMappings
{
public:
	FScopedInputMappings(TArray<FInputActionKeyMapping> ActionMappings, TArray<FInputAxisKeyMapping> AxisMappings);
	~FScopedInputMappings();

private:
	TArray<FInputActionKeyMapping> SavedActions;
	TArray<FInputAxisKeyMapping> SavedAxes;
};

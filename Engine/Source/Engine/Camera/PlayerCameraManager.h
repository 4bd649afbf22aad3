#pragma once

// APlayerCameraManager: the player's point of view. At the end of each frame it takes the view of its controller's
// pawn (the pawn's first active camera, else its root) and publishes the location as the world's rendered view;
// reads during a frame therefore see the previous frame's view. The first view is made at login.

#include "GameFramework/Actor.h"
#include "PlayerCameraManager.generated.h"

class APlayerController;

UCLASS(NotPlaceable, Transient, BlueprintType, Blueprintable)
class ENGINE_API APlayerCameraManager : public AActor
{
	GENERATED_BODY()

public:
	APlayerCameraManager();

	/** The controller this camera manager serves. */
	UPROPERTY(BlueprintReadOnly)
	APlayerController* PCOwner = nullptr;

	/** Binds the camera manager to its controller (at the controller's spawn). */
	virtual void InitializeFor(APlayerController* PC);

	// View
	/** The location of the last view update. */
	UFUNCTION(BlueprintCallable)
	FVector GetCameraLocation() const { return CameraLocation; }
	/** The rotation of the last view update. */
	UFUNCTION(BlueprintCallable)
	FRotator GetCameraRotation() const { return CameraRotation; }
	/** What the view follows: the controller's pawn, or null. */
	AActor* GetViewTarget() const;
	/** Takes the view of the view target now; without one the last view stays. */
	virtual void UpdateCamera(float DeltaTime);

	// Overrides
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

private:
	/** The end-of-frame update: the view, then the world's rendered view locations. */
	void UpdateAtEndOfFrame(float DeltaTime);

	FVector CameraLocation = FVector::ZeroVector;
	FRotator CameraRotation = FRotator::ZeroRotator;
	int32 EndOfFrameHook = 0;
};

#pragma once

// APlayerCameraManager: the player's point of view. At the end of each frame it takes the view of its controller's
// pawn (the pawn's first active camera, else its root) and publishes the location as the world's rendered view;
// reads during a frame therefore see the previous frame's view. The first view is made at login. It also runs the
// screen fade: an amount (0 clear, 1 fully the fade colour) that moves linearly in the world's dilated time.

#include "GameFramework/Actor.h"
#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "PlayerCameraManager.generated.h"

class APlayerController;
class UCameraComponent;

/** One fade call of a camera manager, as its recorder keeps it. */
struct FCameraFadeCall
{
	enum class EKind : uint8
	{
		StartCameraFade,
		StopCameraFade,
		SetManualCameraFade
	};

	EKind Kind = EKind::StartCameraFade;
	/** Start: the alphas and the duration; manual: the amount in both alphas. */
	float FromAlpha = 0.f;
	float ToAlpha = 0.f;
	float Duration = 0.f;
	FLinearColor Color = FLinearColor::Black;
	bool bFadeAudio = false;
	bool bHoldWhenFinished = false;
	/** The world's time of the call. */
	float TimeSeconds = 0.f;
};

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
	/** The camera the view comes from: the view target's first active camera, or null. */
	UCameraComponent* GetViewTargetCamera() const;
	/** Takes the view of the view target now (without one the last view stays), and moves the fade on by the
	 *  (dilated) delta. */
	virtual void UpdateCamera(float DeltaTime);

	// Fades
	/** Fades from one amount to another over the duration in the colour, replacing any fade. A duration of 0 or
	 *  less jumps to ToAlpha. At the end the amount holds when asked; otherwise fading stops and it returns to 0. */
	UFUNCTION(BlueprintCallable)
	virtual void StartCameraFade(float FromAlpha, float ToAlpha, float Duration, FLinearColor Color, bool bShouldFadeAudio = false, bool bHoldWhenFinished = false);
	/** Stops fading: the amount returns to 0. */
	UFUNCTION(BlueprintCallable)
	virtual void StopCameraFade();
	/** Holds a fade amount in the colour until the next fade call. */
	UFUNCTION(BlueprintCallable)
	virtual void SetManualCameraFade(float InFadeAmount, FLinearColor Color, bool bInFadeAudio);
	/** Every fade call so far, in call order. */
	const TArray<FCameraFadeCall>& GetFadeCalls() const { return FadeCalls; }

	/** How far the screen is faded now: 0 clear, 1 fully FadeColor. */
	float FadeAmount = 0.f;
	FLinearColor FadeColor = FLinearColor::Black;
	/** Whether a fade (running, held or manual) is on. */
	bool bEnableFading = false;
	/** Whether the fade takes the sound with it (stored; nothing is heard). */
	bool bFadeAudio = false;

	// Overrides
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

private:
	/** The end-of-frame update: the view, then the world's rendered view locations. */
	void UpdateAtEndOfFrame(float DeltaTime);

	/** Moves a running fade on by the delta. */
	void UpdateFade(float DeltaTime);
	void RecordFade(FCameraFadeCall::EKind Kind, float FromAlpha, float ToAlpha, float Duration, const FLinearColor& Color, bool bInFadeAudio, bool bHold);

	FVector CameraLocation = FVector::ZeroVector;
	FRotator CameraRotation = FRotator::ZeroRotator;
	int32 EndOfFrameHook = 0;

	// The running fade: alphas from and to, its length and what is left of it.
	FVector2D FadeAlpha = FVector2D::ZeroVector;
	float FadeTime = 0.f;
	float FadeTimeRemaining = 0.f;
	/** Whether the amount moves by itself (a started fade) rather than holding (a manual one). */
	bool bAutoAnimateFade = false;
	bool bHoldFadeWhenFinished = false;
	TArray<FCameraFadeCall> FadeCalls;
};

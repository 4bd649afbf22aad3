/*
 * Follows the controller's pawn and animates a screen fade, both from an end-of-frame hook that
 * BeginPlay adds and EndPlay removes. Each update moves the fade on, takes the view from the
 * pawn's active camera or else the pawn's own transform, then replaces the world's list of
 * rendered view locations. The fade calls only set up state, which later updates advance or hold,
 * and each leaves a record.
 */
#include "Camera/PlayerCameraManager.h"

#include "Camera/CameraComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

APlayerCameraManager::APlayerCameraManager()
{
	bHidden = true;
}

void APlayerCameraManager::InitializeFor(APlayerController* PC)
{
	PCOwner = PC;
	SetOwner(PC);
}

AActor* APlayerCameraManager::GetViewTarget() const
{
	return PCOwner ? PCOwner->GetPawn() : nullptr;
}

UCameraComponent* APlayerCameraManager::GetViewTargetCamera() const
{
	const AActor* Target = GetViewTarget();
	if (!IsValid(Target))
	{
		return nullptr;
	}
	for (UActorComponent* Component : Target->GetOwnedComponents())
	{
		UCameraComponent* Camera = Cast<UCameraComponent>(Component);
		if (IsValid(Camera) && Camera->IsActive())
		{
			return Camera;
		}
	}
	return nullptr;
}

void APlayerCameraManager::UpdateCamera(float DeltaTime)
{
	// Comes before the target test, so a fade keeps running while the controller has no pawn.
	UpdateFade(DeltaTime);
	const AActor* Target = GetViewTarget();
	if (!IsValid(Target))
	{
		return;
	}
	if (const UCameraComponent* Camera = GetViewTargetCamera())
	{
		Camera->GetCameraView(CameraLocation, CameraRotation);
		return;
	}
	CameraLocation = Target->GetActorLocation();
	CameraRotation = Target->GetActorRotation();
}

// Fades

void APlayerCameraManager::StartCameraFade(float FromAlpha, float ToAlpha, float Duration, FLinearColor Color, bool bShouldFadeAudio, bool bHoldWhenFinished)
{
	RecordFade(FCameraFadeCall::EKind::StartCameraFade, FromAlpha, ToAlpha, Duration, Color, bShouldFadeAudio, bHoldWhenFinished);
	bEnableFading = true;
	bAutoAnimateFade = true;
	bHoldFadeWhenFinished = bHoldWhenFinished;
	bFadeAudio = bShouldFadeAudio;
	FadeColor = Color;
	FadeAlpha = FVector2D(FromAlpha, ToAlpha);
	FadeTime = Duration;
	FadeTimeRemaining = FMath::Max(Duration, 0.f);
	// With no duration the amount is ToAlpha at once, but unless the fade is held the next update
	// ends it and clears the amount.
	FadeAmount = Duration > 0.f ? FromAlpha : ToAlpha;
}

void APlayerCameraManager::StopCameraFade()
{
	// Logs the colour of the fade being stopped, since the call brings none of its own.
	RecordFade(FCameraFadeCall::EKind::StopCameraFade, 0.f, 0.f, 0.f, FadeColor, false, false);
	bEnableFading = false;
	bAutoAnimateFade = false;
	bFadeAudio = false;
	FadeAmount = 0.f;
}

void APlayerCameraManager::SetManualCameraFade(float InFadeAmount, FLinearColor Color, bool bInFadeAudio)
{
	RecordFade(FCameraFadeCall::EKind::SetManualCameraFade, InFadeAmount, InFadeAmount, 0.f, Color, bInFadeAudio, true);
	bEnableFading = true;
	// Makes UpdateFade return early, which is what holds the amount still.
	bAutoAnimateFade = false;
	bFadeAudio = bInFadeAudio;
	FadeColor = Color;
	FadeAmount = InFadeAmount;
}

void APlayerCameraManager::UpdateFade(float DeltaTime)
{
	if (!bEnableFading || !bAutoAnimateFade)
	{
		return;
	}
	// Stops at 0, so a long frame cannot carry the amount past ToAlpha.
	FadeTimeRemaining = FMath::Max(FadeTimeRemaining - DeltaTime, 0.f);
	// Interpolates by the share of time used: from 0 to 1 over 2 seconds with 0.5 left gives 1 -
	// 0.25 = 0.75. The test on FadeTime avoids dividing by zero.
	FadeAmount = FadeTime > 0.f ? FadeAlpha.X + (FadeAlpha.Y - FadeAlpha.X) * (1.f - FadeTimeRemaining / FadeTime) : FadeAlpha.Y;
	if (FadeTimeRemaining <= 0.f && !bHoldFadeWhenFinished)
	{
		// A finished fade that is not held ends; the screen is clear again.
		bEnableFading = false;
		bAutoAnimateFade = false;
		bFadeAudio = false;
		FadeAmount = 0.f;
	}
}

void APlayerCameraManager::RecordFade(FCameraFadeCall::EKind Kind, float FromAlpha, float ToAlpha, float Duration, const FLinearColor& Color, bool bInFadeAudio, bool bHold)
{
	FCameraFadeCall& Call = FadeCalls.Emplace_GetRef();
	Call.Kind = Kind;
	Call.FromAlpha = FromAlpha;
	Call.ToAlpha = ToAlpha;
	Call.Duration = Duration;
	Call.Color = Color;
	Call.bFadeAudio = bInFadeAudio;
	Call.bHoldWhenFinished = bHold;
	Call.TimeSeconds = GetWorld() ? GetWorld()->GetTimeSeconds() : 0.f;
}

void APlayerCameraManager::BeginPlay()
{
	Super::BeginPlay();
	if (UWorld* World = GetWorld())
	{
		// The callback captures this, so it must not outlive the actor; EndPlay removes it by the
		// stored handle.
		EndOfFrameHook = World->AddPhaseHook(EWorldPhase::EndOfFrame, [this](float DeltaTime) { UpdateAtEndOfFrame(DeltaTime); });
	}
}

void APlayerCameraManager::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld(); World && EndOfFrameHook != 0)
	{
		World->RemovePhaseHook(EndOfFrameHook);
		EndOfFrameHook = 0;
	}
	Super::EndPlay(EndPlayReason);
}

void APlayerCameraManager::UpdateAtEndOfFrame(float DeltaTime)
{
	if (IsPendingKillPending())
	{
		return;
	}
	UWorld* World = GetWorld();
	// Fades run on the world's dilated time, the view on whatever the frame was.
	UpdateCamera(World ? World->GetDeltaSeconds() : DeltaTime);
	if (World)
	{
		World->ViewLocationsRenderedLastFrame.Reset();
		World->ViewLocationsRenderedLastFrame.Add(CameraLocation);
	}
}

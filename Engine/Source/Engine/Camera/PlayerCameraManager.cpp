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

void APlayerCameraManager::UpdateCamera(float DeltaTime)
{
	const AActor* Target = GetViewTarget();
	if (!IsValid(Target))
	{
		return;
	}
	TArray<UCameraComponent*> Cameras;
	Target->GetComponents(Cameras);
	for (const UCameraComponent* Camera : Cameras)
	{
		if (Camera->IsActive())
		{
			Camera->GetCameraView(CameraLocation, CameraRotation);
			return;
		}
	}
	CameraLocation = Target->GetActorLocation();
	CameraRotation = Target->GetActorRotation();
}

void APlayerCameraManager::BeginPlay()
{
	Super::BeginPlay();
	if (UWorld* World = GetWorld())
	{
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
	UpdateCamera(DeltaTime);
	if (UWorld* World = GetWorld())
	{
		World->ViewLocationsRenderedLastFrame.Reset();
		World->ViewLocationsRenderedLastFrame.Add(CameraLocation);
	}
}

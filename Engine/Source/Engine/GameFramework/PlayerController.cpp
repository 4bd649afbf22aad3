#include "GameFramework/PlayerController.h"

#include "Camera/PlayerCameraManager.h"
#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Logging/LogMacros.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogPlayerController, Log, All);

APlayerController::APlayerController()
{
	PlayerCameraManagerClass = APlayerCameraManager::StaticClass();
}

void APlayerController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (IsPendingKillPending())
	{
		return;
	}
	if (UWorld* World = GetWorld())
	{
		World->PlayerControllers.AddUnique(this);
	}
	if (!InputComponent)
	{
		InputComponent = NewObject<UInputComponent>(this, UInputComponent::StaticClass(), FName("PC_InputComponent0"));
		InputComponent->RegisterComponent();
	}
	SpawnPlayerCameraManager();
}

void APlayerController::SpawnPlayerCameraManager()
{
	UWorld* World = GetWorld();
	if (!World || PlayerCameraManager)
	{
		return;
	}
	UClass* Class = PlayerCameraManagerClass.Get();
	if (!Class)
	{
		Class = APlayerCameraManager::StaticClass();
	}
	FActorSpawnParameters Parameters;
	Parameters.Owner = this;
	Parameters.Instigator = GetInstigator();
	PlayerCameraManager = Cast<APlayerCameraManager>(World->SpawnActor(Class, static_cast<const FTransform*>(nullptr), Parameters));
	if (!PlayerCameraManager)
	{
		UE_LOG(LogPlayerController, Warning, TEXT("%s could not spawn its camera manager of class %s"), *GetName(), *Class->GetName());
		return;
	}
	PlayerCameraManager->InitializeFor(this);
}

void APlayerController::Possess(APawn* InPawn)
{
	Super::Possess(InPawn);
	if (InPawn && GetPawn() == InPawn && IsLocalPlayerController())
	{
		InPawn->CreatePlayerInputComponent();
	}
}

void APlayerController::PawnPendingDestroy(APawn* InPawn)
{
	if (InPawn && InPawn == GetPawn())
	{
		UnPossess();
	}
}

void APlayerController::Destroyed()
{
	if (PlayerCameraManager)
	{
		PlayerCameraManager->Destroy();
		PlayerCameraManager = nullptr;
	}
	if (UWorld* World = GetWorld())
	{
		World->PlayerControllers.Remove(this);
	}
	Super::Destroyed();
}

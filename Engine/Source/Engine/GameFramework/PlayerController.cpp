/*
 * Joins the player's input, view and haptics record to a controller. Component initialisation
 * lists the controller in the world and creates its input component, key state and camera manager.
 * BeginPlay then hooks the world's input phase, where ProcessPlayerInput rebuilds the stack of
 * input components and passes it to PlayerInput. InputKey and InputAxis only change PlayerInput's
 * state, so handlers run in that phase and not inside those calls. EndPlay removes the hook;
 * Destroyed drops the camera manager and the world's entry.
 */
#include "GameFramework/PlayerController.h"

#include "Camera/PlayerCameraManager.h"
#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerInput.h"
#include "Haptics/HapticFeedbackEffect_Base.h"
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
	if (!PlayerInput)
	{
		PlayerInput = NewObject<UPlayerInput>(this, UPlayerInput::StaticClass(), FName("PlayerInput"));
		const UInputSettings* Settings = UInputSettings::GetInputSettings();
		// The mappings are copied once, at creation, so a later change to the settings does not
		// reach this player.
		PlayerInput->ActionMappings = Settings->ActionMappings;
		PlayerInput->AxisMappings = Settings->AxisMappings;
	}
	SpawnPlayerCameraManager();
}

void APlayerController::BeginPlay()
{
	Super::BeginPlay();
	UWorld* World = GetWorld();
	if (World && InputPhaseHook == 0)
	{
		// The lambda holds a bare pointer to this controller, which is why EndPlay has to remove
		// the hook. The test for 0 keeps a repeated BeginPlay from adding a second one and
		// processing input twice.
		InputPhaseHook = World->AddPhaseHook(EWorldPhase::Input, [this](float RealDeltaSeconds) {
			if (!IsPendingKillPending())
			{
				ProcessPlayerInput(RealDeltaSeconds, false);
			}
		});
	}
}

void APlayerController::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld(); World && InputPhaseHook != 0)
	{
		World->RemovePhaseHook(InputPhaseHook);
		// 0 means no hook, so a later BeginPlay can add one again.
		InputPhaseHook = 0;
	}
	Super::EndPlay(EndPlayReason);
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
	// The cast gives the null a type, which selects the transform form of SpawnActor without
	// supplying a transform.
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
	// The pawn is read back after Super, so input is set up only when the possession really took
	// hold.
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

// Input

bool APlayerController::InputKey(FKey Key, EInputEvent EventType, float AmountDepressed, bool bGamepad)
{
	return PlayerInput && PlayerInput->InputKey(Key, EventType, AmountDepressed, bGamepad);
}

bool APlayerController::InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad)
{
	return PlayerInput && PlayerInput->InputAxis(Key, Delta, DeltaTime, NumSamples, bGamepad);
}

void APlayerController::PushInputComponent(UInputComponent* Input)
{
	if (!Input)
	{
		return;
	}
	// Dropping expired entries here lets the loop below dereference each entry without a null
	// test. Dropping Input itself turns a repeated push into a move.
	CurrentInputStack.RemoveAll([Input](const TWeakObjectPtr<UInputComponent>& Entry) { return Entry.Get() == Input || !Entry.IsValid(); });
	int32 Index = CurrentInputStack.Num();
	// The walk starts at the top and stops at an equal priority, so the newest of equals lies
	// highest. Pushing priority 0 onto priorities 0 and 5 starts at index 2, steps below the 5 and
	// inserts at 1.
	while (Index > 0 && CurrentInputStack[Index - 1].Get()->Priority > Input->Priority)
	{
		--Index;
	}
	CurrentInputStack.Insert(TWeakObjectPtr<UInputComponent>(Input), Index);
}

bool APlayerController::PopInputComponent(UInputComponent* Input)
{
	if (!Input)
	{
		return false;
	}
	// Expired entries stay, so the count speaks for Input alone.
	return CurrentInputStack.RemoveAll([Input](const TWeakObjectPtr<UInputComponent>& Entry) { return Entry.Get() == Input; }) > 0;
}

void APlayerController::BuildInputStack(TArray<UInputComponent*>& InputStack)
{
	InputStack.Reset();
	// Walked backwards, because the array runs lowest first and the result highest first.
	for (int32 Index = CurrentInputStack.Num() - 1; Index >= 0; --Index)
	{
		if (UInputComponent* Pushed = CurrentInputStack[Index].Get())
		{
			InputStack.Add(Pushed);
		}
	}
	if (IsValid(InputComponent))
	{
		InputStack.Add(InputComponent);
	}
	// The pawn comes last, so pushed components and the controller's own can consume or block a
	// key before the pawn sees it.
	if (APawn* Pawn = GetPawn(); IsValid(Pawn) && IsValid(Pawn->InputComponent))
	{
		InputStack.Add(Pawn->InputComponent);
	}
}

void APlayerController::ProcessPlayerInput(const float DeltaTime, const bool bGamePaused)
{
	if (!PlayerInput)
	{
		return;
	}
	// The stack is a snapshot: a component that a handler pushes or pops changes CurrentInputStack
	// and counts from the next processing on.
	BuildInputStack(InputStackScratch);
	PlayerInput->ProcessInputStack(InputStackScratch, DeltaTime, bGamePaused);
}

// Haptics

void APlayerController::PlayHapticEffect(UHapticFeedbackEffect_Base* HapticEffect, EControllerHand Hand, float Scale, bool bLoop)
{
	if (!HapticEffect)
	{
		return;
	}
	FHapticFeedbackCall& Call = RecordHapticCall(FHapticFeedbackCall::EKind::Play, Hand);
	Call.Effect = HapticEffect;
	Call.Scale = Scale;
	Call.bLoop = bLoop;
}

void APlayerController::StopHapticEffect(EControllerHand Hand)
{
	RecordHapticCall(FHapticFeedbackCall::EKind::StopHapticEffect, Hand);
}

void APlayerController::SetHapticsByValue(const float Frequency, const float Amplitude, EControllerHand Hand)
{
	FHapticFeedbackCall& Call = RecordHapticCall(FHapticFeedbackCall::EKind::SetHapticsByValue, Hand);
	Call.Frequency = Frequency;
	Call.Amplitude = Amplitude;
}

FHapticFeedbackCall& APlayerController::RecordHapticCall(FHapticFeedbackCall::EKind Kind, EControllerHand Hand)
{
	// Growing the array may move its elements, so the returned reference holds only until the next
	// recorded call. Callers fill in their fields at once and do not keep it.
	FHapticFeedbackCall& Call = HapticCalls.Emplace_GetRef();
	Call.Kind = Kind;
	Call.Hand = Hand;
	Call.TimeSeconds = GetWorld() ? GetWorld()->GetTimeSeconds() : 0.f;
	return Call;
}

// Camera

void APlayerController::ClientSetCameraFade(bool bEnableFading, FColor FadeColor, FVector2D FadeAlpha, float FadeTime, bool bFadeAudio)
{
	if (!PlayerCameraManager)
	{
		return;
	}
	// Disabling ignores the colour, alpha, time and audio arguments.
	if (bEnableFading)
	{
		PlayerCameraManager->StartCameraFade(FadeAlpha.X, FadeAlpha.Y, FadeTime, FLinearColor(FadeColor), bFadeAudio, false);
	}
	else
	{
		PlayerCameraManager->StopCameraFade();
	}
}

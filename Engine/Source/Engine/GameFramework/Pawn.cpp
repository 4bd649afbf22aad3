/*
 * Links a pawn to the controller that possesses it and answers control questions through that
 * link. PossessedBy and UnPossessed write Controller and set the owner along with it.
 * SpawnDefaultController does not set the link itself: it spawns a controller and calls Possess on
 * it. PostInitializeComponents may start that automatically, and Destroyed tells the controller
 * before the actor's own teardown runs.
 */
#include "GameFramework/Pawn.h"

#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PawnMovementComponent.h"
#include "Logging/LogMacros.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogPawn, Log, All);

namespace
{
	/** The AI module's controller, found by path because the engine cannot include that module. */
	UClass* FindAIControllerClass()
	{
		static UClass* Class = nullptr;
		// A failed lookup is not remembered, so a pawn constructed before the class exists leaves
		// the next one to search again.
		if (!Class)
		{
			Class = FindObject<UClass>(TEXT("/Script/AIModule.AIController"));
		}
		return Class;
	}
}

APawn::APawn()
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.TickGroup = TG_PrePhysics;
	AIControllerClass = FindAIControllerClass();
}

FRotator APawn::GetControlRotation() const
{
	return Controller ? Controller->GetControlRotation() : GetActorRotation();
}

bool APawn::IsPlayerControlled() const
{
	return Controller && Controller->IsPlayerController();
}

bool APawn::IsLocallyControlled() const
{
	return Controller && Controller->IsLocalPlayerController();
}

void APawn::PossessedBy(AController* NewController)
{
	// Read before the overwrite, so that being possessed again by the same controller raises no
	// second content event.
	AController* const OldController = Controller;
	SetOwner(NewController);
	Controller = NewController;
	if (OldController != NewController)
	{
		ReceivePossessed(NewController);
	}
}

void APawn::UnPossessed()
{
	AController* const OldController = Controller;
	SetOwner(nullptr);
	Controller = nullptr;
	// Bindings last for one possession. If the component stayed, CreatePlayerInputComponent would
	// find it and skip the binding for the next one.
	DestroyPlayerInputComponent();
	if (OldController)
	{
		ReceiveUnpossessed(OldController);
	}
}

void APawn::SpawnDefaultController()
{
	UWorld* World = GetWorld();
	if (Controller || !World || IsPendingKillPending())
	{
		return;
	}
	UClass* Class = AIControllerClass.Get();
	if (!Class)
	{
		return;
	}
	FActorSpawnParameters Parameters;
	Parameters.Instigator = this;
	const FVector Location = GetActorLocation();
	const FRotator Rotation = GetActorRotation();
	AController* NewController = Cast<AController>(World->SpawnActor(Class, &Location, &Rotation, Parameters));
	if (!NewController)
	{
		UE_LOG(LogPawn, Warning, TEXT("SpawnDefaultController: %s could not spawn a %s"), *GetName(), *Class->GetName());
		return;
	}
	NewController->Possess(this);
}

void APawn::FaceRotation(FRotator NewControlRotation, float DeltaTime)
{
	if (!bUseControllerRotationPitch && !bUseControllerRotationYaw && !bUseControllerRotationRoll)
	{
		return;
	}
	const FRotator Current = GetActorRotation();
	// An axis that is switched off takes the pawn's present angle. With only yaw on, a control
	// rotation of pitch 30 and yaw 90 turns a level pawn to pitch 0 and yaw 90.
	if (!bUseControllerRotationPitch)
	{
		NewControlRotation.Pitch = Current.Pitch;
	}
	if (!bUseControllerRotationYaw)
	{
		NewControlRotation.Yaw = Current.Yaw;
	}
	if (!bUseControllerRotationRoll)
	{
		NewControlRotation.Roll = Current.Roll;
	}
	SetActorRotation(NewControlRotation);
}

UPawnMovementComponent* APawn::GetMovementComponent() const
{
	return FindComponentByClass<UPawnMovementComponent>();
}

void APawn::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Checked after Super, so a pawn destroyed or possessed by then gets no default controller.
	if (IsPendingKillPending() || Controller || AutoPossessAI == EAutoPossessAI::Disabled)
	{
		return;
	}
	const bool bPlaced = IsPlacedInWorld();
	const bool bWanted = AutoPossessAI == EAutoPossessAI::PlacedInWorldOrSpawned
		|| (AutoPossessAI == EAutoPossessAI::PlacedInWorld && bPlaced)
		|| (AutoPossessAI == EAutoPossessAI::Spawned && !bPlaced);
	if (bWanted)
	{
		SpawnDefaultController();
	}
}

void APawn::Destroyed()
{
	// A dying pawn lets its controller go; an AI controller goes with it.
	if (Controller && Controller->GetPawn() == this)
	{
		// The GetPawn test above leaves out a controller that holds another pawn by now.
		Controller->PawnPendingDestroy(this);
	}
	Super::Destroyed();
}

float APawn::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	const UWorld* World = GetWorld();
	if (DamageAmount == 0.f || !bCanBeDamaged || !World || !World->GetAuthGameMode())
	{
		return 0.f;
	}
	return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
}

void APawn::CreatePlayerInputComponent()
{
	if (InputComponent || IsTemplate())
	{
		return;
	}
	InputComponent = NewObject<UInputComponent>(this, UInputComponent::StaticClass());
	InputComponent->RegisterComponent();
	// Binding comes last, so an override receives a registered component and can already read
	// InputComponent.
	BindPlayerInput(InputComponent);
}

void APawn::DestroyPlayerInputComponent()
{
	if (!InputComponent)
	{
		return;
	}
	InputComponent->DestroyComponent();
	InputComponent = nullptr;
}

bool APawn::IsPlacedInWorld() const
{
	// Placed actors initialise while the map loads them.
	const UWorld* World = GetWorld();
	// The flag belongs to the world and not to the pawn, so the answer holds only during
	// initialisation: asked after loading, a placed pawn would count as spawned.
	return World && World->IsInitializingPlacedActors();
}

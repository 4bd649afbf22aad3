/*
 * Hands pawns between controllers while keeping the links on both sides and the tick order in
 * step. Possess releases both old partners before it joins the new pair, and SetPawn changes the
 * pointer together with the tick prerequisites. Destroying the controller also goes through
 * UnPossess, which returns early when there is no pawn, so a second call is harmless.
 */
#include "GameFramework/Controller.h"

#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/PlayerController.h"

AController::AController()
{
	PrimaryActorTick.bCanEverTick = true;
	bHidden = true;
}

void AController::Possess(APawn* InPawn)
{
	if (!InPawn || InPawn->IsPendingKillPending() || IsPendingKillPending() || InPawn == Pawn)
	{
		return;
	}
	if (Pawn)
	{
		UnPossess();
	}
	if (AController* OldController = InPawn->GetController())
	{
		OldController->UnPossess();
	}
	InPawn->PossessedBy(this);
	SetPawn(InPawn);
	SetControlRotation(InPawn->GetActorRotation());
	ReceivePossess(InPawn);
}

void AController::UnPossess()
{
	APawn* OldPawn = Pawn;
	if (!OldPawn)
	{
		return;
	}
	// Another controller may already hold the pawn; its link must then stay.
	if (OldPawn->GetController() == this)
	{
		OldPawn->UnPossessed();
	}
	SetPawn(nullptr);
	ReceiveUnPossess(OldPawn);
}

void AController::PawnPendingDestroy(APawn* InPawn)
{
	if (!InPawn || InPawn != Pawn)
	{
		return;
	}
	UnPossess();
	if (!IsPlayerController())
	{
		Destroy();
	}
}

bool AController::IsPlayerController() const
{
	return IsA(APlayerController::StaticClass());
}

void AController::Destroyed()
{
	UnPossess();
	Super::Destroyed();
}

void AController::SetPawn(APawn* InPawn)
{
	// Must run before Pawn is overwritten, since the old pawn holds the prerequisites to drop.
	RemovePawnTickDependency(Pawn);
	Pawn = InPawn;
	AddPawnTickDependency(Pawn);
}

void AController::AddPawnTickDependency(APawn* NewPawn)
{
	if (!NewPawn || !PrimaryActorTick.bCanEverTick)
	{
		return;
	}
	if (UPawnMovementComponent* Movement = NewPawn->GetMovementComponent())
	{
		Movement->AddTickPrerequisiteActor(this);
	}
	NewPawn->AddTickPrerequisiteActor(this);
}

void AController::RemovePawnTickDependency(APawn* OldPawn)
{
	if (!OldPawn)
	{
		return;
	}
	if (UPawnMovementComponent* Movement = OldPawn->GetMovementComponent())
	{
		Movement->PrimaryComponentTick.RemovePrerequisite(this, PrimaryActorTick);
	}
	OldPawn->PrimaryActorTick.RemovePrerequisite(this, PrimaryActorTick);
}

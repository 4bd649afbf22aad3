#pragma once

// AController: possesses a pawn and directs it. It keeps the control rotation (where the pawn should face) and
// ticks before the pawn it possesses.

#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtr.h"
#include "Controller.generated.h"

class APawn;

UCLASS(Abstract, NotPlaceable)
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()

public:
	AController();

	// Possession
	/** Takes the pawn: its old controller and this one's old pawn are let go first, then the pawn's
	 *  PossessedBy, the tick order and the control rotation (the pawn's). */
	virtual void Possess(APawn* InPawn);
	/** Lets the pawn go: the pawn's controller is cleared first. */
	virtual void UnPossess();
	/** The possessed pawn is being destroyed: lets it go, and an AI controller destroys itself. */
	virtual void PawnPendingDestroy(APawn* InPawn);

	/** Content event of Possess. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "OnPossess"))
	void ReceivePossess(APawn* PossessedPawn);
	/** Content event of UnPossess. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "OnUnPossess"))
	void ReceiveUnPossess(APawn* UnpossessedPawn);

	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetControlledPawn"))
	APawn* K2_GetPawn() const { return Pawn; }
	APawn* GetPawn() const { return Pawn; }
	template <typename T>
	T* GetPawn() const
	{
		return Cast<T>(Pawn);
	}

	// Rotation
	UFUNCTION(BlueprintCallable)
	virtual FRotator GetControlRotation() const { return ControlRotation; }
	UFUNCTION(BlueprintCallable)
	virtual void SetControlRotation(const FRotator& NewRotation) { ControlRotation = NewRotation; }

	/** The start the game mode last chose for this controller's pawn. */
	TWeakObjectPtr<AActor> StartSpot;

	// Kind
	UFUNCTION(BlueprintCallable)
	bool IsPlayerController() const;
	/** True for the player controller of this machine; every player controller is local here. */
	UFUNCTION(BlueprintCallable)
	bool IsLocalPlayerController() const { return IsPlayerController(); }
	UFUNCTION(BlueprintCallable)
	bool IsLocalController() const { return true; }

	// Overrides
	void Destroyed() override;

protected:
	/** Records the pawn and moves the tick order: the controller ticks before the pawn and its movement. */
	virtual void SetPawn(APawn* InPawn);

	/** Where the pawn should face. */
	UPROPERTY()
	FRotator ControlRotation = FRotator::ZeroRotator;

private:
	/** The possessed pawn. */
	UPROPERTY()
	APawn* Pawn = nullptr;

	void AddPawnTickDependency(APawn* NewPawn);
	void RemovePawnTickDependency(APawn* OldPawn);
};

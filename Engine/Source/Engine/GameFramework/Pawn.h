#pragma once

// APawn: an actor a controller can possess. A player controller possessing it gives it an input component to bind;
// an AI controller may be spawned for it automatically (AutoPossessAI) or on request (SpawnDefaultController).

#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "Pawn.generated.h"

class AController;
class APlayerController;
class UInputComponent;
class UPawnMovementComponent;

/** When a pawn gets a controller of its AIControllerClass by itself. */
UENUM(BlueprintType)
enum class EAutoPossessAI : uint8
{
	Disabled,
	/** Placed in the map: at its component initialisation. */
	PlacedInWorld,
	/** Spawned: at the end of its spawn. */
	Spawned,
	PlacedInWorldOrSpawned
};

UCLASS(Config=Game, BlueprintType, Blueprintable)
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn();

	// Control
	/** The controller possessing this pawn, or null. */
	UPROPERTY()
	AController* Controller = nullptr;

	/** When an AI controller is spawned for this pawn by itself. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EAutoPossessAI AutoPossessAI = EAutoPossessAI::PlacedInWorld;

	/** The controller class of SpawnDefaultController and AutoPossessAI; the AI controller unless set. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<AController> AIControllerClass;

	/** Whether FaceRotation applies the control rotation's pitch. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bUseControllerRotationPitch = false;
	/** Whether FaceRotation applies the control rotation's yaw. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bUseControllerRotationYaw = true;
	/** Whether FaceRotation applies the control rotation's roll. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bUseControllerRotationRoll = false;

	/** The bindings made in BindPlayerInput while the local player possesses this pawn; null otherwise. */
	UPROPERTY()
	UInputComponent* InputComponent = nullptr;

	UFUNCTION(BlueprintCallable)
	AController* GetController() const { return Controller; }
	template <typename T>
	T* GetController() const
	{
		return Cast<T>(Controller);
	}
	/** The controller's rotation, or the pawn's own without one. */
	UFUNCTION(BlueprintCallable)
	FRotator GetControlRotation() const;
	/** True while a player controller possesses this pawn. */
	UFUNCTION(BlueprintCallable)
	bool IsPlayerControlled() const;
	/** True while the local player possesses this pawn. */
	UFUNCTION(BlueprintCallable)
	bool IsLocallyControlled() const;

	// Possession
	/** The controller took this pawn: sets Controller and the owner, then the content Possessed event. */
	virtual void PossessedBy(AController* NewController);
	/** The controller let go: clears Controller and the owner, then the content Unpossessed event. */
	virtual void UnPossessed();
	/** Spawns an AIControllerClass controller at the pawn and possesses the pawn with it; nothing when the pawn
	 *  has a controller or no class is set. */
	UFUNCTION(BlueprintCallable)
	virtual void SpawnDefaultController();
	/** Lets the local player's input component bind the pawn's actions and axes; once per possession. */
	virtual void BindPlayerInput(UInputComponent* PlayerInputComponent) {}
	/** Turns the pawn to the control rotation, on the axes bUseControllerRotation* allow. */
	virtual void FaceRotation(FRotator NewControlRotation, float DeltaTime = 0.f);

	/** Content event of PossessedBy. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Possessed"))
	void ReceivePossessed(AController* NewController);
	/** Content event of UnPossessed. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Unpossessed"))
	void ReceiveUnpossessed(AController* OldController);

	// Movement
	/** The pawn's movement component, or null. */
	UFUNCTION(BlueprintCallable)
	virtual UPawnMovementComponent* GetMovementComponent() const;

	// Overrides
	void PostInitializeComponents() override;
	void Destroyed() override;
	/** No damage for an amount of 0, a pawn that cannot be damaged, or a world without an authority game mode;
	 *  otherwise the actor's rules. */
	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

	// Internal, for controllers
	/** Creates the local player's input component and has the pawn bind it, unless it already has one. */
	void CreatePlayerInputComponent();
	/** Drops the local player's input component. */
	void DestroyPlayerInputComponent();

private:
	/** Whether the pawn came with the map rather than from a spawn. */
	bool IsPlacedInWorld() const;
};

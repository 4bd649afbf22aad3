#pragma once

// APlayerController: the controller of the local player. It has its own input component from its creation and a
// camera manager that gives the player's view; possessing a pawn gives the pawn an input component to bind.

#include "GameFramework/Controller.h"
#include "InputCoreTypes.h"
#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "Templates/SubclassOf.h"
#include "PlayerController.generated.h"

class APlayerCameraManager;
class UHapticFeedbackEffect_Base;
class UInputComponent;
class UPlayerInput;

/** One haptics call of a player controller, as its recorder keeps it. */
struct FHapticFeedbackCall
{
	enum class EKind : uint8
	{
		/** PlayHapticEffect with an effect. */
		Play,
		StopHapticEffect,
		SetHapticsByValue
	};

	EKind Kind = EKind::Play;
	EControllerHand Hand = EControllerHand::Left;
	/** Play: the effect, its scale and whether it loops. */
	const UHapticFeedbackEffect_Base* Effect = nullptr;
	float Scale = 1.f;
	bool bLoop = false;
	/** SetHapticsByValue: the vibration asked for. */
	float Frequency = 0.f;
	float Amplitude = 0.f;
	/** The world's time of the call. */
	float TimeSeconds = 0.f;
};

UCLASS(Config=Game, BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController();

	/** The camera manager spawned for this controller. */
	UPROPERTY(BlueprintReadOnly)
	APlayerCameraManager* PlayerCameraManager = nullptr;

	/** The class of PlayerCameraManager. */
	UPROPERTY(EditAnywhere)
	TSubclassOf<APlayerCameraManager> PlayerCameraManagerClass;

	/** The controller's own bindings, below pushed components and above the pawn's. */
	UPROPERTY()
	UInputComponent* InputComponent = nullptr;

	/** Spawns the camera manager of PlayerCameraManagerClass (the base class when unset). */
	virtual void SpawnPlayerCameraManager();

	// Input
	/** The player's keys and the project's mappings; created with the controller's input component. */
	UPlayerInput* PlayerInput = nullptr;
	/** A key press or release of the player, handed to the input stack in the next input phase. */
	virtual bool InputKey(FKey Key, EInputEvent EventType, float AmountDepressed, bool bGamepad);
	/** An axis key's value, held until the next call. */
	virtual bool InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad);
	/** Puts a component above the controller's own in the stack: above the pushed ones of lower or equal priority.
	 *  Pushing a pushed component moves it. */
	virtual void PushInputComponent(UInputComponent* Input);
	/** Takes a pushed component off the stack; false when it was not pushed. */
	virtual bool PopInputComponent(UInputComponent* Input);
	/** The input stack, highest first: pushed components, the controller's own, then the pawn's. */
	virtual void BuildInputStack(TArray<UInputComponent*>& InputStack);
	/** Runs the player's key events and axes through the input stack; every input phase. */
	virtual void ProcessPlayerInput(const float DeltaTime, const bool bGamePaused);

	// Haptics (nothing vibrates: the calls are recorded)
	/** Plays an effect on a hand's controller; a null effect does nothing. */
	UFUNCTION(BlueprintCallable)
	void PlayHapticEffect(UHapticFeedbackEffect_Base* HapticEffect, EControllerHand Hand, float Scale = 1.f, bool bLoop = false);
	/** Stops what plays on a hand's controller. */
	UFUNCTION(BlueprintCallable)
	void StopHapticEffect(EControllerHand Hand);
	/** Sets a hand's vibration directly. */
	UFUNCTION(BlueprintCallable)
	void SetHapticsByValue(const float Frequency, const float Amplitude, EControllerHand Hand);
	/** Every haptics call so far, in call order. */
	const TArray<FHapticFeedbackCall>& GetHapticCalls() const { return HapticCalls; }

	// Camera
	/** Enabled: the camera manager fades from Alpha.X to Alpha.Y over the time, unheld, replacing any fade (a held
	 *  one too). Disabled: it stops fading. Nothing without a camera manager. */
	void ClientSetCameraFade(bool bEnableFading, FColor FadeColor = FColor(0, 0, 0), FVector2D FadeAlpha = FVector2D(-1.f, 0.f), float FadeTime = 0.f, bool bFadeAudio = false);

	// Overrides
	void PostInitializeComponents() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	/** As the base, then the local player's input component for the pawn and its BindPlayerInput. */
	void Possess(APawn* InPawn) override;
	/** The player keeps its controller when the pawn dies. */
	void PawnPendingDestroy(APawn* InPawn) override;
	void Destroyed() override;

private:
	/** Appends a haptics call of the kind on the hand, at the world's time, to the record. */
	FHapticFeedbackCall& RecordHapticCall(FHapticFeedbackCall::EKind Kind, EControllerHand Hand);

	/** Components pushed on the stack, lowest first. */
	TArray<TWeakObjectPtr<UInputComponent>> CurrentInputStack;
	/** The stack of the current input processing; kept so steady frames do not allocate. */
	TArray<UInputComponent*> InputStackScratch;
	TArray<FHapticFeedbackCall> HapticCalls;
	int32 InputPhaseHook = 0;
};

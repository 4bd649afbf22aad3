#pragma once

#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "OculusTouchController.generated.h"

class UMaterialInstanceDynamic;
class UStaticMeshComponent;

/** The controller buttons that a touch hint lights up. */
UENUM()
enum class EControllerTouchHint : uint8
{
	CTH_Grab = 0,
	CTH_Shoot = 1,
	CTH_SlowMotion = 2,
	CTH_Teleport = 3
};

/**
 * The visible model of a hand controller, a pickup of its own. Hint meshes over its buttons light up while the
 * player touches or presses them (input actions bound while the model is out of a pool and held) or when content
 * asks; a shown hint's button is highlighted through a scalar parameter of the model's dynamic material. The eating
 * feedback follows the shoot hint and turns toward the viewer.
 */
UCLASS()
class CINDERMARROW_API AOculusTouchController : public APickupableObject
{
	GENERATED_BODY()

public:
	/** Creates the hidden hint meshes and the eating feedback on the model mesh; the grab trace passes through the
	 *  model, and its grab point is switched off. */
	AOculusTouchController();

	// Components
	/** Hint of CTH_Grab. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* GrabTouchHintMesh = nullptr;

	/** Hint of CTH_Teleport. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* TeleportTouchHintMesh = nullptr;

	/** Hint of CTH_SlowMotion. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* SlowMotionTouchHintMesh = nullptr;

	/** Hint of CTH_Shoot. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* ShootTouchHintMesh = nullptr;

	/** The model mesh's dynamic material, made at begin play. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	UMaterialInstanceDynamic* DynamicMeshComponentMaterial = nullptr;

	/** Shown and hidden with the shoot hint; faces the viewer. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* EatingFeedbackMesh = nullptr;

	// Settings and state
	/** The material parameter that highlights each hint's button. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TMap<EControllerTouchHint, FName> HintsMaterialParameters;

	/** The hints shown now. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	TSet<EControllerTouchHint> EnabledHints;

	/** Bind the touch-hint input actions when the model leaves its pool. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bBindEvents = true;

	/** Hints may be shown or hidden at all. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bShowTouchHints = true;

	/** Written to a shown hint's material parameter every frame. */
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite)
	float ButtonHighlightValue = 1.f;

	// Hints
	/** Shows a hint's meshes; its highlight follows on the next tick. */
	UFUNCTION(BlueprintCallable)
	void ShowTouchHint(EControllerTouchHint ControllerHint);

	/** Hides a hint's meshes and clears its highlight. */
	UFUNCTION(BlueprintCallable)
	void HideTouchHint(EControllerTouchHint ControllerHint);

	/** Shows or hides a hint. */
	UFUNCTION(BlueprintCallable)
	void ToggleTouchHint(EControllerTouchHint ControllerHint, bool bVisible);

	/** Hides the four hints. */
	UFUNCTION(BlueprintCallable)
	void HideAllTouchHints();

	// Input handlers of the touch-hint actions
	UFUNCTION()
	void ShowGrabTouchHint();
	UFUNCTION()
	void ShowShootTouchHint();
	UFUNCTION()
	void ShowSlowMotionTouchHint();
	UFUNCTION()
	void ShowTeleportTouchHint();
	UFUNCTION()
	void HideGrabTouchHint();
	UFUNCTION()
	void HideShootTouchHint();
	UFUNCTION()
	void HideSlowMotionTouchHint();
	UFUNCTION()
	void HideTeleportTouchHint();

	/** Writes a hint's highlight parameter, when the material and a parameter for the hint exist. */
	void SetHintMaterialValue(EControllerTouchHint ControllerHint, float Value);

	// Holding
	/** As every pickup; the grab trace still passes through the model afterwards. */
	void OnPickedUp(AUserMotionController* Hand) override;
	/** As every pickup; the grab trace still passes through the model afterwards. */
	void OnDropped() override;

	// Pooling
	/** Leaves the pool: full health, and the touch-hint actions of the holding hand's side are bound. */
	void Enable() override;
	/** Enters the pool: its own bindings are removed, last first; then released as every pickup. */
	void Disable() override;

	// Engine
	/** Makes the dynamic material after the pickup's begin play. */
	void BeginPlay() override;
	/** Highlights the shown hints and turns the eating feedback toward the viewer. */
	void Tick(float DeltaSeconds) override;

private:
	/** Lets the hands' grab trace through the model mesh, whatever profile it has. */
	void IgnoreGrabTrace();
	/** The meshes of a hint, in the order they are shown. */
	TArray<UStaticMeshComponent*> HintMeshes(EControllerTouchHint ControllerHint) const;

	/** Index in the player controller's input component of the first binding this model made; -1 when none. */
	int32 FirstTouchHintBindingIndex = -1;
	/** How many bindings it made. */
	int32 TouchHintBindingCount = 0;
};

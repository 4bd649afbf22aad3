#pragma once

// UCameraComponent: a point of view. The camera manager of the player whose pawn owns it takes its view from the
// first active one; with bLockToHmd the headset's head pose becomes its relative transform in each frame's input
// phase (without a headset it keeps its own). Nothing is drawn.

#include "Components/SceneComponent.h"
#include "Engine/Scene.h"
#include "CameraComponent.generated.h"

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API UCameraComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UCameraComponent();

	/** Horizontal field of view in degrees. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float FieldOfView = 90.f;

	/** Whether the headset pose drives the relative transform each frame. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bLockToHmd = true;

	/** Whether the view takes the owning pawn's control rotation. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bUsePawnControlRotation = false;

	/** Post-process settings of this camera's view; stored only. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FPostProcessSettings PostProcessSettings;

	/** The view this camera gives now: its world location and rotation. */
	void GetCameraView(FVector& OutLocation, FRotator& OutRotation) const;

	/** Adds a post-process blendable with a weight, or sets the weight of one already added. */
	UFUNCTION(BlueprintCallable)
	void AddOrUpdateBlendable(UObject* InBlendableObject, float InWeight = 1.f);
};

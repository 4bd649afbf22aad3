#pragma once

// UArrowComponent: a direction marker for content. Visual only: hidden in game and without collision.

#include "Components/PrimitiveComponent.h"
#include "ArrowComponent.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UArrowComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UArrowComponent();

	/** Stored; nothing is drawn. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FColor ArrowColor = FColor(255, 0, 0, 255);
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float ArrowSize = 1.f;
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float ArrowLength = 80.f;

	UFUNCTION(BlueprintCallable)
	void SetArrowColor(FLinearColor NewColor) { ArrowColor = NewColor.ToFColor(true); }
};

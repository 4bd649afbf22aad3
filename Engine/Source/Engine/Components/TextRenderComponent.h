#pragma once

// UTextRenderComponent: text shown in the world. Nothing is drawn: the component keeps its text and alignment.

#include "Components/PrimitiveComponent.h"
#include "Internationalization/Text.h"
#include "TextRenderComponent.generated.h"

/** Where the text sits horizontally against the component's origin. */
UENUM(BlueprintType)
enum EHorizTextAligment : uint8
{
	EHTA_Left,
	EHTA_Center,
	EHTA_Right
};

/** Where the text sits vertically against the component's origin. */
UENUM(BlueprintType)
enum EVerticalTextAligment : uint8
{
	EVRTA_TextTop,
	EVRTA_TextCenter,
	EVRTA_TextBottom,
	EVRTA_QuadTop
};

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API UTextRenderComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UTextRenderComponent() = default;

	/** The text shown. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FText Text;

	/** Horizontal placement of the text. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TEnumAsByte<EHorizTextAligment> HorizontalAlignment = EHTA_Left;

	/** Vertical placement of the text. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TEnumAsByte<EVerticalTextAligment> VerticalAlignment = EVRTA_TextBottom;

	/** Replaces the text shown. */
	UFUNCTION(BlueprintCallable)
	void SetText(const FText& Value) { Text = Value; }
	/** Changes the horizontal placement. */
	UFUNCTION(BlueprintCallable)
	void SetHorizontalAlignment(EHorizTextAligment Value) { HorizontalAlignment = Value; }
	/** Changes the vertical placement. */
	UFUNCTION(BlueprintCallable)
	void SetVerticalAlignment(EVerticalTextAligment Value) { VerticalAlignment = Value; }
};

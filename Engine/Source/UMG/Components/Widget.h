#pragma once

// UWidget: a piece of user interface. Nothing is drawn; TakeWidget hands out its drawable side.

#include "Templates/UnrealTemplate.h"
#include "UObject/Object.h"
#include "Widget.generated.h"

class SWidget;

UCLASS(Abstract, BlueprintType)
class UMG_API UWidget : public UObject
{
	GENERATED_BODY()

public:
	UWidget() = default;

	/** The drawable side of the widget, made at the first call and the same one afterwards. */
	TSharedRef<SWidget> TakeWidget();

private:
	TSharedPtr<SWidget> MyWidget;
};

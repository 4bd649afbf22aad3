#pragma once

// UUserWidget: a widget made in content; data classes derive from it.

#include "Components/Widget.h"
#include "UserWidget.generated.h"

UCLASS(BlueprintType, Blueprintable)
class UMG_API UUserWidget : public UWidget
{
	GENERATED_BODY()

public:
	UUserWidget() = default;
};

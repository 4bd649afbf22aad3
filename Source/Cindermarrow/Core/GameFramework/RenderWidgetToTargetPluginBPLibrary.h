#pragma once

#include "Kismet/BlueprintFunctionLibrary.h"
#include "Engine/Texture.h"
#include "Math/Vector2D.h"
#include "RenderWidgetToTargetPluginBPLibrary.generated.h"

class UTextureRenderTarget2D;
class UUserWidget;

/** Draws a widget into a render target for content. */
UCLASS()
class URenderWidgetToTargetPluginBPLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Draws the widget into the target at the size with a renderer of its own, clearing the target first; nothing
	 *  for a null widget or target or a size of (0, 0). The filter is accepted and not used. */
	UFUNCTION(BlueprintCallable)
	static void DrawWidgetToTarget(UTextureRenderTarget2D* Target, UUserWidget* WidgetToRender, FVector2D DrawSize, bool UseGamma, TEnumAsByte<TextureFilter> Filter, float DeltaTime);
};

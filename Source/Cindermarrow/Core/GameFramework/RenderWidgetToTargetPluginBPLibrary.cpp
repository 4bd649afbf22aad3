#include "Core/GameFramework/RenderWidgetToTargetPluginBPLibrary.h"

#include "Blueprint/UserWidget.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Slate/WidgetRenderer.h"
#include "Widgets/SWidget.h"

void URenderWidgetToTargetPluginBPLibrary::DrawWidgetToTarget(UTextureRenderTarget2D* Target, UUserWidget* WidgetToRender, FVector2D DrawSize, bool UseGamma, TEnumAsByte<TextureFilter> Filter, float DeltaTime)
{
	if (!WidgetToRender || !Target || (DrawSize.X == 0.f && DrawSize.Y == 0.f))
	{
		return;
	}
	// Each call has its own renderer, released with the widget's drawable side when the call ends.
	FWidgetRenderer Renderer(UseGamma, true);
	const TSharedRef<SWidget> SlateWidget = WidgetToRender->TakeWidget();
	Renderer.DrawWidget(Target, SlateWidget, DrawSize, DeltaTime);
}

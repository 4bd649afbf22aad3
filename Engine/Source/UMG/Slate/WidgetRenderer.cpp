/*
 * Turns a draw request into a record: DrawWidget copies its arguments and the two constructor
 * settings into an FWidgetDraw and appends it to the shared recorder.
 */
#include "Slate/WidgetRenderer.h"

#include "Components/Widget.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Logging/LogMacros.h"
#include "Slate/WidgetDrawRecorder.h"
#include "Widgets/SWidget.h"

DEFINE_LOG_CATEGORY_STATIC(LogWidgetRenderer, Log, All);

FWidgetRenderer::FWidgetRenderer(bool bUseGammaCorrection, bool bInClearTarget)
	: bUseGammaSpace(bUseGammaCorrection)
	, bClearTarget(bInClearTarget)
{
}

void FWidgetRenderer::DrawWidget(UTextureRenderTarget2D* RenderTarget, const TSharedRef<SWidget>& Widget, FVector2D DrawSize, float DeltaTime)
{
	if (!RenderTarget)
	{
		UE_LOG(LogWidgetRenderer, Warning, TEXT("DrawWidget: no render target"));
		// A draw without a target leaves no record, so the warning is its only trace.
		return;
	}
	FWidgetDraw Draw;
	Draw.Target = RenderTarget;
	Draw.Widget = Widget->GetOwnerWidget();
	Draw.DrawSize = DrawSize;
	Draw.DeltaTime = DeltaTime;
	Draw.bUseGammaCorrection = bUseGammaSpace;
	Draw.bClearTarget = bClearTarget;
	FWidgetDrawRecorder::Get().Add(Draw);
}

#pragma once

// FWidgetRenderer: draws a widget into a render target. Nothing is rendered: each draw is recorded with its
// arguments (FWidgetDrawRecorder), and any size is accepted.

#include "CoreMinimal.h"
#include "Math/Vector2D.h"
#include "Templates/UnrealTemplate.h"

class SWidget;
class UTextureRenderTarget2D;

class UMG_API FWidgetRenderer
{
public:
	explicit FWidgetRenderer(bool bUseGammaCorrection = false, bool bInClearTarget = true);

	/** Draws the widget into the target at the size, advancing its animations by DeltaTime; a null target draws
	 *  nothing. */
	void DrawWidget(UTextureRenderTarget2D* RenderTarget, const TSharedRef<SWidget>& Widget, FVector2D DrawSize, float DeltaTime);

	bool GetUseGammaCorrection() const { return bUseGammaSpace; }
	bool GetClearTarget() const { return bClearTarget; }

private:
	bool bUseGammaSpace;
	bool bClearTarget;
};

#pragma once

// FWidgetDrawRecorder: every widget draw of the program, in order. Nothing is rendered, so this is where tests see
// what was drawn into which target.

#include "CoreMinimal.h"
#include "Math/Vector2D.h"
#include "UObject/WeakObjectPtr.h"

class UTextureRenderTarget2D;
class UWidget;

/** One FWidgetRenderer::DrawWidget call and the renderer's settings. */
struct UMG_API FWidgetDraw
{
	TWeakObjectPtr<UTextureRenderTarget2D> Target;
	/** The widget the drawn Slate widget was taken from; null once it is gone. */
	TWeakObjectPtr<UWidget> Widget;
	FVector2D DrawSize = FVector2D(0.f, 0.f);
	float DeltaTime = 0.f;
	bool bUseGammaCorrection = false;
	bool bClearTarget = true;
};

class UMG_API FWidgetDrawRecorder
{
public:
	/** The program's one recorder. */
	static FWidgetDrawRecorder& Get();

	/** Every draw since the last reset, in order. */
	const TArray<FWidgetDraw>& GetDraws() const { return Draws; }
	void Reset() { Draws.Reset(); }
	void Add(const FWidgetDraw& Draw) { Draws.Add(Draw); }

private:
	TArray<FWidgetDraw> Draws;
};

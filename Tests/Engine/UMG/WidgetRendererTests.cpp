/*
 * Draws a widget through two renderers and reads the calls back from the one shared draw recorder,
 * which keeps the arguments of each draw. The recorder outlives the test, so it is reset before
 * the first draw and again at the end.
 */
#include "Slate/WidgetRenderer.h"

#include "Blueprint/UserWidget.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Slate/WidgetDrawRecorder.h"
#include "Support/LogCapture.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "Widgets/SWidget.h"

#include <gtest/gtest.h>

TEST(WidgetRenderer, EveryDrawIsRecordedWithItsArgumentsAndAnySize)
{
	FWidgetDrawRecorder& Recorder = FWidgetDrawRecorder::Get();
	Recorder.Reset();
	UUserWidget* Widget = NewObject<UUserWidget>(GetTransientPackage());
	UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>(GetTransientPackage());
	Target->SizeX = 256;
	Target->SizeY = 128;

	const TSharedRef<SWidget> Slate = Widget->TakeWidget();
	EXPECT_EQ(Widget->TakeWidget().ToSharedPtr(), Slate.ToSharedPtr()) << "one drawable side per widget";
	EXPECT_EQ(Slate->GetOwnerWidget(), Widget);

	FWidgetRenderer Gamma(true, true);
	Gamma.DrawWidget(Target, Slate, FVector2D(256.f, 0.f), 0.5f);
	// Zero, negative and huge sizes must come back unchanged, neither clamped nor fitted to the
	// 256 by 128 target.
	FWidgetRenderer Plain(false, false);
	Plain.DrawWidget(Target, Slate, FVector2D(-10.f, 1e6f), 0.f);

	const TArray<FWidgetDraw>& Draws = Recorder.GetDraws();
	ASSERT_EQ(Draws.Num(), 2);
	EXPECT_EQ(Draws[0].Target.Get(), Target);
	EXPECT_EQ(Draws[0].Widget.Get(), Widget);
	EXPECT_EQ(Draws[0].DrawSize, FVector2D(256.f, 0.f));
	EXPECT_FLOAT_EQ(Draws[0].DeltaTime, 0.5f);
	EXPECT_TRUE(Draws[0].bUseGammaCorrection && Draws[0].bClearTarget);
	EXPECT_EQ(Draws[1].DrawSize, FVector2D(-10.f, 1e6f));
	EXPECT_FALSE(Draws[1].bUseGammaCorrection || Draws[1].bClearTarget);

	// The capture has to exist before the draw without a target, whose warning it is checked for;
	// the count staying at 2 shows that nothing was recorded.
	FLogCapture Log;
	Gamma.DrawWidget(nullptr, Slate, FVector2D(1.f, 1.f), 0.f);
	EXPECT_EQ(Recorder.GetDraws().Num(), 2) << "no target, no draw";
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("no render target")));
	Recorder.Reset();
}

// The widget-drawing library: what it draws into a target, with which renderer settings, and the calls that draw
// nothing.

#include "Core/GameFramework/RenderWidgetToTargetPluginBPLibrary.h"

#include "Blueprint/UserWidget.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Slate/WidgetDrawRecorder.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

// Runs the draw call over a table of targets, widgets and sizes and compares what the widget draw
// recorder noted with the arguments passed in. The recorder is one shared object, so it is reset
// before each case and again at the end, which keeps draws from leaking into the next case or
// another test.
TEST(RenderWidgetToTargetTest, DrawsTheWidgetIntoTheTargetUnlessItHasNothingToDraw)
{
	UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>(GetTransientPackage());
	UUserWidget* Widget = NewObject<UUserWidget>(GetTransientPackage());
	// Only a size with both sides 0 is turned away: (256, 0) still draws, while (0, 0) does not.
	const struct
	{
		const char* What;
		UTextureRenderTarget2D* Target;
		UUserWidget* Widget;
		FVector2D Size;
		bool bDrawn;
	} Cases[] = {
		{"a size", Target, Widget, FVector2D(256.f, 128.f), true},
		{"one side of 0", Target, Widget, FVector2D(256.f, 0.f), true},
		{"a size of (0, 0)", Target, Widget, FVector2D(0.f, 0.f), false},
		{"no target", nullptr, Widget, FVector2D(256.f, 128.f), false},
		{"no widget", Target, nullptr, FVector2D(256.f, 128.f), false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		FWidgetDrawRecorder::Get().Reset();
		URenderWidgetToTargetPluginBPLibrary::DrawWidgetToTarget(Case.Target, Case.Widget, Case.Size, true, TF_Nearest, 0.25f);
		const TArray<FWidgetDraw>& Draws = FWidgetDrawRecorder::Get().GetDraws();
		ASSERT_EQ(Draws.Num(), Case.bDrawn ? 1 : 0);
		if (Case.bDrawn)
		{
			EXPECT_EQ(Draws[0].Target.Get(), Target);
			EXPECT_EQ(Draws[0].Widget.Get(), Widget);
			EXPECT_EQ(Draws[0].DrawSize, Case.Size);
			EXPECT_FLOAT_EQ(Draws[0].DeltaTime, 0.25f);
			EXPECT_TRUE(Draws[0].bUseGammaCorrection);
			EXPECT_TRUE(Draws[0].bClearTarget) << "the target is cleared first";
		}
	}
	// The last case of the table drew nothing and left the recorder empty, so Last() below can
	// only be this draw.
	URenderWidgetToTargetPluginBPLibrary::DrawWidgetToTarget(Target, Widget, FVector2D(64.f, 64.f), false, TF_Default, 0.f);
	EXPECT_FALSE(FWidgetDrawRecorder::Get().GetDraws().Last().bUseGammaCorrection);
	FWidgetDrawRecorder::Get().Reset();
}

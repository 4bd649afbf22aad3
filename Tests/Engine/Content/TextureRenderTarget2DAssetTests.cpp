// Render target assets from content: their size, and the errors of bad render target files.

#include "AssetTestSupport.h"
#include "ContentTestProject.h"
#include "CoreUObject.h"
#include "Engine/TextureRenderTarget2D.h"

#include <gtest/gtest.h>

// Width and height differ, so a loader that swapped the two would fail here.
TEST(TextureRenderTarget2DAssets, ATargetCarriesItsSize)
{
	FContentTestProject::Get().Activate();
	const UTextureRenderTarget2D* Target = LoadAsset<UTextureRenderTarget2D>(TEXT("/Game/Textures/RT_Hud"));
	// ASSERT_NE ends the test on a null target, so the reads below do not run on one.
	ASSERT_NE(Target, nullptr);
	EXPECT_EQ(Target->SizeX, 512);
	EXPECT_EQ(Target->SizeY, 256);
}

TEST(TextureRenderTarget2DAssets, BadTargetFilesGiveTheirPosition)
{
	FContentTestProject::Get().Activate();
	// Columns count from 1. A bad value is reported where the value starts: the 0 of ZeroSize is
	// the 45th character. An unknown key is reported at its own opening quote (60 in UnknownKey),
	// and a missing key, having no place of its own, at the object's opening brace (1:1). 16385 is
	// one past the largest accepted size.
	ExpectBadAssets("BadTargets", {
		{ "UnknownKey", R"({ "Type": "TextureRenderTarget2D", "SizeX": 8, "SizeY": 8, "Format": "RGBA8" })", "Content/BadTargets/UnknownKey.json:1:60: unknown key \"Format\" in a TextureRenderTarget2D asset (keys: Type, SizeX, SizeY)" },
		{ "NoSizeY", R"({ "Type": "TextureRenderTarget2D", "SizeX": 8 })", "Content/BadTargets/NoSizeY.json:1:1: missing key \"SizeY\"" },
		{ "ZeroSize", R"({ "Type": "TextureRenderTarget2D", "SizeX": 0, "SizeY": 8 })", "Content/BadTargets/ZeroSize.json:1:45: SizeX: must be from 1 to 16384 pixels (found 0)" },
		{ "HugeSize", R"({ "Type": "TextureRenderTarget2D", "SizeX": 8, "SizeY": 16385 })", "Content/BadTargets/HugeSize.json:1:57: SizeY: must be from 1 to 16384 pixels (found 16385)" },
		{ "FractionSize", R"({ "Type": "TextureRenderTarget2D", "SizeX": 8.5, "SizeY": 8 })", "Content/BadTargets/FractionSize.json:1:45: SizeX: expected an integer, found 8.5" },
		{ "SizeKind", R"({ "Type": "TextureRenderTarget2D", "SizeX": [8, 8], "SizeY": 8 })", "Content/BadTargets/SizeKind.json:1:45: SizeX: expected an integer, found an array" },
	});
}

// The small assets the player's hands use: flipbooks with their sprites and rate, sprites, haptic effects with
// their duration, and the errors of bad files.

#include "ContentTestProject.h"
#include "Haptics/HapticFeedbackEffect_Base.h"
#include "PaperFlipbook.h"
#include "PaperSprite.h"

#include <gtest/gtest.h>

namespace
{
	class PaperAndHapticAssets : public ::testing::Test
	{
	protected:
		// The tests load /Game paths of the shared test project, so that project is made the
		// active one before each test body runs.
		void SetUp() override { FContentTestProject::Get().Activate(); }

		template <typename T>
		static T* Load(const TCHAR* Path) { return FContentTestProject::LoadAsset<T>(Path); }
	};
}

TEST_F(PaperAndHapticAssets, AFlipbookShowsItsSpritesInOrderAtItsRate)
{
	// The checks pin down the layout of the three key frames: On runs for frames 0 to 2, Off shows
	// at frame 3 and the null key frame fills frame 4, which makes 5 frames. At 8 frames per
	// second they last 5 / 8 = 0.625 seconds.
	const UPaperFlipbook* Flipbook = Load<UPaperFlipbook>(TEXT("/Game/Paper2D/FB_Blink"));
	ASSERT_NE(Flipbook, nullptr);
	const UPaperSprite* On = Load<UPaperSprite>(TEXT("/Game/Paper2D/S_DotOn"));
	const UPaperSprite* Off = Load<UPaperSprite>(TEXT("/Game/Paper2D/S_DotOff"));
	// The two sprites must differ, or the checks of frames 2 and 3 would pass even for a flipbook
	// that showed one sprite throughout.
	ASSERT_TRUE(On && Off && On != Off);
	EXPECT_EQ(Flipbook->GetPathName(), FString("/Game/Paper2D/FB_Blink.FB_Blink"));
	EXPECT_FLOAT_EQ(Flipbook->FramesPerSecond, 8.f);
	ASSERT_EQ(Flipbook->GetNumKeyFrames(), 3);
	EXPECT_EQ(Flipbook->GetNumFrames(), 5) << "a key frame without a run shows for one frame";
	EXPECT_FLOAT_EQ(Flipbook->GetTotalDuration(), 5.f / 8.f);
	EXPECT_EQ(Flipbook->GetSpriteAtFrame(2), On) << "the frames refer to the sprites' own objects";
	EXPECT_EQ(Flipbook->GetSpriteAtFrame(3), Off);
	EXPECT_EQ(Flipbook->GetSpriteAtFrame(4), nullptr) << "a null sprite shows nothing";

	const UHapticFeedbackEffect_Base* Pulse = Load<UHapticFeedbackEffect_Base>(TEXT("/Game/Haptics/HF_Pulse"));
	ASSERT_NE(Pulse, nullptr);
	EXPECT_FLOAT_EQ(Pulse->GetDuration(), 0.15f);

	// The file has to be on disk before the load that follows. It holds nothing but its type, so
	// what the loaded flipbook reports are the defaults.
	FContentTestProject::Get().WriteFile("Content/Paper2D/FB_Empty.json", R"({ "Type": "PaperFlipbook" })");
	const UPaperFlipbook* Empty = Load<UPaperFlipbook>(TEXT("/Game/Paper2D/FB_Empty"));
	ASSERT_NE(Empty, nullptr);
	EXPECT_FLOAT_EQ(Empty->FramesPerSecond, 15.f) << "the rate defaults to the engine's";
	EXPECT_EQ(Empty->GetNumKeyFrames(), 0);
}

TEST_F(PaperAndHapticAssets, BadFilesGiveTheirPosition)
{
	// Each case gives an asset name, the file's text and the error from its line and column on. An
	// unknown key is reported where the key starts and a bad value where the value starts: in
	// FlipbookRate the key begins at column 28, but the -1 at fault stands at column 47. A
	// reference that loads is still checked for its type, so SpriteKind fails on the same haptic
	// asset that the test above loads successfully.
	FContentTestProject::Get().ExpectLoadErrors("BadPaper", {
		{ "SpriteKey", R"({ "Type": "PaperSprite", "Texture": "T_Dot" })", "1:26: unknown key \"Texture\" in a PaperSprite asset (keys: Type)" },
		{ "FlipbookRate", R"({ "Type": "PaperFlipbook", "FramesPerSecond": -1 })", "1:47: FramesPerSecond: must not be negative (found -1)" },
		{ "FramesKind", R"({ "Type": "PaperFlipbook", "KeyFrames": { "Sprite": null } })", "1:41: KeyFrames: expected an array of key frames, found an object" },
		{ "FrameKey", R"({ "Type": "PaperFlipbook", "KeyFrames": [{ "Sprite": null, "Duration": 1 }] })", "1:60: unknown key \"Duration\" in a key frame (keys: Sprite, FrameRun)" },
		{ "FrameRun", R"({ "Type": "PaperFlipbook", "KeyFrames": [{ "FrameRun": 0 }] })", "1:56: KeyFrames[0].FrameRun: a key frame shows its sprite for at least 1 frame (found 0)" },
		{ "FrameRunKind", R"({ "Type": "PaperFlipbook", "KeyFrames": [{ "FrameRun": 1.5 }] })", "1:56: KeyFrames[0].FrameRun: expected an integer" },
		{ "SpriteMissing", R"({ "Type": "PaperFlipbook", "KeyFrames": [{ "Sprite": "/Game/Paper2D/S_Nowhere" }] })", "1:54: KeyFrames[0].Sprite: cannot load /Game/Paper2D/S_Nowhere: asset /Game/Paper2D/S_Nowhere not found" },
		{ "SpriteKind", R"({ "Type": "PaperFlipbook", "KeyFrames": [{ "Sprite": "/Game/Haptics/HF_Pulse" }] })", "1:54: KeyFrames[0].Sprite: \"/Game/Haptics/HF_Pulse\" is a HapticFeedbackEffect_Base, not a PaperSprite" },
		{ "HapticKey", R"({ "Type": "HapticFeedbackEffect", "Curve": [] })", "1:35: unknown key \"Curve\" in a HapticFeedbackEffect asset (keys: Type, Duration)" },
		{ "HapticDuration", R"({ "Type": "HapticFeedbackEffect", "Duration": -0.5 })", "1:47: Duration: must not be negative (found -0.5)" },
	});
}

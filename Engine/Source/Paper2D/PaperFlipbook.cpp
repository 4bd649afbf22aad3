/*
 * Answers timing questions about a flipbook by adding up its key frames' runs, counting negative
 * runs as zero.
 */
#include "PaperFlipbook.h"

#include "Math/UnrealMathUtility.h"

int32 UPaperFlipbook::GetNumFrames() const
{
	int32 Frames = 0;
	for (const FPaperFlipbookKeyFrame& KeyFrame : KeyFrames)
	{
		Frames += FMath::Max(KeyFrame.FrameRun, 0);
	}
	return Frames;
}

float UPaperFlipbook::GetTotalDuration() const
{
	return FramesPerSecond > 0.f ? static_cast<float>(GetNumFrames()) / FramesPerSecond : 0.f;
}

UPaperSprite* UPaperFlipbook::GetSpriteAtFrame(int32 FrameIndex) const
{
	if (FrameIndex < 0)
	{
		return nullptr;
	}
	int32 FrameEnd = 0;
	for (const FPaperFlipbookKeyFrame& KeyFrame : KeyFrames)
	{
		FrameEnd += FMath::Max(KeyFrame.FrameRun, 0);
		// With runs 2, 0, 3 the ends are 2, 2, 5: frame 2 passes over the empty second key.
		if (FrameIndex < FrameEnd)
		{
			return KeyFrame.Sprite;
		}
	}
	return nullptr;
}

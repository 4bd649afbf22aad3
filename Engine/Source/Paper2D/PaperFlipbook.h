#pragma once

// UPaperFlipbook: a sprite animation asset: key frames shown one after another at a rate, each for a run of
// frames. Nothing is drawn.

#include "UObject/Object.h"
#include "PaperFlipbook.generated.h"

class UPaperSprite;

/** One key frame: a sprite shown for a number of frames. */
USTRUCT(BlueprintType)
struct PAPER2D_API FPaperFlipbookKeyFrame
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UPaperSprite* Sprite = nullptr;

	/** How many frames the sprite is shown for. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 FrameRun = 1;
};

UCLASS(BlueprintType)
class PAPER2D_API UPaperFlipbook : public UObject
{
	GENERATED_BODY()

public:
	UPaperFlipbook() = default;

	/** Frames shown per second. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float FramesPerSecond = 15.f;

	/** The key frames in play order. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TArray<FPaperFlipbookKeyFrame> KeyFrames;

	/** The frames of one play: the sum of the key frames' runs (runs below 1 count as 0). */
	UFUNCTION(BlueprintCallable)
	int32 GetNumFrames() const;
	/** The length of one play in seconds; 0 without frames or without a positive rate. */
	UFUNCTION(BlueprintCallable)
	float GetTotalDuration() const;
	UFUNCTION(BlueprintCallable)
	int32 GetNumKeyFrames() const { return KeyFrames.Num(); }
	/** The sprite shown at a frame (0 for the first); null out of range. */
	UFUNCTION(BlueprintCallable)
	UPaperSprite* GetSpriteAtFrame(int32 FrameIndex) const;
};

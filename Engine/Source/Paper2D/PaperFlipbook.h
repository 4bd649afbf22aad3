#pragma once

// UPaperFlipbook: a sprite animation asset: frames shown one after another at a rate. Nothing is drawn.

#include "UObject/Object.h"
#include "PaperFlipbook.generated.h"

UCLASS(BlueprintType)
class PAPER2D_API UPaperFlipbook : public UObject
{
	GENERATED_BODY()

public:
	UPaperFlipbook() = default;

	/** Frames shown per second. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float FramesPerSecond = 15.f;

	/** Number of frames. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	int32 NumFrames = 1;
};

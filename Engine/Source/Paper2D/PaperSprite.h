#pragma once

// UPaperSprite: a flat image asset shown by sprite components and flipbook frames. Nothing is drawn, so a sprite
// carries no data of its own here; it is referred to by identity.

#include "UObject/Object.h"
#include "PaperSprite.generated.h"

UCLASS(BlueprintType)
class PAPER2D_API UPaperSprite : public UObject
{
	GENERATED_BODY()

public:
	UPaperSprite() = default;
};

#pragma once

// UTextureRenderTarget2D: a texture that is drawn into at run time (widgets, scene captures). Nothing is drawn: the
// target keeps its size.

#include "Engine/Texture.h"
#include "TextureRenderTarget2D.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UTextureRenderTarget2D : public UTexture
{
	GENERATED_BODY()

public:
	UTextureRenderTarget2D() = default;

	/** Width in pixels. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	int32 SizeX = 0;

	/** Height in pixels. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	int32 SizeY = 0;
};

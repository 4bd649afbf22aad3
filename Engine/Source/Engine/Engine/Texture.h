#pragma once

// UTexture: an image asset. Nothing is drawn: a texture keeps its sampling filter, which nothing reads.

#include "UObject/Object.h"
#include "Texture.generated.h"

/** How a texture is sampled; accepted and ignored. */
UENUM()
enum TextureFilter : uint8
{
	TF_Nearest,
	TF_Bilinear,
	TF_Trilinear,
	/** The filter of the texture's group. */
	TF_Default
};

UCLASS(Abstract, BlueprintType)
class ENGINE_API UTexture : public UObject
{
	GENERATED_BODY()

public:
	UTexture() = default;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TEnumAsByte<TextureFilter> Filter = TF_Default;
};

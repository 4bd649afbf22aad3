// Builds UTextureRenderTarget2D objects from "Type": "TextureRenderTarget2D" assets, named after the asset:
//   { "Type": "TextureRenderTarget2D", "SizeX": 512, "SizeY": 256 }
// Both sizes are written, in pixels, from 1 to the largest texture side the engine creates.

#include "Assets/AssetKindRegistration.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Reader/ContentReader.h"

namespace
{
	constexpr int32 MaxTextureSize = 16384;

	bool ReadSize(const FContentValue& Value, int32& OutSize)
	{
		int32 Size = 0;
		if (!Value.Read(Size))
		{
			return false;
		}
		if (Size < 1 || Size > MaxTextureSize)
		{
			return Value.Fail("must be from 1 to " + FString::FromInt(MaxTextureSize) + " pixels (found " + FString::FromInt(Size) + ")");
		}
		OutSize = Size;
		return true;
	}

	bool BuildTextureRenderTarget2D(FAssetLoadContext& Context, FString& OutError)
	{
		const FContentReader Reader(Context, OutError);
		FContentObject Root;
		int32 SizeX = 0;
		int32 SizeY = 0;
		if (!Reader.ReadRoot(Root, "a TextureRenderTarget2D asset", { "Type", "SizeX", "SizeY" }) ||
			!ReadSize(Root.Required("SizeX"), SizeX) ||
			!ReadSize(Root.Required("SizeY"), SizeY))
		{
			return false;
		}
		UTextureRenderTarget2D* Target = Context.CreateObject<UTextureRenderTarget2D>(OutError);
		if (!Target)
		{
			return false;
		}
		Target->SizeX = SizeX;
		Target->SizeY = SizeY;
		Context.Object = Target;
		return true;
	}

	const FAssetKindRegistration TextureRenderTarget2DKind(TEXT("TextureRenderTarget2D"), &BuildTextureRenderTarget2D);
}

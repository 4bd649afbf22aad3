// Builds UPaperSprite objects from "Type": "PaperSprite" assets, named after the asset:
//   { "Type": "PaperSprite" }
// Nothing is drawn, so a sprite holds nothing more: flipbook frames and sprite components refer to it by path.

#include "Assets/AssetKindRegistration.h"
#include "PaperSprite.h"
#include "Reader/ContentReader.h"

namespace
{
	bool BuildPaperSprite(FAssetLoadContext& Context, FString& OutError)
	{
		const FContentReader Reader(Context, OutError);
		FContentObject Root;
		if (!Reader.ReadRoot(Root, "a PaperSprite asset", { "Type" }))
		{
			return false;
		}
		UPaperSprite* Sprite = Context.CreateObject<UPaperSprite>(OutError);
		if (!Sprite)
		{
			return false;
		}
		Context.Object = Sprite;
		return true;
	}

	const FAssetKindRegistration PaperSpriteKind(TEXT("PaperSprite"), &BuildPaperSprite);
}

// Builds UPaperFlipbook objects from "Type": "PaperFlipbook" assets, named after the asset:
//   { "Type": "PaperFlipbook", "FramesPerSecond": 15,
//     "KeyFrames": [ { "Sprite": "/Game/Sprites/S_Hand_0", "FrameRun": 2 }, { "Sprite": null } ] }
// Key frames play in order, each sprite shown for its run of frames (1 when left out); a frame without a sprite
// shows nothing. The rate defaults to 15 frames a second.

#include "Assets/AssetKindRegistration.h"
#include "PaperFlipbook.h"
#include "PaperSprite.h"
#include "Reader/ContentReader.h"

namespace
{
	bool BuildPaperFlipbook(FAssetLoadContext& Context, FString& OutError)
	{
		const FContentReader Reader(Context, OutError);
		FContentObject Root;
		float FramesPerSecond = 15.f;
		TArray<FPaperFlipbookKeyFrame> KeyFrames;
		if (!Reader.ReadRoot(Root, "a PaperFlipbook asset", { "Type", "FramesPerSecond", "KeyFrames" }) ||
			!Root.Optional("FramesPerSecond").Read(FramesPerSecond, 0.f))
		{
			return false;
		}
		const bool bKeyFramesRead = Root.Optional("KeyFrames").ForEachElement("an array of key frames", [&KeyFrames](const FContentValue& Element, int32)
		{
			FContentObject Entry;
			FPaperFlipbookKeyFrame KeyFrame;
			UObject* Sprite = nullptr;
			if (!Element.ReadObject(Entry, "a key frame {\"Sprite\", \"FrameRun\"}", "a key frame", { "Sprite", "FrameRun" }) ||
				!Entry.Optional("Sprite").NullAsLeftOut().ReadAsset(Sprite, UPaperSprite::StaticClass()))
			{
				return false;
			}
			const FContentValue FrameRun = Entry.Optional("FrameRun");
			if (!FrameRun.Read(KeyFrame.FrameRun))
			{
				return false;
			}
			if (KeyFrame.FrameRun < 1)
			{
				return FrameRun.Fail("a key frame shows its sprite for at least 1 frame (found " + FString::FromInt(KeyFrame.FrameRun) + ")");
			}
			KeyFrame.Sprite = static_cast<UPaperSprite*>(Sprite);
			KeyFrames.Add(KeyFrame);
			return true;
		});
		if (!bKeyFramesRead)
		{
			return false;
		}
		UPaperFlipbook* Flipbook = Context.CreateObject<UPaperFlipbook>(OutError);
		if (!Flipbook)
		{
			return false;
		}
		Flipbook->FramesPerSecond = FramesPerSecond;
		Flipbook->KeyFrames = MoveTemp(KeyFrames);
		Context.Object = Flipbook;
		return true;
	}

	const FAssetKindRegistration PaperFlipbookKind(TEXT("PaperFlipbook"), &BuildPaperFlipbook);
}

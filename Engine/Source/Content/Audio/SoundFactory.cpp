// Builds USoundWave objects from "Type": "Sound" assets, named after the asset:
//   { "Type": "Sound", "Duration": seconds, "Looping": false }
// Both keys are optional: a sound of no length that does not loop.

#include "Assets/AssetKindRegistration.h"
#include "Reader/ContentReader.h"
#include "Sound/SoundWave.h"

namespace
{
	bool BuildSound(FAssetLoadContext& Context, FString& OutError)
	{
		const FContentReader Reader(Context, OutError);
		FContentObject Root;
		float Duration = 0.f;
		bool bLooping = false;
		if (!Reader.ReadRoot(Root, "a Sound asset", { "Type", "Duration", "Looping" }) ||
			!Root.Optional("Duration").Read(Duration, 0.f) ||
			!Root.Optional("Looping").Read(bLooping))
		{
			return false;
		}
		USoundWave* Sound = Context.CreateObject<USoundWave>(OutError);
		if (!Sound)
		{
			return false;
		}
		Sound->Duration = Duration;
		Sound->bLooping = bLooping;
		Context.Object = Sound;
		return true;
	}

	const FAssetKindRegistration SoundKind(TEXT("Sound"), &BuildSound);
}

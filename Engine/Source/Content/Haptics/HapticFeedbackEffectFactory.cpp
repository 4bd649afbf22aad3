// Builds UHapticFeedbackEffect_Base objects from "Type": "HapticFeedbackEffect" assets, named after the asset:
//   { "Type": "HapticFeedbackEffect", "Duration": seconds }
// The duration is how long one play of the effect lasts; left out, the effect has none.

#include "Assets/AssetKindRegistration.h"
#include "Haptics/HapticFeedbackEffect_Base.h"
#include "Reader/ContentReader.h"

namespace
{
	bool BuildHapticFeedbackEffect(FAssetLoadContext& Context, FString& OutError)
	{
		const FContentReader Reader(Context, OutError);
		FContentObject Root;
		float Duration = 0.f;
		if (!Reader.ReadRoot(Root, "a HapticFeedbackEffect asset", { "Type", "Duration" }) || !Root.Optional("Duration").Read(Duration, 0.f))
		{
			return false;
		}
		UHapticFeedbackEffect_Base* Effect = Context.CreateObject<UHapticFeedbackEffect_Base>(OutError);
		if (!Effect)
		{
			return false;
		}
		Effect->Duration = Duration;
		Context.Object = Effect;
		return true;
	}

	const FAssetKindRegistration HapticFeedbackEffectKind(TEXT("HapticFeedbackEffect"), &BuildHapticFeedbackEffect);
}

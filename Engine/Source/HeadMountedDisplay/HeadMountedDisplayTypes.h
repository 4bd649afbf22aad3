#pragma once

// The headset vocabulary: where tracking space has its origin, and which kind of headset is worn.

#include "CoreMinimal.h"
#include "HeadMountedDisplayTypes.generated.h"

/** Where the origin of tracking space lies vertically. */
UENUM(BlueprintType)
namespace EHMDTrackingOrigin
{
	enum Type : uint8
	{
		/** On the floor: tracked heights are heights above the floor. */
		Floor,
		/** At the eyes of the calibrated pose: tracked heights are relative to the eye height. */
		Eye
	};
}

/** The kind of headset a tracking system drives. */
UENUM()
namespace EHMDDeviceType
{
	enum Type : uint8
	{
		DT_OculusRift,
		DT_Morpheus,
		DT_ES2GenericStereoMesh,
		DT_SteamVR,
		DT_GearVR,
		DT_GoogleVR
	};
}

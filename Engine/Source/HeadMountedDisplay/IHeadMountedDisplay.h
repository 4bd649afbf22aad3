#pragma once

// IHeadMountedDisplay: the headset device of a tracking system (GEngine->XRSystem->GetHMDDevice()).

#include "CoreMinimal.h"
#include "HeadMountedDisplayTypes.h"

class HEADMOUNTEDDISPLAY_API IHeadMountedDisplay
{
public:
	virtual ~IHeadMountedDisplay() = default;

	/** Whether the headset reports itself connected; poses are tracked only then. */
	virtual bool IsHMDConnected() = 0;
	/** The kind of headset. */
	virtual EHMDDeviceType::Type GetHMDDeviceType() const = 0;
};

#pragma once

// An input session as its asset loads: the session, checked playable, for the program or a test to play with
// FInputSessionPlayer.

#include "Assets/AssetData.h"
#include "CoreMinimal.h"
#include "InputSession.h"

class FInputSessionData : public FAssetData
{
public:
	/** The session's path, "/Game/Input/Demo". */
	FString Path;
	/** The file as messages name it. */
	FString FileName;
	/** The session; its Validate() is empty. */
	FInputSession Session;
};

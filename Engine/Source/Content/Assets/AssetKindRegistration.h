#pragma once

// Registers an asset kind's factory with the loader as the program starts. Each kind's factory file ends with one:
//     const FAssetKindRegistration SoundKind(TEXT("Sound"), &BuildSound);

#include "Assets/AssetLoader.h"
#include "CoreMinimal.h"

class FAssetKindRegistration
{
public:
	/** Makes Factory build the assets whose "Type" is TypeName. */
	FAssetKindRegistration(const TCHAR* TypeName, FAssetFactory Factory)
	{
		FAssetLoader::Get().RegisterAssetType(TypeName, MoveTemp(Factory));
	}
};

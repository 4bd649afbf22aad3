#pragma once

// One asset in the loader's cache: its object or its parsed data, kept until exit.

#include "Assets/AssetData.h"
#include "CoreMinimal.h"

#include <memory>

class UObject;

struct FLoadedAsset
{
	/** The package path, "/Game/Maps/Demo". */
	FString Path;
	/** The "Type" of the file: "Class", "Map", ... */
	FString Type;
	/** The file as messages name it, "Content/Maps/Demo.json". */
	FString FileName;
	/** What LoadObject returns for the asset; null for kinds that only keep data. */
	UObject* Object = nullptr;
	/** Parsed data of kinds that keep it; null otherwise. */
	std::shared_ptr<const FAssetData> Data;
	/** False while the asset is built but waits to finish (it is referred to from inside a load it depends on). */
	bool bFinished = false;

	/** The parsed data as the kind's type, or null when the asset is of another kind. */
	template <typename T>
	const T* GetData() const
	{
		return dynamic_cast<const T*>(Data.get());
	}
};

#pragma once

// Builds data classes from "Type": "Class" assets: a UBlueprintGeneratedClass named after the asset ("BP_Bandit_C")
// below a parent class (native or another data class), whose default object is the parent's default object plus the
// asset's "Properties", its values per named default subobject ("Components") and its added components
// ("AddComponents"). The class exists once built; its default object and values follow once the parent and the
// added components' classes have finished, so a class may name its own subclass in its values.

#include "Assets/AssetLoadContext.h"
#include "CoreMinimal.h"

class FDataClassFactory
{
public:
	/** The asset type this factory builds. */
	static constexpr const TCHAR* TypeName = TEXT("Class");

	/** Builds the class and sets up the step that makes its default object; false with a "file:line:col: message" error. */
	static bool Build(FAssetLoadContext& Context, FString& OutError);
};

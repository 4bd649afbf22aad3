#pragma once

// The reflected types of one package, one line each, as `--list-types` prints them.

#include "Containers/Array.h"
#include "Containers/UnrealString.h"

class FTypeListing
{
public:
	/** Every type registered in the package ("/Script/Name"), sorted: classes with their base, structures,
	 *  enumerations with their enumerators, delegate signatures. Empty for an unknown package. */
	static TArray<FString> ListPackage(const FString& PackageName);
};

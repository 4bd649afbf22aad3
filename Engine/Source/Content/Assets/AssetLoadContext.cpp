#include "Assets/AssetLoadContext.h"

#include "UObject/UObjectGlobals.h"

UPackage* FAssetLoadContext::GetPackage() const
{
	return CreatePackage(nullptr, *FString(Path.PackageName));
}

void FAssetLoadContext::Publish(UObject* InObject)
{
	Object = InObject;
	bPublished = true;
}

/*
 * Creates an asset's objects inside the package named by its path, and records the object that a
 * factory publishes early.
 */
#include "Assets/AssetLoadContext.h"

#include "Reader/ContentError.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

UPackage* FAssetLoadContext::GetPackage() const
{
	return CreatePackage(nullptr, *Path.PackageName);
}

UObject* FAssetLoadContext::CreateObject(UClass* Class, FName Name, FString& OutError) const
{
	check(Class);
	UPackage* Package = GetPackage();
	// Looking first turns a name clash into an error placed in this asset's file, before NewObject
	// is reached with a name already taken.
	if (FUObjectArray::Get().FindByOuterAndName(Package, Name))
	{
		const FString What = Class->IsChildOf(UClass::StaticClass()) ? "the class " : "the object ";
		OutError = FContentError::At(GetRoot(), FString(), What + Path.PackageName + "." + Name.ToString() + " exists already (loaded from another file of the same path)");
		return nullptr;
	}
	return NewObject<UObject>(Package, Class, Name, RF_Public);
}

void FAssetLoadContext::Publish(UObject* InObject)
{
	Object = InObject;
	bPublished = true;
}

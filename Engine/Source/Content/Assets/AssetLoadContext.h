#pragma once

// What an asset factory gets and gives back. A factory builds the asset in two steps: Build (the factory call
// itself) makes the asset's object or data, so that others can refer to it; an optional Finish runs once the assets
// it depends on have finished, and fills in values that may refer to assets which refer back (a class naming its
// own subclass, say).

#include "Assets/AssetData.h"
#include "CoreMinimal.h"
#include "Json/JsonValue.h"
#include "Paths/ContentFile.h"
#include "Paths/ContentPath.h"

#include <memory>

struct FLoadedAsset;
class UClass;
class UObject;
class UPackage;

/** An asset the Finish step waits for, and how to name the reference when that asset fails. */
struct FAssetDependency
{
	/** As Load returned it. */
	const FLoadedAsset* Asset = nullptr;
	/** "Content/BP_Child.json:3:13: Parent", the place that names the asset. */
	FString Where;
};

struct FAssetLoadContext
{
	// Input
	/** The asset's path as parsed ("/Game/Blueprints/BP_Bandit"). */
	FContentPath Path;
	/** The file the path resolved to; closed once it is read. */
	FContentFile File;
	/** The whole document; a JSON object with a "Type". Kinds that keep parsed data may keep it alive. */
	std::shared_ptr<const FJsonValue> Document;

	/** The document's root object. */
	const FJsonValue& GetRoot() const { return *Document; }
	/** The package of the asset, "/Game/Blueprints/BP_Bandit", created on first use. */
	UPackage* GetPackage() const;
	/**
	 * A new object in the asset's package, named Name: the asset itself, or the class a data class generates
	 * ("BP_Bandit_C"). Null with the error when the package holds that name already (from another file of the
	 * same path).
	 */
	UObject* CreateObject(UClass* Class, FName Name, FString& OutError) const;
	/** The asset's object of ObjectType, named after the asset. */
	template <typename ObjectType>
	ObjectType* CreateObject(FString& OutError) const
	{
		return static_cast<ObjectType*>(CreateObject(ObjectType::StaticClass(), FName(Path.AssetName), OutError));
	}

	// Output
	/** What LoadObject returns for the asset; may stay null for kinds that only keep data. */
	UObject* Object = nullptr;
	/** Parsed data kept for later use (maps). */
	std::shared_ptr<const FAssetData> Data;
	/** The second step, or empty when Build did everything; false with a "file:line:col: message" error. */
	TFunction<bool(FString& OutError)> Finish;
	/** Assets that must have finished before Finish runs (a data class's parent, its components' classes). */
	TArray<FAssetDependency> FinishAfter;
	/** Makes Object visible to loads that refer back to this asset while it is still being built. */
	void Publish(UObject* InObject);
	/** True once Publish ran. */
	bool IsPublished() const { return bPublished; }

private:
	bool bPublished = false;
};

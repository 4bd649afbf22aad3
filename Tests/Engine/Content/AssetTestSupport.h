#pragma once

// What the asset tests share: loading an asset's object of a class, and tables of bad asset files, where every case
// is written under Content/<Folder>/ first, so that cases may name each other, then each is loaded and must fail with
// exactly its message.

#include "Assets/AssetLoader.h"
#include "ContentTestProject.h"
#include "CoreUObject.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

/** The object of the asset at Path, which must be a T; null (and a failed expectation) otherwise. */
template <typename T>
T* LoadAsset(const TCHAR* Path)
{
	FString Error;
	UObject* Object = FAssetLoader::Get().LoadObject(FString(Path), T::StaticClass(), Error);
	EXPECT_NE(Object, nullptr) << Path << ": " << *Error;
	return Cast<T>(Object);
}

struct FBadAssetCase
{
	/** The file's name without ".json"; the asset is /Game/<Folder>/<Name>. */
	const char* Name;
	const char* Json;
	/** The whole message of the failed load. */
	const char* Expected;
};

/** Writes every case, then loads each and compares its error. */
inline void ExpectBadAssets(const std::string& Folder, std::initializer_list<FBadAssetCase> Cases)
{
	FContentTestProject& Project = FContentTestProject::Get();
	for (const FBadAssetCase& Case : Cases)
	{
		Project.WriteFile("Content/" + Folder + "/" + Case.Name + ".json", Case.Json);
	}
	for (const FBadAssetCase& Case : Cases)
	{
		FString Error;
		EXPECT_EQ(FAssetLoader::Get().Load(FString("/Game/" + Folder + "/" + Case.Name), Error), nullptr) << Case.Name;
		EXPECT_STREQ(*Error, Case.Expected) << Case.Name;
	}
}

#pragma once

// The asset loader: resolves "/Game/..." paths to content files of the project, reads each file once, builds it
// with the factory registered for its "Type", and keeps the result (or the error) until exit. LoadObject and
// StaticLoadClass reach it through FCoreUObjectDelegates::LoadAsset once the hooks are installed.

#include "Assets/AssetLoadContext.h"
#include "Assets/LoadedAsset.h"
#include "CoreMinimal.h"
#include "Paths/ProjectPaths.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class UClass;
class UObject;

/** Builds one kind of asset from its parsed file; returns false with a "file:line:col: message" error. */
using FAssetFactory = TFunction<bool(FAssetLoadContext& Context, FString& OutError)>;

/** What a load may return when the asset is still being built further up the current chain of loads. */
enum class EAssetReentry : uint8
{
	/** References: the object it published, as it is. */
	AllowPublished,
	/** Parents: nothing; a parent still being built is a circular reference. */
	Reject,
};

class FAssetLoader
{
public:
	/** The one loader of the program. */
	static FAssetLoader& Get();

	// Set-up
	/** Resolves later loads inside this project. Assets already loaded stay cached by their file. */
	void SetProject(const FProjectPaths& InPaths);
	/** The project in use, if any. */
	const FProjectPaths* GetProject() const { return Paths ? &*Paths : nullptr; }
	/** Registers (or replaces) the factory of a "Type" (see FAssetKindRegistration). */
	void RegisterAssetType(const FString& TypeName, FAssetFactory Factory);
	/** True when a factory exists for the type. */
	bool IsAssetTypeRegistered(const FString& TypeName) const;
	/** Installs FCoreUObjectDelegates::LoadAsset so LoadObject and StaticLoadClass load content. */
	void InstallLoadAssetHook();
	/** Removes the hook again (shut-down). */
	void RemoveLoadAssetHook();

	// Loading
	/**
	 * Loads (or finds in the cache) the asset of a "/Game/..." path; null with the error. The asset has finished
	 * when this returns, unless it waits for one that is finishing further up the current chain (bFinished false).
	 */
	const FLoadedAsset* Load(const FString& Path, FString& OutError, EAssetReentry Reentry = EAssetReentry::AllowPublished);
	/** The asset's object, which must be a Class when given; null with the error (maps have no object). */
	UObject* LoadObject(const FString& Path, const UClass* Class, FString& OutError);

private:
	FAssetLoader() = default;

	enum class EState : uint8
	{
		NotLoaded,
		Building,
		/** Built, waiting in the queue for its dependencies to finish. */
		Built,
		Finishing,
		Finished,
		Failed,
	};

	struct FEntry
	{
		EState State = EState::NotLoaded;
		FLoadedAsset Asset;
		/** Alive from Build until the asset has finished or failed. */
		std::unique_ptr<FAssetLoadContext> Context;
		FString Error;
	};

	/** Reads the file and runs its kind's factory. */
	bool Build(FAssetLoadContext& Context, FString& OutType, FString& OutError);
	void MarkFinished(FEntry& Entry);
	void MarkFailed(FEntry& Entry, const FString& Error);
	FEntry* FindEntry(const FLoadedAsset* Asset);
	/** Finishes every queued asset whose dependencies have finished; false with the first error met. */
	bool ProcessQueue(FString& OutError);
	FString DescribeChain(const FString& Key) const;

	std::optional<FProjectPaths> Paths;
	std::map<std::string, FAssetFactory> Factories;
	/** By file (FContentFile::Key), so a project opened twice, or two spellings of one file, share their assets. */
	std::map<FString, FEntry> Entries;
	/** The cache key of each entry's asset, for dependencies. */
	std::map<const FLoadedAsset*, FString> KeysByAsset;
	/** Assets being built now, outermost first: file key and package path. */
	std::vector<std::pair<FString, FString>> BuildStack;
	/** Built assets waiting to finish, in the order they were built. */
	std::vector<FString> Queue;
	/** How many Finish steps are running now (they nest through the loads they make). */
	int32 FinishingDepth = 0;
};

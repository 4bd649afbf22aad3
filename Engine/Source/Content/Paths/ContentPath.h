#pragma once

// An engine-style path as content writes it, checked for syntax: "/Game/Dir/Asset" (or "/Game/Dir/Asset.Object")
// names a content file, "/Script/Module.Type" a native type. Parsing touches no file and no registry.

#include "CoreMinimal.h"

/** What a content path names. */
enum class EContentPathKind : uint8
{
	/** "/Game/...": a file below the content root. */
	Asset,
	/** "/Script/Module.Type": a reflected native type. */
	NativeType,
};

struct FContentPath
{
	/** Parses Path; false with an error (no file position) that says what is wrong and quotes the path. */
	static bool Parse(const FString& Path, FContentPath& OutPath, FString& OutError);

	/** True for "/Game/..." paths. */
	bool IsAsset() const { return Kind == EContentPathKind::Asset; }
	/** True for "/Script/Module.Type" paths. */
	bool IsNativeType() const { return Kind == EContentPathKind::NativeType; }
	/** The package and object in full form: "/Game/D/A.A", "/Script/Cindermarrow.Bandit". */
	FString GetObjectPath() const { return PackageName + "." + ObjectName; }
	/** The content file below the content root for an asset ("Blueprints/BP_Bandit.json"); empty for native types. */
	FString GetRelativeFile() const;

	/** Which kind of path this is. */
	EContentPathKind Kind = EContentPathKind::Asset;
	/** The path exactly as written. */
	FString Text;
	/** "/Game/Blueprints/BP_Bandit" or "/Script/Cindermarrow". */
	FString PackageName;
	/** For assets the last folder-free part ("BP_Bandit"); for native types the module ("Cindermarrow"). */
	FString AssetName;
	/** The object inside the package: the part after '.', or the asset name when none is written. */
	FString ObjectName;
	/** True when the path spelled the object after a '.'. */
	bool bExplicitObjectName = false;
};

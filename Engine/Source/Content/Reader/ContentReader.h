#pragma once

// FContentReader: reads one content or configuration document through views of its values (FContentValue,
// FContentObject). A read that fails writes its message, "file:line:col: Field: message", into the error the reader
// was made with and returns false, so that the caller returns at once. Reading for an asset being built, the data
// classes the document names become the asset's dependencies, which finish before the asset's own Finish step.

#include "CoreMinimal.h"
#include "Reader/ContentError.h"
#include "Reader/ContentObject.h"
#include "Reader/ContentValue.h"

#include <initializer_list>
#include <string_view>

class FJsonValue;
struct FAssetLoadContext;

class FContentReader
{
public:
	/** Reads for no asset: configuration, or values applied to objects that exist. */
	explicit FContentReader(FString& OutError) : Error(OutError) {}
	/** Reads the document of an asset being built. */
	FContentReader(FAssetLoadContext& InAsset, FString& OutError) : Error(OutError), Asset(&InAsset) {}
	FContentReader(const FContentReader&) = delete;
	FContentReader& operator=(const FContentReader&) = delete;

	/** The asset's document root, which may hold only Keys ("Type" among them); What names it ("a Map asset"). */
	bool ReadRoot(FContentObject& Out, const FString& What, std::initializer_list<std::string_view> Keys) const;
	/** A view of Value; Field names it in messages (empty at a document's root). */
	FContentValue Read(const FJsonValue& Value, const FString& Field = FString()) const { return FContentValue(*this, Value, Field); }

	/** Keeps Message, a complete "file:line:col: ..." text, as the error; returns false. */
	bool Fail(const FString& Message) const;
	/** The asset being built, or null. */
	FAssetLoadContext* GetAsset() const { return Asset; }

private:
	FString& Error;
	FAssetLoadContext* Asset = nullptr;
};

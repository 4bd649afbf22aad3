#pragma once

// FName: an interned, case-insensitive identifier that keeps the first spelling entered. "" and "None" are NAME_None.

#include "HAL/Platform.h"
#include "Containers/UnrealString.h"

#include <functional>

enum EName
{
	NAME_None = 0
};

class FName
{
public:
	FName() = default;
	FName(EName) : Index(0) {}
	FName(const TCHAR* Text);
	FName(const FString& Text);
	FName(std::string_view Text);

	/** The first spelling under which this name was entered. */
	FString ToString() const;
	const FString& GetPlainString() const;
	void ToString(FString& Out) const { Out = ToString(); }
	bool IsNone() const { return Index == 0; }
	bool IsValid() const { return true; }
	uint32 GetComparisonIndex() const { return Index; }

	bool operator==(const FName& Other) const { return Index == Other.Index; }
	bool operator!=(const FName& Other) const { return Index != Other.Index; }
	bool operator==(EName Other) const { return Index == static_cast<uint32>(Other); }
	/** Lexical order of the lower-cased text, so sorting names never depends on the order they were entered. */
	bool LexicalLess(const FName& Other) const;
	/** Compares to text without interning it. */
	bool operator==(const TCHAR* Other) const;

	friend uint32 GetTypeHash(const FName& N) { return N.Index * 2654435761u; }

private:
	uint32 Index = 0;
};

namespace std
{
	template <>
	struct hash<FName>
	{
		size_t operator()(const FName& N) const { return GetTypeHash(N); }
	};
}

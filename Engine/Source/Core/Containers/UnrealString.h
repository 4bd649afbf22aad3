#pragma once

// FString: a UTF-8 string with the engine's helper set. Equality, ordering and hashing ignore ASCII case, so
// FString map and set keys are case-insensitive; Equals and Compare are case-sensitive unless asked otherwise.

#include "HAL/Platform.h"
#include "Misc/CString.h"
#include "Misc/FormatArgs.h"

#include <string>
#include <string_view>
#include <utility>

namespace ESearchCase
{
	enum Type { CaseSensitive, IgnoreCase };
}

namespace ESearchDir
{
	enum Type { FromStart, FromEnd };
}

class FString
{
public:
	FString() = default;
	FString(const TCHAR* In) : Data(In ? In : "") {}
	FString(const TCHAR* In, int32 Count) : Data(In ? std::string(In, static_cast<size_t>(Count > 0 ? Count : 0)) : std::string()) {}
	FString(std::string In) : Data(std::move(In)) {}
	FString(std::string_view In) : Data(In) {}
	explicit FString(int32 Count, TCHAR Fill) : Data(static_cast<size_t>(Count > 0 ? Count : 0), Fill) {}

	/** printf syntax; %s takes const TCHAR* and a null pointer prints as empty. */
	template <typename... ArgTypes>
	static FString Printf(const TCHAR* Format, const ArgTypes&... Args)
	{
		const FFormatArg Erased[] = { FFormatArg(), FFormatArg(Args)... };
		return FString(FormatPrintf(Format, Erased + 1, sizeof...(Args)));
	}

	static FString FromInt(int32 Value) { return FString(std::to_string(Value)); }
	/** Shortest text that reads back as the same float, always with a fractional digit ("1.0", "0.25"). */
	static FString SanitizeFloat(double Value, int32 MinFractionalDigits = 1);
	static FString Chr(TCHAR Ch) { return FString(std::string(1, Ch)); }

	// Access
	const TCHAR* operator*() const { return Data.c_str(); }
	int32 Len() const { return static_cast<int32>(Data.size()); }
	bool IsEmpty() const { return Data.empty(); }
	TCHAR& operator[](int32 Index);
	const TCHAR& operator[](int32 Index) const;
	const std::string& ToStdString() const { return Data; }
	std::string_view View() const { return Data; }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }

	// Building
	FString& operator+=(const FString& Other) { Data += Other.Data; return *this; }
	FString& operator+=(const TCHAR* Other) { Data += (Other ? Other : ""); return *this; }
	FString& operator+=(TCHAR Ch) { Data += Ch; return *this; }
	FString& AppendChar(TCHAR Ch) { Data += Ch; return *this; }
	FString& Append(const FString& Other) { Data += Other.Data; return *this; }
	void Empty() { Data.clear(); }
	void Reset() { Data.clear(); }
	friend FString operator+(const FString& A, const FString& B) { return FString(A.Data + B.Data); }
	friend FString operator+(const FString& A, const TCHAR* B) { return FString(A.Data + (B ? B : "")); }
	friend FString operator+(const TCHAR* A, const FString& B) { return FString(std::string(A ? A : "") + B.Data); }
	friend FString operator/(const FString& A, const FString& B);

	// Slicing: counts are clamped to [0, Len]
	FString Left(int32 Count) const;
	FString Right(int32 Count) const;
	FString Mid(int32 Start, int32 Count = 0x7fffffff) const;
	FString LeftChop(int32 Count) const;
	FString RightChop(int32 Count) const;
	void RemoveFromStart(const FString& Prefix, ESearchCase::Type Case = ESearchCase::IgnoreCase);
	void RemoveFromEnd(const FString& Suffix, ESearchCase::Type Case = ESearchCase::IgnoreCase);
	FString TrimStartAndEnd() const;

	// Searching: ignore case by default
	bool StartsWith(const FString& Prefix, ESearchCase::Type Case = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& Suffix, ESearchCase::Type Case = ESearchCase::IgnoreCase) const;
	bool Contains(const FString& Sub, ESearchCase::Type Case = ESearchCase::IgnoreCase, ESearchDir::Type Dir = ESearchDir::FromStart) const;
	int32 Find(const FString& Sub, ESearchCase::Type Case = ESearchCase::IgnoreCase, ESearchDir::Type Dir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	bool FindChar(TCHAR Ch, int32& OutIndex) const;
	bool FindLastChar(TCHAR Ch, int32& OutIndex) const;
	bool Split(const FString& Separator, FString* OutLeft, FString* OutRight, ESearchCase::Type Case = ESearchCase::IgnoreCase, ESearchDir::Type Dir = ESearchDir::FromStart) const;

	// Comparing: case-sensitive by default
	bool Equals(const FString& Other, ESearchCase::Type Case = ESearchCase::CaseSensitive) const;
	int32 Compare(const FString& Other, ESearchCase::Type Case = ESearchCase::CaseSensitive) const;

	// Transforming
	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type Case = ESearchCase::IgnoreCase) const;
	int32 ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type Case = ESearchCase::IgnoreCase);
	FString ToUpper() const;
	FString ToLower() const;
	bool IsNumeric() const;

	/** Case-insensitive, as the engine's string keys are. */
	friend bool operator==(const FString& A, const FString& B) { return CString::EqualsIgnoreCase(A.Data, B.Data); }
	friend bool operator==(const FString& A, const TCHAR* B) { return CString::EqualsIgnoreCase(A.Data, B ? B : ""); }
	friend bool operator<(const FString& A, const FString& B) { return CString::CompareIgnoreCase(A.Data, B.Data) < 0; }

	// Iteration over characters
	auto begin() { return Data.begin(); }
	auto end() { return Data.end(); }
	auto begin() const { return Data.begin(); }
	auto end() const { return Data.end(); }

private:
	static std::string FormatPrintf(const TCHAR* Format, const FFormatArg* Args, size_t NumArgs);
	friend struct FStringFormatAccess;

	std::string Data;
};

/** Gives the log and formatting code access to the printf implementation. */
struct FStringFormatAccess
{
	static FString Format(const TCHAR* Format, const FFormatArg* Args, size_t NumArgs) { return FString(FString::FormatPrintf(Format, Args, NumArgs)); }
};

/** Case-insensitive hash, consistent with operator==. */
uint32 GetTypeHash(const FString& S);

/** Parses numbers the way the engine's conversion helpers do: leading text that is not a number gives 0. */
namespace LexFromString
{
	float ToFloat(const FString& S);
	int32 ToInt(const FString& S);
}

namespace std
{
	template <>
	struct hash<FString>
	{
		size_t operator()(const FString& S) const { return GetTypeHash(S); }
	};
}

/*
 * Wraps one FString as display text, built from a string or a formatted number, with an options
 * struct that steers digit grouping and fraction length.
 */
#pragma once

// FText: display text. No localisation; numbers use an invariant culture.

#include "Containers/UnrealString.h"

struct FNumberFormattingOptions
{
	bool UseGrouping = true;
	int32 MinimumFractionalDigits = 0;
	int32 MaximumFractionalDigits = 3;
	// The setters return the same object so that calls can be chained.
	FNumberFormattingOptions& SetUseGrouping(bool b) { UseGrouping = b; return *this; }
	FNumberFormattingOptions& SetMinimumFractionalDigits(int32 N) { MinimumFractionalDigits = N; return *this; }
	FNumberFormattingOptions& SetMaximumFractionalDigits(int32 N) { MaximumFractionalDigits = N; return *this; }
};

class FText
{
public:
	FText() = default;

	static FText FromString(const FString& S) { FText T; T.Str = S; return T; }
	static FText FromString(FString&& S) { FText T; T.Str = std::move(S); return T; }
	static const FText& GetEmpty() { static const FText Empty; return Empty; }
	/** "," every three digits and at most 3 fractional digits unless the options say otherwise. */
	static FText AsNumber(double Value, const FNumberFormattingOptions* Options = nullptr);
	// A double holds every int32 exactly, so the conversion loses no digits.
	static FText AsNumber(int32 Value, const FNumberFormattingOptions* Options = nullptr) { return AsNumber(static_cast<double>(Value), Options); }

	const FString& ToString() const { return Str; }
	bool IsEmpty() const { return Str.IsEmpty(); }
	// Case-sensitive, since that is the default of Equals, whereas == on FString ignores ASCII
	// case.
	bool EqualTo(const FText& Other) const { return Str.Equals(Other.Str); }

private:
	FString Str;
};

/*
 * Formats a number by editing its printed digits: the magnitude is printed at the maximum
 * precision, split at the point, trimmed or padded, grouped, and given its sign last.
 */
#include "Internationalization/Text.h"

#include <cmath>
#include <cstdio>
#include <string>

// With default options -1234567.5 prints as 1234567.500, its fraction trims to 5, and the result
// is -1,234,567.5.
FText FText::AsNumber(double Value, const FNumberFormattingOptions* Options)
{
	const FNumberFormattingOptions Defaults;
	const FNumberFormattingOptions& O = Options ? *Options : Defaults;
	const bool bNegative = Value < 0.0;
	const double Magnitude = std::fabs(Value);
	const int32 MaxDigits = O.MaximumFractionalDigits < 0 ? 0 : O.MaximumFractionalDigits;

	char Buffer[128];
	std::snprintf(Buffer, sizeof(Buffer), "%.*f", static_cast<int>(MaxDigits), Magnitude);
	std::string Fixed(Buffer);
	std::string IntPart = Fixed;
	std::string FracPart;
	const size_t Dot = Fixed.find('.');
	if (Dot != std::string::npos)
	{
		IntPart = Fixed.substr(0, Dot);
		FracPart = Fixed.substr(Dot + 1);
	}
	// Trailing zeros go, down to the minimum the options ask for.
	while (static_cast<int32>(FracPart.size()) > O.MinimumFractionalDigits && !FracPart.empty() && FracPart.back() == '0')
	{
		FracPart.pop_back();
	}
	// Padding follows trimming, so a minimum above the maximum wins: minimum 4 with maximum 2
	// turns 1.5 into 1.5000.
	while (static_cast<int32>(FracPart.size()) < O.MinimumFractionalDigits)
	{
		FracPart += '0';
	}
	std::string Grouped;
	if (O.UseGrouping)
	{
		const int32 N = static_cast<int32>(IntPart.size());
		for (int32 I = 0; I < N; ++I)
		{
			Grouped += IntPart[static_cast<size_t>(I)];
			const int32 Remaining = N - 1 - I;
			if (Remaining > 0 && Remaining % 3 == 0)
			{
				Grouped += ',';
			}
		}
	}
	else
	{
		Grouped = IntPart;
	}
	std::string Result;
	// The sign depends on the rounded digits, so -0.0004 at three digits gives 0, not -0.
	const bool bAllZero = Grouped.find_first_not_of("0,") == std::string::npos && FracPart.find_first_not_of('0') == std::string::npos;
	if (bNegative && !bAllZero)
	{
		Result += '-';
	}
	Result += Grouped;
	if (!FracPart.empty())
	{
		Result += '.';
		Result += FracPart;
	}
	return FromString(FString(Result));
}

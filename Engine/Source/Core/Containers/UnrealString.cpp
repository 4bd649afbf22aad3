/*
 * Implements FString's formatting, slicing, searching, comparison and replacement over a
 * std::string. FormatPrintf parses a format and hands each conversion to FormatOne. Find and
 * ReplaceInline share the search in FindText, and Contains and Split build on Find. The slicing
 * calls clamp their counts instead of failing, whereas operator[] checks its index. Lengths and
 * positions count char units, so a character encoded in several bytes counts several times.
 */
#include "Containers/UnrealString.h"

#include "Misc/AssertionMacros.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <charconv>

namespace
{
	// Brings a count into 0 to Len so that substr cannot be asked to start past the end: with Len
	// 5, -2 becomes 0 and 9 becomes 5.
	int32 ClampCount(int32 Count, int32 Len) { return Count < 0 ? 0 : (Count > Len ? Len : Count); }

	// Searching from the start, StartPosition is the first position tried; searching from the end,
	// it is the limit that a match may not extend past. An empty needle matches at the first
	// position tried.
	size_t FindText(std::string_view Hay, std::string_view Needle, ESearchCase::Type Case, ESearchDir::Type Dir, int32 StartPosition)
	{
		// Also keeps the unsigned subtraction below from wrapping around.
		if (Needle.size() > Hay.size())
		{
			return std::string::npos;
		}
		const size_t Last = Hay.size() - Needle.size();
		auto MatchAt = [&](size_t At)
		{
			const std::string_view Part = Hay.substr(At, Needle.size());
			return Case == ESearchCase::CaseSensitive ? Part == Needle : CString::EqualsIgnoreCase(Part, Needle);
		};
		if (Dir == ESearchDir::FromStart)
		{
			// Other negative starts count as 0. A start beyond Last skips the loop and finds
			// nothing.
			const size_t Begin = StartPosition == INDEX_NONE ? 0 : static_cast<size_t>(StartPosition < 0 ? 0 : StartPosition);
			for (size_t At = Begin; At <= Last; ++At)
			{
				if (MatchAt(At))
				{
					return At;
				}
			}
			return std::string::npos;
		}
		size_t Begin = Last;
		if (StartPosition != INDEX_NONE)
		{
			if (StartPosition < static_cast<int32>(Needle.size()))
			{
				return std::string::npos;
			}
			// Turns the end limit into a start: for "abc" in "abcabc" with StartPosition 5, Begin
			// is min(3, 2) = 2, so the match at 3 is passed over and the one at 0 is found.
			Begin = std::min(Last, static_cast<size_t>(StartPosition) - Needle.size());
		}
		// Compares before decrementing, so the body sees Begin down to 0 and the unsigned counter
		// never wraps inside it.
		for (size_t At = Begin + 1; At-- > 0;)
		{
			if (MatchAt(At))
			{
				return At;
			}
		}
		return std::string::npos;
	}

	/** Formats one conversion with the C library after converting the argument to the conversion's own type. */
	void FormatOne(std::string& Out, const std::string& Spec, char Conversion, const FFormatArg* Arg)
	{
		char Buffer[512];
		int Written = 0;
		using EKind = FFormatArg::EKind;
		// A missing argument becomes None, which reads as 0 for numbers and as empty text for %s.
		const EKind Kind = Arg ? Arg->Kind : EKind::None;
		// Lets an integer conversion accept any numeric argument: a floating 3.9 under %d gives 3.
		// Strings and pointers give 0.
		auto AsInt64 = [&]() -> long long
		{
			switch (Kind)
			{
			case EKind::Signed: return Arg->Signed;
			case EKind::Unsigned: return static_cast<long long>(Arg->Unsigned);
			case EKind::Floating: return static_cast<long long>(Arg->Floating);
			default: return 0;
			}
		};
		auto AsDouble = [&]() -> double
		{
			switch (Kind)
			{
			case EKind::Signed: return static_cast<double>(Arg->Signed);
			case EKind::Unsigned: return static_cast<double>(Arg->Unsigned);
			case EKind::Floating: return Arg->Floating;
			default: return 0.0;
			}
		};
		// Strip length modifiers; the argument is widened to the largest type of its class.
		std::string Base;
		// The caller's length letters are dropped because the proper ones are added back below:
		// "%08lx" arrives as "%08l", is cut to "%08" and is printed with "%08llx".
		for (char C : Spec)
		{
			if (C != 'l' && C != 'h' && C != 'z' && C != 'j' && C != 't' && C != 'L' && C != 'q' && C != 'I')
			{
				Base += C;
			}
		}
		switch (Conversion)
		{
		case 'd':
		case 'i':
			Written = std::snprintf(Buffer, sizeof(Buffer), (Base + "lld").c_str(), AsInt64());
			break;
		case 'u':
		case 'x':
		case 'X':
		case 'o':
			// The trip through long long and back keeps all the bits, so an unsigned value above
			// the signed maximum still prints correctly.
			Written = std::snprintf(Buffer, sizeof(Buffer), (Base + "ll" + Conversion).c_str(), static_cast<unsigned long long>(AsInt64()));
			break;
		case 'c':
			Written = std::snprintf(Buffer, sizeof(Buffer), (Base + "c").c_str(), static_cast<int>(AsInt64()));
			break;
		case 'f':
		case 'F':
		case 'e':
		case 'E':
		case 'g':
		case 'G':
		case 'a':
		case 'A':
			Written = std::snprintf(Buffer, sizeof(Buffer), (Base + Conversion).c_str(), AsDouble());
			break;
		case 's':
		{
			const char* Text = (Kind == EKind::String && Arg->String) ? Arg->String : "";
			Written = std::snprintf(Buffer, sizeof(Buffer), (Base + "s").c_str(), Text);
			// snprintf returns the length it needed, without the terminator, so 512 or more means
			// the text was cut. A text of 600 is printed again into 601 bytes and trimmed to 600.
			if (Written >= static_cast<int>(sizeof(Buffer)))
			{
				// Long strings bypass the fixed buffer.
				std::string Big(static_cast<size_t>(Written) + 1, '\0');
				std::snprintf(Big.data(), Big.size(), (Base + "s").c_str(), Text);
				Big.resize(static_cast<size_t>(Written));
				Out += Big;
				return;
			}
			break;
		}
		case 'p':
			Written = std::snprintf(Buffer, sizeof(Buffer), "%p", Kind == EKind::Pointer ? Arg->Pointer : nullptr);
			break;
		// An unknown conversion is copied to the output as it was written, though its argument has
		// already been consumed.
		default:
			Out += Spec;
			Out += Conversion;
			return;
		}
		if (Written > 0)
		{
			// The returned length can exceed what was stored, so at most the 511 characters that
			// fit before the terminator are copied. An error result, being negative, adds nothing.
			Out.append(Buffer, static_cast<size_t>(std::min<int>(Written, static_cast<int>(sizeof(Buffer)) - 1)));
		}
	}
}

// Arguments are consumed from left to right through NextArg, and running out of them is not an
// error. A null format gives an empty string.
std::string FString::FormatPrintf(const TCHAR* Format, const FFormatArg* Args, size_t NumArgs)
{
	std::string Out;
	if (!Format)
	{
		return Out;
	}
	size_t NextArg = 0;
	for (const char* P = Format; *P; ++P)
	{
		if (*P != '%')
		{
			Out += *P;
			continue;
		}
		if (P[1] == '%')
		{
			Out += '%';
			++P;
			continue;
		}
		std::string Spec = "%";
		const char* Q = P + 1;
		// Flags, width, precision, length: width and precision given as '*' take an argument.
		while (*Q && std::strchr("-+ #0123456789.*lhzjtLqI", *Q))
		{
			if (*Q == '*')
			{
				// A star takes its argument ahead of the value it applies to: "%*d" with 5 and 42
				// becomes "%5d" and prints 42 padded to five places.
				const FFormatArg* Star = NextArg < NumArgs ? &Args[NextArg++] : nullptr;
				const long long V = Star ? (Star->Kind == FFormatArg::EKind::Signed ? Star->Signed : static_cast<long long>(Star->Unsigned)) : 0;
				Spec += std::to_string(V);
			}
			else
			{
				Spec += *Q;
			}
			++Q;
		}
		// The format ended inside a conversion, so what was read is output literally: "50%" stays
		// "50%". P has nothing left to move to, hence the break.
		if (!*Q)
		{
			Out += Spec;
			break;
		}
		const FFormatArg* Arg = NextArg < NumArgs ? &Args[NextArg++] : nullptr;
		FormatOne(Out, Spec, *Q, Arg);
		// Leaves P on the conversion letter; the loop's ++P then steps past it.
		P = Q;
	}
	return Out;
}

FString FString::SanitizeFloat(double Value, int32 MinFractionalDigits)
{
	char Buffer[64];
	// Narrowing to float makes to_chars write the shortest digits that read back as the same
	// float, so 0.1f prints as 0.1 without the extra digits of its double form.
	const auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), static_cast<float>(Value));
	std::string S(Buffer, Result.ptr);
	// The letter e marks an exponent, and n occurs in both "inf" and "nan".
	if (S.find_first_of("eEn") != std::string::npos)
	{
		// Exponent forms and non-finite values are written in fixed notation.
		std::snprintf(Buffer, sizeof(Buffer), "%f", Value);
		S = Buffer;
		// Strips trailing zeros but keeps one after the dot: 1e10 goes from "10000000000.000000"
		// to "10000000000.0".
		while (S.size() > 1 && S.back() == '0' && S[S.size() - 2] != '.')
		{
			S.pop_back();
		}
	}
	size_t Dot = S.find('.');
	if (Dot == std::string::npos && MinFractionalDigits > 0)
	{
		S += '.';
		Dot = S.size() - 1;
	}
	if (Dot != std::string::npos)
	{
		const int32 Have = static_cast<int32>(S.size() - Dot - 1);
		// Only pads, never cuts: with a minimum of 2, "3" has become "3." and ends as "3.00",
		// while "3.125" stays as it is.
		for (int32 I = Have; I < MinFractionalDigits; ++I)
		{
			S += '0';
		}
	}
	return FString(S);
}

TCHAR& FString::operator[](int32 Index)
{
	checkf(Index >= 0 && Index < Len(), "String index out of bounds: %d of %d", Index, Len());
	return Data[static_cast<size_t>(Index)];
}

const TCHAR& FString::operator[](int32 Index) const
{
	checkf(Index >= 0 && Index < Len(), "String index out of bounds: %d of %d", Index, Len());
	return Data[static_cast<size_t>(Index)];
}

// Joins two path parts, dropping one duplicate slash: "A/" and "/B" give "A/B". An empty A returns
// B unchanged, while an empty B still leaves a slash after A.
FString operator/(const FString& A, const FString& B)
{
	if (A.IsEmpty())
	{
		return B;
	}
	std::string R = A.Data;
	if (R.back() != '/')
	{
		R += '/';
	}
	const std::string& Tail = B.Data;
	R += (!Tail.empty() && Tail.front() == '/') ? Tail.substr(1) : Tail;
	return FString(R);
}

FString FString::Left(int32 Count) const { return FString(Data.substr(0, static_cast<size_t>(ClampCount(Count, Len())))); }
FString FString::Right(int32 Count) const
{
	const int32 N = ClampCount(Count, Len());
	return FString(Data.substr(static_cast<size_t>(Len() - N)));
}
FString FString::Mid(int32 Start, int32 Count) const
{
	int64 Begin = Start < 0 ? 0 : Start;
	// Added in 64 bits so that a very large Count cannot overflow. The end is taken from the
	// unclamped Start, so Mid(-2, 5) returns the first 3 characters.
	int64 End = static_cast<int64>(Start) + (Count < 0 ? 0 : Count);
	if (Begin > Len()) Begin = Len();
	if (End > Len()) End = Len();
	if (End < Begin) End = Begin;
	return FString(Data.substr(static_cast<size_t>(Begin), static_cast<size_t>(End - Begin)));
}
// Clamping first means that chopping more than the length gives an empty string.
FString FString::LeftChop(int32 Count) const { return Left(Len() - ClampCount(Count, Len())); }
FString FString::RightChop(int32 Count) const { return Right(Len() - ClampCount(Count, Len())); }

void FString::RemoveFromStart(const FString& Prefix, ESearchCase::Type Case)
{
	if (!Prefix.IsEmpty() && StartsWith(Prefix, Case))
	{
		Data.erase(0, Prefix.Data.size());
	}
}

void FString::RemoveFromEnd(const FString& Suffix, ESearchCase::Type Case)
{
	if (!Suffix.IsEmpty() && EndsWith(Suffix, Case))
	{
		Data.erase(Data.size() - Suffix.Data.size());
	}
}

// Trims spaces, tabs, line feeds and carriage returns only. For a string of nothing else the two
// ends meet and the result is empty.
FString FString::TrimStartAndEnd() const
{
	size_t B = 0;
	size_t E = Data.size();
	while (B < E && (Data[B] == ' ' || Data[B] == '\t' || Data[B] == '\n' || Data[B] == '\r')) ++B;
	while (E > B && (Data[E - 1] == ' ' || Data[E - 1] == '\t' || Data[E - 1] == '\n' || Data[E - 1] == '\r')) --E;
	return FString(Data.substr(B, E - B));
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type Case) const
{
	// Has to come first, since the view below would otherwise reach past the end of the text.
	if (Prefix.Data.size() > Data.size())
	{
		return false;
	}
	const std::string_view Head(Data.data(), Prefix.Data.size());
	return Case == ESearchCase::CaseSensitive ? Head == Prefix.Data : CString::EqualsIgnoreCase(Head, Prefix.Data);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type Case) const
{
	if (Suffix.Data.size() > Data.size())
	{
		return false;
	}
	const std::string_view Tail(Data.data() + Data.size() - Suffix.Data.size(), Suffix.Data.size());
	return Case == ESearchCase::CaseSensitive ? Tail == Suffix.Data : CString::EqualsIgnoreCase(Tail, Suffix.Data);
}

bool FString::Contains(const FString& Sub, ESearchCase::Type Case, ESearchDir::Type Dir) const
{
	return Find(Sub, Case, Dir) != INDEX_NONE;
}

int32 FString::Find(const FString& Sub, ESearchCase::Type Case, ESearchDir::Type Dir, int32 StartPosition) const
{
	const size_t At = FindText(Data, Sub.Data, Case, Dir, StartPosition);
	return At == std::string::npos ? INDEX_NONE : static_cast<int32>(At);
}

bool FString::FindChar(TCHAR Ch, int32& OutIndex) const
{
	const size_t At = Data.find(Ch);
	OutIndex = At == std::string::npos ? INDEX_NONE : static_cast<int32>(At);
	return OutIndex != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR Ch, int32& OutIndex) const
{
	const size_t At = Data.rfind(Ch);
	OutIndex = At == std::string::npos ? INDEX_NONE : static_cast<int32>(At);
	return OutIndex != INDEX_NONE;
}

// Cuts at one separator, which goes to neither side: "a=b=c" searched from the start gives "a" and
// "b=c". Either output may be null, and neither is written when the separator is not found.
bool FString::Split(const FString& Separator, FString* OutLeft, FString* OutRight, ESearchCase::Type Case, ESearchDir::Type Dir) const
{
	const int32 At = Find(Separator, Case, Dir);
	if (At == INDEX_NONE)
	{
		return false;
	}
	if (OutLeft)
	{
		*OutLeft = Left(At);
	}
	if (OutRight)
	{
		*OutRight = Mid(At + Separator.Len());
	}
	return true;
}

bool FString::Equals(const FString& Other, ESearchCase::Type Case) const
{
	return Case == ESearchCase::CaseSensitive ? Data == Other.Data : CString::EqualsIgnoreCase(Data, Other.Data);
}

int32 FString::Compare(const FString& Other, ESearchCase::Type Case) const
{
	if (Case == ESearchCase::IgnoreCase)
	{
		return CString::CompareIgnoreCase(Data, Other.Data);
	}
	const int C = Data.compare(Other.Data);
	// std::string::compare promises only the sign of its result, so it is reduced to -1, 0 or 1.
	return C < 0 ? -1 : (C > 0 ? 1 : 0);
}

int32 FString::ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type Case)
{
	const std::string_view Needle(From ? From : "");
	// An empty needle would match without moving Pos forward, and the loop would not end.
	if (Needle.empty())
	{
		return 0;
	}
	const std::string_view With(To ? To : "");
	std::string Out;
	int32 Count = 0;
	size_t Pos = 0;
	while (true)
	{
		const size_t At = FindText(Data, Needle, Case, ESearchDir::FromStart, static_cast<int32>(Pos));
		if (At == std::string::npos)
		{
			break;
		}
		Out.append(Data, Pos, At - Pos);
		Out.append(With);
		// Continues behind the match in the old text, so inserted text is not searched again:
		// replacing "aa" with "a" in "aaa" gives "aa" and a count of 1.
		Pos = At + Needle.size();
		++Count;
	}
	Out.append(Data, Pos, std::string::npos);
	Data = std::move(Out);
	return Count;
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type Case) const
{
	FString Copy(*this);
	Copy.ReplaceInline(From, To, Case);
	return Copy;
}

FString FString::ToUpper() const
{
	std::string R(Data);
	for (char& C : R) C = CString::ToUpper(C);
	return FString(R);
}

FString FString::ToLower() const
{
	std::string R(Data);
	for (char& C : R) C = CString::ToLower(C);
	return FString(R);
}

// Accepts one leading sign, at most one dot and at least one digit: "-1.5", "5." and ".5" pass,
// while "-", "." and "1e5" do not.
bool FString::IsNumeric() const
{
	if (Data.empty())
	{
		return false;
	}
	size_t I = (Data[0] == '-' || Data[0] == '+') ? 1 : 0;
	bool bDigit = false;
	bool bDot = false;
	for (; I < Data.size(); ++I)
	{
		if (Data[I] >= '0' && Data[I] <= '9')
		{
			bDigit = true;
		}
		else if (Data[I] == '.' && !bDot)
		{
			bDot = true;
		}
		else
		{
			return false;
		}
	}
	return bDigit;
}

// Strings that differ only in case hash alike, as a hashed container needs if its equality ignores
// case.
uint32 GetTypeHash(const FString& S) { return CString::HashIgnoreCase(S.View()); }

namespace LexFromString
{
	// Reads the leading number and ignores what follows, so "1.5x" gives 1.5; text that does not
	// start with a number gives 0.
	float ToFloat(const FString& S) { return std::strtof(*S, nullptr); }
	// Base 10 only, so "0x10" stops at the x and gives 0.
	int32 ToInt(const FString& S) { return static_cast<int32>(std::strtol(*S, nullptr, 10)); }
}

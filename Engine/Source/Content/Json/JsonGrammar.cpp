/*
 * Holds the character-level rules of JSON text as functions that keep no state between calls.
 * Utf8SequenceLength is the base for stepping through text: IsValidUtf8, Quote and DescribeCharAt
 * take its result as the size of a character, and each handles its 0 in its own way. Numbers take
 * two separate steps: IsValidNumber checks the grammar, while ParseDouble and ParseFloat convert
 * without checking it, so they expect a text already known to be a number.
 */
#include "Json/JsonGrammar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace
{
	bool IsDigit(char Ch)
	{
		return Ch >= '0' && Ch <= '9';
	}

	/** Decimal exponent of the leading significant digit of a valid number; decides overflow from underflow. */
	int64 MagnitudeOf(std::string_view Text)
	{
		// Counts digits instead of computing a value, so it works for numbers no float type can
		// hold: "123.4e400" has three integer digits, giving 2 + 400 = 402, and "0.00123e-400" has
		// two zeros after the point, giving -3 - 400 = -403.
		size_t Pos = (!Text.empty() && Text[0] == '-') ? 1 : 0;
		int64 IntegerDigits = 0;
		int64 LeadingFractionZeros = 0;
		bool bSeenSignificant = false;
		while (Pos < Text.size() && IsDigit(Text[Pos]))
		{
			if (Text[Pos] != '0' || bSeenSignificant)
			{
				bSeenSignificant = true;
				++IntegerDigits;
			}
			++Pos;
		}
		if (Pos < Text.size() && Text[Pos] == '.')
		{
			++Pos;
			while (Pos < Text.size() && IsDigit(Text[Pos]))
			{
				if (!bSeenSignificant && Text[Pos] == '0')
				{
					++LeadingFractionZeros;
				}
				else
				{
					bSeenSignificant = true;
				}
				++Pos;
			}
		}
		int64 Exponent = 0;
		if (Pos < Text.size() && (Text[Pos] == 'e' || Text[Pos] == 'E'))
		{
			++Pos;
			bool bNegative = false;
			if (Pos < Text.size() && (Text[Pos] == '+' || Text[Pos] == '-'))
			{
				bNegative = Text[Pos] == '-';
				++Pos;
			}
			// Capping the exponent at each digit keeps Exponent * 10 within int64 however many
			// digits the text has.
			constexpr int64 Saturation = int64(1) << 40;
			while (Pos < Text.size() && IsDigit(Text[Pos]))
			{
				Exponent = std::min(Saturation, Exponent * 10 + (Text[Pos] - '0'));
				++Pos;
			}
			Exponent = bNegative ? -Exponent : Exponent;
		}
		const int64 Leading = IntegerDigits > 0 ? IntegerDigits - 1 : -(LeadingFractionZeros + 1);
		return Leading + Exponent;
	}

	template <typename FloatType>
	FloatType ParseFloating(std::string_view Text)
	{
		FloatType Value = 0;
		const std::from_chars_result Result = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
		// from_chars reports overflow and underflow with the same code and leaves Value untouched,
		// so the decimal magnitude decides: as a float, "1e39" becomes infinity and "1e-50"
		// becomes 0, with the sign kept.
		if (Result.ec == std::errc::result_out_of_range)
		{
			const bool bNegative = !Text.empty() && Text[0] == '-';
			const FloatType Magnitude = MagnitudeOf(Text) > 0 ? std::numeric_limits<FloatType>::infinity() : FloatType(0);
			return bNegative ? -Magnitude : Magnitude;
		}
		if (Result.ec != std::errc())
		{
			// Built numbers can hold "inf" or "nan"; from_chars reads those, so this is an empty or foreign text.
			return std::numeric_limits<FloatType>::quiet_NaN();
		}
		return Value;
	}
}

int32 FJsonGrammar::Utf8SequenceLength(std::string_view Text, size_t Pos)
{
	if (Pos >= Text.size())
	{
		return 0;
	}
	const uint8 Lead = static_cast<uint8>(Text[Pos]);
	if (Lead < 0x80)
	{
		return 1;
	}
	int32 Length = 0;
	uint8 SecondMin = 0x80;
	uint8 SecondMax = 0xBF;
	// Leads 0xC0 and 0xC1 are left out because they could only encode code points below U+0080,
	// which fit in one byte.
	if (Lead >= 0xC2 && Lead <= 0xDF)
	{
		Length = 2;
	}
	else if (Lead >= 0xE0 && Lead <= 0xEF)
	{
		Length = 3;
		// The second byte's range depends on the lead: after 0xE0 a byte below 0xA0 would be an
		// overlong form, and after 0xED one above 0x9F would be a surrogate (ED A0 80 is U+D800).
		SecondMin = Lead == 0xE0 ? 0xA0 : 0x80;
		SecondMax = Lead == 0xED ? 0x9F : 0xBF;
	}
	else if (Lead >= 0xF0 && Lead <= 0xF4)
	{
		Length = 4;
		// After 0xF0 a second byte below 0x90 would be overlong, and after 0xF4 one above 0x8F
		// would pass U+10FFFF.
		SecondMin = Lead == 0xF0 ? 0x90 : 0x80;
		SecondMax = Lead == 0xF4 ? 0x8F : 0xBF;
	}
	else
	{
		return 0;
	}
	// Must come before the reads below, which index up to Pos + Length - 1.
	if (Pos + static_cast<size_t>(Length) > Text.size())
	{
		return 0;
	}
	const uint8 Second = static_cast<uint8>(Text[Pos + 1]);
	if (Second < SecondMin || Second > SecondMax)
	{
		return 0;
	}
	for (int32 Index = 2; Index < Length; ++Index)
	{
		const uint8 Continuation = static_cast<uint8>(Text[Pos + static_cast<size_t>(Index)]);
		if (Continuation < 0x80 || Continuation > 0xBF)
		{
			return 0;
		}
	}
	return Length;
}

bool FJsonGrammar::IsValidUtf8(std::string_view Text)
{
	size_t Pos = 0;
	while (Pos < Text.size())
	{
		const int32 Length = Utf8SequenceLength(Text, Pos);
		if (Length == 0)
		{
			// A length of 0 has to end the loop, as Pos would no longer advance.
			return false;
		}
		Pos += static_cast<size_t>(Length);
	}
	return true;
}

void FJsonGrammar::AppendUtf8(std::string& Out, uint32 CodePoint)
{
	if (CodePoint < 0x80)
	{
		Out += static_cast<char>(CodePoint);
	}
	else if (CodePoint < 0x800)
	{
		Out += static_cast<char>(0xC0 | (CodePoint >> 6));
		Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
	}
	else if (CodePoint < 0x10000)
	{
		// U+20AC, for example, splits into 0x2, 0x02 and 0x2C and is written as E2 82 AC.
		Out += static_cast<char>(0xE0 | (CodePoint >> 12));
		Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
		Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
	}
	else
	{
		Out += static_cast<char>(0xF0 | (CodePoint >> 18));
		Out += static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F));
		Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
		Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
	}
}

bool FJsonGrammar::IsValidNumber(std::string_view Text)
{
	size_t Pos = 0;
	// Returns false when no digit was read, which is what refuses "-", "1." and "1e".
	const auto Digits = [&Text, &Pos]()
	{
		const size_t Start = Pos;
		while (Pos < Text.size() && IsDigit(Text[Pos]))
		{
			++Pos;
		}
		return Pos > Start;
	};
	if (Pos < Text.size() && Text[Pos] == '-')
	{
		++Pos;
	}
	// A leading 0 ends the integer part, so "01" stops at Pos 1 and fails the final check that the
	// whole text was used.
	if (Pos < Text.size() && Text[Pos] == '0')
	{
		++Pos;
	}
	else if (!Digits())
	{
		return false;
	}
	if (Pos < Text.size() && Text[Pos] == '.')
	{
		++Pos;
		if (!Digits())
		{
			return false;
		}
	}
	if (Pos < Text.size() && (Text[Pos] == 'e' || Text[Pos] == 'E'))
	{
		++Pos;
		if (Pos < Text.size() && (Text[Pos] == '+' || Text[Pos] == '-'))
		{
			++Pos;
		}
		if (!Digits())
		{
			return false;
		}
	}
	return Pos == Text.size();
}

bool FJsonGrammar::IsIntegerNumber(std::string_view Text)
{
	return IsValidNumber(Text) && Text.find_first_of(".eE") == std::string_view::npos;
}

double FJsonGrammar::ParseDouble(std::string_view Text)
{
	return ParseFloating<double>(Text);
}

float FJsonGrammar::ParseFloat(std::string_view Text)
{
	return ParseFloating<float>(Text);
}

void FJsonGrammar::AppendQuoted(std::string& Out, std::string_view Text)
{
	static constexpr char HexDigits[] = "0123456789abcdef";
	Out += '"';
	for (const char Ch : Text)
	{
		switch (Ch)
		{
		case '"': Out += "\\\""; break;
		case '\\': Out += "\\\\"; break;
		case '\b': Out += "\\b"; break;
		case '\f': Out += "\\f"; break;
		case '\n': Out += "\\n"; break;
		case '\r': Out += "\\r"; break;
		case '\t': Out += "\\t"; break;
		default:
			// The cast matters where char is signed: bytes from 0x80 up would be negative there
			// and be taken for control characters.
			if (static_cast<uint8>(Ch) < 0x20)
			{
				Out += "\\u00";
				Out += HexDigits[static_cast<uint8>(Ch) >> 4];
				Out += HexDigits[static_cast<uint8>(Ch) & 0xF];
			}
			else
			{
				Out += Ch;
			}
			break;
		}
	}
	Out += '"';
}

std::string FJsonGrammar::Quote(std::string_view Text)
{
	// Cut moves by whole characters so that a UTF-8 sequence is never split; a malformed byte
	// counts as one character, which keeps the loop moving. The limit applies before escaping, so
	// the quoted result can be longer.
	size_t Cut = 0;
	for (size_t Characters = 0; Cut < Text.size() && Characters < MaxQuotedCharacters; ++Characters)
	{
		const int32 Length = Utf8SequenceLength(Text, Cut);
		Cut += Length > 0 ? static_cast<size_t>(Length) : 1;
	}
	std::string Result;
	AppendQuoted(Result, Text.substr(0, Cut));
	if (Cut < Text.size())
	{
		Result += "...";
	}
	return Result;
}

std::string FJsonGrammar::DescribeCharAt(std::string_view Text, size_t Pos)
{
	if (Pos >= Text.size())
	{
		return "end of input";
	}
	const uint8 Ch = static_cast<uint8>(Text[Pos]);
	char Buffer[16];
	if (Ch >= 0x20 && Ch < 0x7F)
	{
		std::snprintf(Buffer, sizeof(Buffer), "'%c'", static_cast<char>(Ch));
		return Buffer;
	}
	// Controls and 0x7F end up here, since printing them raw would garble the message.
	if (Ch < 0x80)
	{
		std::snprintf(Buffer, sizeof(Buffer), "U+%04X", static_cast<unsigned>(Ch));
		return Buffer;
	}
	const int32 Length = Utf8SequenceLength(Text, Pos);
	if (Length == 0)
	{
		std::snprintf(Buffer, sizeof(Buffer), "byte 0x%02X", static_cast<unsigned>(Ch));
		return Buffer;
	}
	return "'" + std::string(Text.substr(Pos, static_cast<size_t>(Length))) + "'";
}

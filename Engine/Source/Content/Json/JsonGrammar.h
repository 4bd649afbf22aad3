#pragma once

// Text rules shared by the reader and the writer: UTF-8 validity, the number grammar, string quoting.

#include "HAL/Platform.h"

#include <cstddef>
#include <string>
#include <string_view>

class FJsonGrammar
{
public:
	/** Length (1 to 4) of the well-formed UTF-8 sequence starting at Pos, or 0 when it is malformed or cut short. */
	static int32 Utf8SequenceLength(std::string_view Text, size_t Pos);
	/** True when Text is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF). */
	static bool IsValidUtf8(std::string_view Text);
	/** Appends CodePoint (at most U+10FFFF, not a surrogate) encoded as UTF-8. */
	static void AppendUtf8(std::string& Out, uint32 CodePoint);

	/** True when Text is exactly one number as JSON writes it (no sign '+', no leading zeros, no NaN). */
	static bool IsValidNumber(std::string_view Text);
	/** True when a valid number is written without fraction or exponent ("3" but not "3.0" or "3e0"). */
	static bool IsIntegerNumber(std::string_view Text);
	/** Value of a valid number as a double: nearest value, 0 on underflow, infinity on overflow. */
	static double ParseDouble(std::string_view Text);
	/** Value of a valid number as a float, rounded once from the text: 0 on underflow, infinity on overflow. */
	static float ParseFloat(std::string_view Text);

	/** Appends Text as a JSON string literal with quotes and escapes; bytes of 0x80 and up pass unchanged. */
	static void AppendQuoted(std::string& Out, std::string_view Text);
	/** Characters of a text that a message quotes; the rest is left out. */
	static constexpr size_t MaxQuotedCharacters = 200;
	/** Text as a JSON string literal, for messages that name a key or a string; past MaxQuotedCharacters it is cut,
	 *  and "..." after the closing quote says so. */
	static std::string Quote(std::string_view Text);
	/** The character at Pos for a message: 'x', U+0001 for controls, "end of input" past the end. */
	static std::string DescribeCharAt(std::string_view Text, size_t Pos);
};

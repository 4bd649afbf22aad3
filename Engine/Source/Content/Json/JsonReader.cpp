#include "Json/JsonReader.h"

#include "Json/JsonError.h"
#include "Json/JsonGrammar.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace
{
	/** Objects with more members than this detect duplicate keys through an index instead of a scan. */
	constexpr size_t LinearKeyScanLimit = 16;

	bool IsDigit(char Ch)
	{
		return Ch >= '0' && Ch <= '9';
	}

	bool IsWordChar(char Ch)
	{
		return (Ch >= 'a' && Ch <= 'z') || (Ch >= 'A' && Ch <= 'Z') || IsDigit(Ch) || Ch == '_';
	}

	// Gives -1 for anything but a hex digit, which ReadHex4 takes as its sign to stop.
	int32 HexValue(char Ch)
	{
		if (Ch >= '0' && Ch <= '9')
		{
			return Ch - '0';
		}
		if (Ch >= 'a' && Ch <= 'f')
		{
			return Ch - 'a' + 10;
		}
		if (Ch >= 'A' && Ch <= 'F')
		{
			return Ch - 'A' + 10;
		}
		return -1;
	}

	// Leaves out the file name because the message this goes into already starts with it.
	std::string PositionText(const FJsonLocation& Location)
	{
		return std::to_string(Location.Line) + ":" + std::to_string(Location.Column);
	}
}

// Parses one text once: the cursor is not reset, so another document needs a new parser. Text is
// only a view, and its bytes must outlive the parser.
class FJsonReader::FParser
{
public:
	FParser(std::string_view InText, std::shared_ptr<const std::string> InFile)
		: Text(InText)
		, File(std::move(InFile))
	{
	}

	/** Parses the whole text as one value; on failure Error holds the formatted message. */
	bool ParseDocument(FJsonValue& Out)
	{
		// A UTF-8 byte order mark is skipped, but LineStart stays 0, so its three bytes count
		// towards the columns of the first line: a value right after it is at column 4.
		if (Text.substr(0, 3) == "\xEF\xBB\xBF")
		{
			Pos = 3;
		}
		if (!SkipSpace())
		{
			return false;
		}
		if (AtEnd())
		{
			// Reported at the start of the file, although skipped blank lines or comments may have
			// moved Pos further down.
			return Fail(FJsonLocation{ File, 1, 1 }, "empty document");
		}
		if (!ParseValue(Out, 0))
		{
			return false;
		}
		if (!SkipSpace())
		{
			return false;
		}
		if (!AtEnd())
		{
			return Fail(Here(), "unexpected " + Describe() + " after the top-level value");
		}
		return true;
	}

	/** The formatted message of the first error. */
	std::string Error;

private:
	bool AtEnd() const { return Pos >= Text.size(); }
	// Has no bounds check, so AtEnd must be ruled out before each call.
	char Peek() const { return Text[Pos]; }
	std::string Describe() const { return FJsonGrammar::DescribeCharAt(Text, Pos); }

	FJsonLocation Here() const { return At(Pos); }

	/** Location of Offset, which must lie on the current line. */
	FJsonLocation At(size_t Offset) const
	{
		// With LineStart 10, offset 14 gives column 5. An offset before LineStart would wrap
		// around, as both are unsigned, so a position on an earlier line has to be saved while the
		// cursor is still there.
		return FJsonLocation{ File, Line, static_cast<int32>(Offset - LineStart + 1) };
	}

	// Returns false in every case, so that a parse method can report and leave in one statement.
	bool Fail(const FJsonLocation& Location, std::string_view Message)
	{
		Error = FJsonError::At(Location, Message);
		return false;
	}

	void StartLine()
	{
		// Pos must already be past the whole line break, as it becomes the first byte of the new
		// line; "\r\n" thus counts as one line.
		++Line;
		LineStart = Pos;
	}

	/** Steps over a line break at Pos ("\n", "\r\n" or a lone "\r") if there is one. */
	bool SkipLineBreak()
	{
		if (Peek() == '\n')
		{
			++Pos;
		}
		else if (Peek() == '\r')
		{
			++Pos;
			if (!AtEnd() && Peek() == '\n')
			{
				++Pos;
			}
		}
		else
		{
			return false;
		}
		StartLine();
		return true;
	}

	/** Steps over one character of comment text, which must be well-formed UTF-8. */
	bool SkipCommentChar()
	{
		// Any ASCII byte is accepted in a comment, control characters included, unlike in strings.
		if (static_cast<uint8>(Peek()) < 0x80)
		{
			++Pos;
			return true;
		}
		const int32 Length = FJsonGrammar::Utf8SequenceLength(Text, Pos);
		if (Length == 0)
		{
			return Fail(Here(), "invalid UTF-8: " + Describe());
		}
		Pos += static_cast<size_t>(Length);
		return true;
	}

	/** Skips whitespace and comments; fails only on a malformed comment. */
	bool SkipSpace()
	{
		while (!AtEnd())
		{
			const char Ch = Peek();
			if (Ch == ' ' || Ch == '\t')
			{
				++Pos;
			}
			else if (SkipLineBreak())
			{
			}
			else if (Ch == '/' && Pos + 1 < Text.size() && Text[Pos + 1] == '/')
			{
				Pos += 2;
				while (!AtEnd() && Peek() != '\n' && Peek() != '\r')
				{
					if (!SkipCommentChar())
					{
						return false;
					}
				}
			}
			else if (Ch == '/' && Pos + 1 < Text.size() && Text[Pos + 1] == '*')
			{
				// Saved now because the comment may run over several lines, and an unterminated
				// one is reported where it opens.
				const FJsonLocation Start = Here();
				Pos += 2;
				for (;;)
				{
					if (AtEnd())
					{
						return Fail(Start, "unterminated block comment");
					}
					if (Peek() == '*' && Pos + 1 < Text.size() && Text[Pos + 1] == '/')
					{
						Pos += 2;
						break;
					}
					if (!SkipLineBreak() && !SkipCommentChar())
					{
						return false;
					}
				}
			}
			else if (Ch == '/')
			{
				return Fail(Here(), "unexpected '/': comments start with // or /*");
			}
			else
			{
				break;
			}
		}
		return true;
	}

	bool ParseValue(FJsonValue& Out, int32 Depth)
	{
		// The first character alone decides the kind of value. Depth is the number of arrays and
		// objects open around this one.
		const FJsonLocation Location = Here();
		if (AtEnd())
		{
			return Fail(Location, "expected a value, found end of input");
		}
		const char Ch = Peek();
		if (Ch == '{' || Ch == '[')
		{
			// Limits the recursion, and with it the stack a deeply nested text can use. Only
			// containers are counted, so a number or string inside the deepest allowed array is
			// still read.
			if (Depth >= MaxDepth)
			{
				return Fail(Location, "nesting deeper than " + std::to_string(MaxDepth) + " levels");
			}
			return Ch == '{' ? ParseObject(Out, Depth + 1) : ParseArray(Out, Depth + 1);
		}
		Out.Location = Location;
		if (Ch == '"')
		{
			Out.Kind = EJsonKind::String;
			return ParseString(Out.Text);
		}
		if (Ch == '-' || IsDigit(Ch))
		{
			return ParseNumber(Out);
		}
		if (IsWordChar(Ch))
		{
			return ParseWord(Out);
		}
		if (Ch == '\'')
		{
			return Fail(Location, "strings must use double quotes");
		}
		return Fail(Location, "expected a value, found " + Describe());
	}

	bool ParseWord(FJsonValue& Out)
	{
		// Takes the whole run of word characters before comparing, so "nullx" is reported as one
		// unknown word and not as null followed by a stray x. The comparison is case-sensitive:
		// "True" is unknown too.
		const size_t Start = Pos;
		while (!AtEnd() && IsWordChar(Peek()))
		{
			++Pos;
		}
		const std::string_view Word = Text.substr(Start, Pos - Start);
		if (Word == "true" || Word == "false")
		{
			Out.Kind = EJsonKind::Bool;
			Out.bBool = Word == "true";
			return true;
		}
		if (Word == "null")
		{
			Out.Kind = EJsonKind::Null;
			return true;
		}
		if (Word == "NaN" || Word == "Infinity" || Word == "nan" || Word == "inf")
		{
			return Fail(At(Start), "NaN and Infinity are not valid JSON numbers");
		}
		return Fail(At(Start), "unknown word \"" + std::string(Word) + "\": expected true, false, null, a number, a string, an array or an object");
	}

	bool ParseNumber(FJsonValue& Out)
	{
		const size_t Start = Pos;
		const auto SkipDigits = [this]()
		{
			while (!AtEnd() && IsDigit(Peek()))
			{
				++Pos;
			}
		};
		if (Peek() == '-')
		{
			++Pos;
			// Looks ahead without moving Pos, just to give "-Infinity" and its like a clearer
			// message than a missing digit. Digits stop the scan, so "-5" yields an empty word and
			// goes on as a number.
			size_t WordEnd = Pos;
			while (WordEnd < Text.size() && IsWordChar(Text[WordEnd]) && !IsDigit(Text[WordEnd]))
			{
				++WordEnd;
			}
			const std::string_view Word = Text.substr(Pos, WordEnd - Pos);
			if (Word == "Infinity" || Word == "inf" || Word == "NaN" || Word == "nan")
			{
				return Fail(At(Start), "NaN and Infinity are not valid JSON numbers");
			}
			if (AtEnd() || !IsDigit(Peek()))
			{
				return Fail(Here(), "expected a digit after '-', found " + Describe());
			}
		}
		if (Peek() == '0')
		{
			++Pos;
			if (!AtEnd() && IsDigit(Peek()))
			{
				// Pos has moved past the zero by now, so the error steps back to point at it.
				return Fail(At(Pos - 1), "leading zero in number");
			}
		}
		else
		{
			SkipDigits();
		}
		if (!AtEnd() && Peek() == '.')
		{
			++Pos;
			if (AtEnd() || !IsDigit(Peek()))
			{
				return Fail(Here(), "expected a digit after '.', found " + Describe());
			}
			SkipDigits();
		}
		if (!AtEnd() && (Peek() == 'e' || Peek() == 'E'))
		{
			++Pos;
			if (!AtEnd() && (Peek() == '+' || Peek() == '-'))
			{
				++Pos;
			}
			if (AtEnd() || !IsDigit(Peek()))
			{
				return Fail(Here(), "expected a digit in the exponent, found " + Describe());
			}
			SkipDigits();
		}
		// Catches what would otherwise be read as a number with something stuck to it: "12abc"
		// fails at the a, "1.2.3" at the second point.
		if (!AtEnd() && (IsWordChar(Peek()) || Peek() == '.'))
		{
			return Fail(Here(), "unexpected " + Describe() + " in number");
		}
		Out.Kind = EJsonKind::Number;
		// The value keeps the number as written; the double parsed next serves only the range
		// check and is dropped. "1e999" and "-1e999" are refused as infinite, while "1e-999"
		// becomes 0 and passes.
		Out.Text.assign(Text.substr(Start, Pos - Start));
		if (std::isinf(FJsonGrammar::ParseDouble(Out.Text)))
		{
			return Fail(At(Start), "number " + Out.Text + " is out of range");
		}
		return true;
	}

	/** Reads four hex digits at Offset into CodePoint. */
	bool ReadHex4(size_t Offset, uint32& CodePoint) const
	{
		// Checked first so that the loop can index four characters freely. If a later digit is
		// bad, CodePoint is left holding a partial value, so it may be used only on success.
		if (Offset + 4 > Text.size())
		{
			return false;
		}
		CodePoint = 0;
		for (size_t Index = 0; Index < 4; ++Index)
		{
			const int32 Digit = HexValue(Text[Offset + Index]);
			if (Digit < 0)
			{
				return false;
			}
			CodePoint = CodePoint * 16 + static_cast<uint32>(Digit);
		}
		return true;
	}

	/** Parses the string whose opening quote is at Pos; strings never span lines. */
	bool ParseString(std::string& Out)
	{
		// Text is appended to Out, which therefore has to come in empty. The opening position is
		// kept for the unterminated-string errors.
		const FJsonLocation Open = Here();
		++Pos;
		for (;;)
		{
			if (AtEnd())
			{
				return Fail(Open, "unterminated string");
			}
			// Unsigned, so that bytes from 0x80 up reach the UTF-8 branch and do not compare as
			// negative.
			const uint8 Ch = static_cast<uint8>(Peek());
			if (Ch == '"')
			{
				++Pos;
				return true;
			}
			if (Ch == '\\')
			{
				if (!ParseEscape(Out, Open))
				{
					return false;
				}
			}
			else if (Ch == '\n' || Ch == '\r')
			{
				// A raw line break is taken as a forgotten closing quote, so the error points at
				// the opening one.
				return Fail(Open, "unterminated string");
			}
			else if (Ch < 0x20)
			{
				return Fail(Here(), "control character " + Describe() + " in string: write it as an escape");
			}
			else if (Ch < 0x80)
			{
				// Copies a whole run of plain ASCII in one append; the run stops at whatever the
				// other branches handle.
				const size_t Start = Pos;
				while (!AtEnd() && static_cast<uint8>(Peek()) >= 0x20 && static_cast<uint8>(Peek()) < 0x80 && Peek() != '"' && Peek() != '\\')
				{
					++Pos;
				}
				Out.append(Text.substr(Start, Pos - Start));
			}
			else
			{
				const int32 Length = FJsonGrammar::Utf8SequenceLength(Text, Pos);
				if (Length == 0)
				{
					return Fail(Here(), "invalid UTF-8 in string: " + Describe());
				}
				Out.append(Text.substr(Pos, static_cast<size_t>(Length)));
				Pos += static_cast<size_t>(Length);
			}
		}
	}

	/** Parses the escape whose backslash is at Pos; errors point at the backslash. */
	bool ParseEscape(std::string& Out, const FJsonLocation& Open)
	{
		const FJsonLocation Escape = Here();
		++Pos;
		if (AtEnd())
		{
			return Fail(Open, "unterminated string");
		}
		const char Ch = Peek();
		++Pos;
		switch (Ch)
		{
		case '"': Out += '"'; return true;
		case '\\': Out += '\\'; return true;
		case '/': Out += '/'; return true;
		case 'b': Out += '\b'; return true;
		case 'f': Out += '\f'; return true;
		case 'n': Out += '\n'; return true;
		case 'r': Out += '\r'; return true;
		case 't': Out += '\t'; return true;
		case 'u': break;
		default:
			// Steps back onto the character after the backslash, which is the one Describe has to
			// look at.
			--Pos;
			if (Ch > 0x20 && Ch < 0x7F)
			{
				return Fail(Escape, std::string("invalid escape \\") + Ch);
			}
			return Fail(Escape, "invalid escape: '\\' followed by " + Describe());
		}
		uint32 CodePoint = 0;
		if (!ReadHex4(Pos, CodePoint))
		{
			return Fail(Escape, "invalid \\u escape: expected four hex digits");
		}
		// Pos is just after the u, so going back two takes in the backslash: the six characters as
		// written, for the messages below.
		const std::string Written(Text.substr(Pos - 2, 6));
		Pos += 4;
		// A low surrogate is valid only as the second half of a pair, which the next step consumes
		// together with its high half.
		if (CodePoint >= 0xDC00 && CodePoint <= 0xDFFF)
		{
			return Fail(Escape, "unpaired surrogate " + Written);
		}
		if (CodePoint >= 0xD800 && CodePoint <= 0xDBFF)
		{
			uint32 Low = 0;
			// The length test has to come first, as the two characters after it are indexed
			// directly; ReadHex4 checks its own range.
			if (Pos + 2 > Text.size() || Text[Pos] != '\\' || Text[Pos + 1] != 'u' || !ReadHex4(Pos + 2, Low) || Low < 0xDC00 || Low > 0xDFFF)
			{
				return Fail(Escape, "unpaired surrogate " + Written);
			}
			Pos += 6;
			CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + (Low - 0xDC00);
		}
		FJsonGrammar::AppendUtf8(Out, CodePoint);
		return true;
	}

	bool ParseArray(FJsonValue& Out, int32 Depth)
	{
		const FJsonLocation Open = Here();
		Out.Kind = EJsonKind::Array;
		Out.Location = Open;
		++Pos;
		if (!SkipSpace())
		{
			return false;
		}
		if (AtEnd())
		{
			return Fail(Open, "unterminated array");
		}
		if (Peek() == ']')
		{
			++Pos;
			return true;
		}
		for (;;)
		{
			// The element is created in place and filled there. A failure leaves it half built in
			// Out, but Read then returns the error and drops the tree.
			if (!ParseValue(Out.Elements.emplace_back(), Depth) || !SkipSpace())
			{
				return false;
			}
			if (AtEnd())
			{
				return Fail(Open, "unterminated array");
			}
			if (Peek() == ']')
			{
				++Pos;
				return true;
			}
			if (Peek() != ',')
			{
				return Fail(Here(), "expected ',' or ']' after array element, found " + Describe());
			}
			// Kept because SkipSpace may go on to another line, and a trailing comma is reported
			// at the comma, not at the bracket.
			const FJsonLocation Comma = Here();
			++Pos;
			if (!SkipSpace())
			{
				return false;
			}
			if (AtEnd())
			{
				return Fail(Open, "unterminated array");
			}
			if (Peek() == ']')
			{
				return Fail(Comma, "trailing comma in array");
			}
		}
	}

	bool ParseObject(FJsonValue& Out, int32 Depth)
	{
		const FJsonLocation Open = Here();
		Out.Kind = EJsonKind::Object;
		Out.Location = Open;
		++Pos;
		if (!SkipSpace())
		{
			return false;
		}
		if (AtEnd())
		{
			return Fail(Open, "unterminated object");
		}
		if (Peek() == '}')
		{
			++Pos;
			return true;
		}
		std::unordered_map<std::string, size_t> KeyIndex;
		for (;;)
		{
			const FJsonLocation KeyLocation = Here();
			if (Peek() != '"')
			{
				if (Peek() == '\'')
				{
					return Fail(KeyLocation, "strings must use double quotes");
				}
				if (IsWordChar(Peek()))
				{
					return Fail(KeyLocation, "object keys must be quoted strings");
				}
				return Fail(KeyLocation, "expected a string key, found " + Describe());
			}
			std::string Key;
			// The key is checked before its member is added, so the search sees only earlier keys
			// and a duplicate fails before its value is parsed.
			if (!ParseString(Key) || !CheckUniqueKey(Out, KeyIndex, Key, KeyLocation) || !SkipSpace())
			{
				return false;
			}
			if (AtEnd())
			{
				return Fail(Open, "unterminated object");
			}
			if (Peek() != ':')
			{
				return Fail(Here(), "expected ':' after key " + FJsonGrammar::Quote(Key) + ", found " + Describe());
			}
			++Pos;
			if (!SkipSpace())
			{
				return false;
			}
			if (AtEnd())
			{
				return Fail(Open, "unterminated object");
			}
			// The reference stays valid while the value is parsed, since nested objects grow their
			// own Members and not this one.
			FJsonMember& Member = Out.Members.emplace_back();
			// Key is given away here, so the message about a missing ':' has to be built before
			// this point.
			Member.Key = std::move(Key);
			Member.KeyLocation = KeyLocation;
			if (!ParseValue(Member.Value, Depth) || !SkipSpace())
			{
				return false;
			}
			if (AtEnd())
			{
				return Fail(Open, "unterminated object");
			}
			if (Peek() == '}')
			{
				++Pos;
				return true;
			}
			if (Peek() != ',')
			{
				return Fail(Here(), "expected ',' or '}' after object member, found " + Describe());
			}
			const FJsonLocation Comma = Here();
			++Pos;
			if (!SkipSpace())
			{
				return false;
			}
			if (AtEnd())
			{
				return Fail(Open, "unterminated object");
			}
			if (Peek() == '}')
			{
				return Fail(Comma, "trailing comma in object");
			}
		}
	}

	/** Fails at KeyLocation when Object already has Key; KeyIndex takes over from a scan once the object grows. */
	bool CheckUniqueKey(const FJsonValue& Object, std::unordered_map<std::string, size_t>& KeyIndex, const std::string& Key, const FJsonLocation& KeyLocation)
	{
		const std::vector<FJsonMember>& Members = Object.Members;
		const FJsonMember* First = nullptr;
		if (Members.size() < LinearKeyScanLimit)
		{
			for (const FJsonMember& Member : Members)
			{
				if (Member.Key == Key)
				{
					First = &Member;
					break;
				}
			}
		}
		else
		{
			// Reached first with the 17th key: the 16 members so far are indexed once, and each
			// later key adds itself below.
			if (KeyIndex.empty())
			{
				for (size_t Index = 0; Index < Members.size(); ++Index)
				{
					KeyIndex.emplace(Members[Index].Key, Index);
				}
			}
			const auto Found = KeyIndex.find(Key);
			if (Found != KeyIndex.end())
			{
				First = &Members[Found->second];
			}
			else
			{
				// The caller appends the member next, so the current size is the index it will
				// have.
				KeyIndex.emplace(Key, Members.size());
			}
		}
		if (First)
		{
			return Fail(KeyLocation, "duplicate key " + FJsonGrammar::Quote(Key) + " (first at " + PositionText(First->KeyLocation) + ")");
		}
		return true;
	}

	// Must be a view of bytes owned by the caller of Read; strings and numbers are copied out of
	// it into the values.
	std::string_view Text;
	// Each location made by At shares this name, so positions stay printable after the parser is
	// gone.
	std::shared_ptr<const std::string> File;
	size_t Pos = 0;
	int32 Line = 1;
	size_t LineStart = 0;
};

TJsonResult<FJsonValue> FJsonReader::Read(std::string_view Text, std::string_view FileName)
{
	auto File = std::make_shared<const std::string>(FileName.empty() ? std::string("<input>") : std::string(FileName));
	// Lines and columns are stored as int32, so a text with more bytes than that type can count is
	// refused before parsing.
	if (Text.size() > static_cast<size_t>(std::numeric_limits<int32>::max()))
	{
		return TJsonResult<FJsonValue>::MakeError(*File + ": file is too large");
	}
	FParser Parser(Text, std::move(File));
	FJsonValue Root;
	if (!Parser.ParseDocument(Root))
	{
		return TJsonResult<FJsonValue>::MakeError(std::move(Parser.Error));
	}
	return TJsonResult<FJsonValue>::MakeOk(std::move(Root));
}

TJsonResult<FJsonValue> FJsonReader::ReadFile(const std::string& Path, std::string_view DisplayName)
{
	const std::string Name = DisplayName.empty() ? Path : std::string(DisplayName);
	std::error_code Code;
	// Asked first because on some platforms fopen opens a directory and only the read fails. With
	// an error code the call does not throw; a missing path gives false and is reported by fopen.
	if (std::filesystem::is_directory(Path, Code))
	{
		return TJsonResult<FJsonValue>::MakeError(Name + ": cannot read file: it is a directory");
	}
	// Binary mode keeps "\r\n" as it is in the file, so byte columns match.
	std::FILE* Handle = std::fopen(Path.c_str(), "rb");
	if (!Handle)
	{
		return TJsonResult<FJsonValue>::MakeError(Name + ": cannot open file: " + std::strerror(errno));
	}
	std::string Contents;
	char Buffer[65536];
	size_t Count = 0;
	while ((Count = std::fread(Buffer, 1, sizeof(Buffer), Handle)) > 0)
	{
		Contents.append(Buffer, Count);
	}
	// fread returns 0 both at the end and on an error, so the handle has to be asked which it was,
	// and before it is closed.
	const bool bReadFailed = std::ferror(Handle) != 0;
	std::fclose(Handle);
	if (bReadFailed)
	{
		return TJsonResult<FJsonValue>::MakeError(Name + ": cannot read file");
	}
	return Read(Contents, Name);
}

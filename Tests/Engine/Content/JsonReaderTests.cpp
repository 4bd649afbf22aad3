/*
 * Pins down how JSON text is read: what is refused and at which line and column, what is accepted
 * beyond plain JSON, and which positions stay attached to the parsed values. Most checks are
 * tables run through FJsonReader::Read, where a refused row is matched by position and message and
 * an accepted row is written back with FJsonWriter and compared as text. The positions matter
 * because FJsonError builds later messages from them, long after parsing is over. Larger inputs
 * are generated in code to reach the duplicate-key and nesting limits, and the last test covers
 * reading from disk.
 */
#include "Json/JsonError.h"
#include "Json/JsonReader.h"
#include "Json/JsonWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace
{
	// Turns a parsed tree into one line that can be compared as a string. Comments and spacing
	// vanish, while member order and the spelling of numbers survive, so [1E+2, -0, 10.50] comes
	// back as [1E+2,-0,10.50]. As the writer takes part, a mismatch can come from either side.
	std::string Compact(const FJsonValue& Value)
	{
		return FJsonWriter::Write(Value, EJsonStyle::Compact).GetValue();
	}

	struct FMalformedCase
	{
		const char* Name;
		// A std::string and not a C string, because one row contains a NUL byte and passes its
		// length of 3 explicitly; a plain literal would be cut off at that byte.
		std::string Input;
		// Line and column joined by a colon, both counted from 1.
		const char* Position;
		// Part of the message that has to appear; rows may give only its stable beginning.
		const char* Fragment;
	};

	struct FAcceptedCase
	{
		const char* Name;
		std::string Input;
		std::string ExpectedCompact;
	};
}

TEST(JsonReader, RejectsMalformedInputAtTheOffendingPosition)
{
	// The position names the cause, not the place where reading stopped. A trailing comma is
	// reported at the comma, so [1, 2,] gives 1:6; an unterminated string, comment, array or
	// object at its opening character; a duplicate at the second key; a bad escape at its
	// backslash. Columns count bytes: a tab is one, a two-byte character two, and the byte order
	// mark three, which moves the comma of [1,] from column 3 to 6. CRLF counts as one line break
	// and a lone CR as one too.
	const FMalformedCase Cases[] = {
		{ "empty input", "", "1:1", "empty document" },
		{ "only comments", "  // nothing here\n/* or here */\n", "1:1", "empty document" },
		{ "trailing comma in array", "[1, 2,]", "1:6", "trailing comma in array" },
		{ "trailing comma in object", "{\"a\": 1,\n}", "1:8", "trailing comma in object" },
		{ "trailing comma before comment", "[1, /* c */ ]", "1:3", "trailing comma in array" },
		{ "duplicate key", "{\"a\": 1,\n  \"a\": 2}", "2:3", "duplicate key \"a\" (first at 1:2)" },
		{ "duplicate key in nested object", "{\"a\": {\"x\": 1, \"x\": 2}}", "1:16", "duplicate key \"x\"" },
		{ "duplicate key spelled with an escape", "{\"ab\": 1, \"a\\u0062\": 2}", "1:11", "duplicate key \"ab\"" },
		{ "unterminated string", "{\"a\": \"abc", "1:7", "unterminated string" },
		{ "line break in string", "[\"ab\ncd\"]", "1:2", "unterminated string" },
		{ "backslash at end", "\"ab\\", "1:1", "unterminated string" },
		{ "unterminated block comment", "[1, /* x\n\n", "1:5", "unterminated block comment" },
		{ "control character in string", "[\"a\tb\"]", "1:4", "control character U+0009 in string" },
		{ "invalid escape", "[\"a\\qb\"]", "1:4", "invalid escape \\q" },
		{ "short unicode escape", "\"\\u12G4\"", "1:2", "invalid \\u escape" },
		{ "unpaired high surrogate", "\"x\\uD83D\"", "1:3", "unpaired surrogate \\uD83D" },
		{ "high surrogate with a non-low partner", "\"\\uD83D\\u0041\"", "1:2", "unpaired surrogate \\uD83D" },
		{ "lone low surrogate", "\"\\uDC00\"", "1:2", "unpaired surrogate \\uDC00" },
		{ "leading zero", "[01]", "1:2", "leading zero in number" },
		{ "negative leading zero", "-012", "1:2", "leading zero in number" },
		{ "no digit after point", "[1.]", "1:4", "expected a digit after '.'" },
		{ "no digit in exponent", "1e+", "1:4", "expected a digit in the exponent" },
		{ "lone minus", "-", "1:2", "expected a digit after '-', found end of input" },
		{ "minus before a word", "-nope", "1:2", "expected a digit after '-', found 'n'" },
		{ "plus sign", "+1", "1:1", "expected a value, found '+'" },
		{ "bare fraction", ".5", "1:1", "expected a value, found '.'" },
		{ "hex number", "0x1F", "1:2", "unexpected 'x' in number" },
		{ "two points", "1.5.2", "1:4", "unexpected '.' in number" },
		{ "NaN", "NaN", "1:1", "NaN and Infinity are not valid JSON numbers" },
		{ "negative infinity", "[1, -Infinity]", "1:5", "NaN and Infinity are not valid JSON numbers" },
		{ "overflowing number", "{\"a\": 1e400}", "1:7", "number 1e400 is out of range" },
		{ "capitalised literal", "True", "1:1", "unknown word \"True\"" },
		{ "value after the top level", "{} x", "1:4", "unexpected 'x' after the top-level value" },
		{ "second top-level value", "1\n2", "2:1", "after the top-level value" },
		{ "unquoted key", "{Type: 1}", "1:2", "object keys must be quoted strings" },
		{ "single-quoted key", "{'a': 1}", "1:2", "strings must use double quotes" },
		{ "single-quoted value", "['a']", "1:2", "strings must use double quotes" },
		{ "missing colon", "{\"a\" 1}", "1:6", "expected ':' after key \"a\", found '1'" },
		{ "missing comma in array", "[1 2]", "1:4", "expected ',' or ']' after array element, found '2'" },
		{ "missing comma in object", "{\"a\":1 \"b\":2}", "1:8", "expected ',' or '}' after object member" },
		{ "missing value", "{\"a\": }", "1:7", "expected a value, found '}'" },
		{ "non-string key", "{1: 2}", "1:2", "object keys must be quoted strings" },
		{ "unterminated array", "[1, 2", "1:1", "unterminated array" },
		{ "unterminated inner array", "{\n  \"a\": [1,\n", "2:8", "unterminated array" },
		{ "unterminated object", "{\"a\": 1", "1:1", "unterminated object" },
		{ "stray slash", "[1, / 2]", "1:5", "unexpected '/'" },
		{ "invalid UTF-8 in string", "\"\xC3\x28\"", "1:2", "invalid UTF-8 in string: byte 0xC3" },
		{ "overlong UTF-8", "[\"\xC0\xAF\"]", "1:3", "invalid UTF-8" },
		{ "encoded surrogate", "\"\xED\xA0\x80\"", "1:2", "invalid UTF-8" },
		{ "truncated UTF-8 at end", "\"\xE2\x82", "1:2", "invalid UTF-8" },
		{ "invalid UTF-8 in comment", "// \xFF\n1", "1:4", "invalid UTF-8: byte 0xFF" },
		{ "NUL outside a string", std::string("[\0]", 3), "1:2", "expected a value, found U+0000" },
		{ "lines counted over CRLF", "{\r\n\"a\": 1,\r\n\"a\": 2}", "3:1", "duplicate key \"a\" (first at 2:1)" },
		{ "lines counted over lone CR", "[\r\r1,]", "3:2", "trailing comma in array" },
		{ "lines counted inside block comment", "/* a\n b */ [1,]", "2:9", "trailing comma in array" },
		{ "tab is one column", "\t[1,]", "1:4", "trailing comma in array" },
		{ "columns count bytes", "[\"\xC3\xA9\", ]", "1:6", "trailing comma in array" },
		{ "byte order mark counts in columns", "\xEF\xBB\xBF[1,]", "1:6", "trailing comma in array" },
	};
	for (const FMalformedCase& Case : Cases)
	{
		// Adds the row's name to any failure inside the loop, as the source line is the same for
		// all rows.
		SCOPED_TRACE(Case.Name);
		const TJsonResult<FJsonValue> Result = FJsonReader::Read(Case.Input, "Content/T.json");
		ASSERT_FALSE(Result.IsOk());
		// The closing colon and space keep positions from matching by accident: without them 1:1
		// would also match an error at 1:16.
		const std::string Prefix = std::string("Content/T.json:") + Case.Position + ": ";
		// substr shortens its result when the message is shorter than the prefix, so a short
		// message fails the comparison instead of throwing.
		EXPECT_EQ(Result.GetError().substr(0, Prefix.size()), Prefix) << Result.GetError();
		EXPECT_NE(Result.GetError().find(Case.Fragment), std::string::npos) << Result.GetError();
	}
}

TEST(JsonReader, AcceptsCommentsWhereverWhitespaceMayBe)
{
	const FAcceptedCase Cases[] = {
		{ "comments between every token", "/*a*/{/*b*/\"k\"/*c*/:/*d*/1/*e*/,//f\n\"l\"://g\n[/*h*/]/*i*/}/*j*/", "{\"k\":1,\"l\":[]}" },
		{ "line comment without final newline", "[1] // done", "[1]" },
		{ "comment markers inside strings are text", "{\"url\": \"http://x/*y*/\"}", "{\"url\":\"http://x/*y*/\"}" },
		{ "stars inside a block comment", "/***/ [ /* ** / * */ 2 ] /* **/", "[2]" },
		{ "comment closing on the next line", "[1, /* spans\n two lines */ 2]", "[1,2]" },
		{ "line comment ended by CRLF", "[1, // x\r\n2]", "[1,2]" },
		{ "byte order mark", "\xEF\xBB\xBF{}", "{}" },
		{ "top-level scalars", "  -0.5e-3  ", "-0.5e-3" },
		{ "empty string", "\"\"", "\"\"" },
		{ "literals", "[true,false,null]", "[true,false,null]" },
		{ "keys are case-sensitive", "{\"Type\": 1, \"type\": 2}", "{\"Type\":1,\"type\":2}" },
		{ "UTF-8 passes through", "\"caf\xC3\xA9 \xF0\x9F\x94\xA5\"", "\"caf\xC3\xA9 \xF0\x9F\x94\xA5\"" },
		{ "escapes decode", "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\uD83D\\uDE00\\u001F\"", "\"\\\"\\\\/\\b\\f\\n\\r\\t\xC3\xA9\xF0\x9F\x98\x80\\u001f\"" },
		{ "escaped NUL", "\"a\\u0000b\"", "\"a\\u0000b\"" },
		{ "number text kept", "[1E+2, -0, 10.50]", "[1E+2,-0,10.50]" },
		{ "empty containers", "{\"a\": [ ], \"b\": { }}", "{\"a\":[],\"b\":{}}" },
	};
	for (const FAcceptedCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const TJsonResult<FJsonValue> Result = FJsonReader::Read(Case.Input, "T.json");
		// The reader's message is printed on failure, which tells where a row that should parse
		// was refused.
		ASSERT_TRUE(Result.IsOk()) << Result.GetError();
		EXPECT_EQ(Compact(Result.GetValue()), Case.ExpectedCompact);
	}
}

TEST(JsonReader, RecordsPositionsOfNestedValuesAndKeys)
{
	// Every piece of this text shifts a position on purpose. The block comment ends on the fourth
	// line, so Actors starts at column 16 there; the tab and the two-byte character on the fifth
	// line put the Location key at column 21. Editing the text means recounting the table below.
	const std::string Text =
		"// Map\n"
		"{ \"Type\": \"Map\",\n"
		"  /* placed\n"
		"     actors */ \"Actors\": [\n"
		"\t{ \"Name\": \"caf\xC3\xA9\", \"Location\": [0, -1.5, 100] }\n"
		"  ]\n"
		"}\n";
	const TJsonResult<FJsonValue> Result = FJsonReader::Read(Text, "Content/Maps/Demo.json");
	ASSERT_TRUE(Result.IsOk()) << Result.GetError();
	const FJsonValue& Root = Result.GetValue();

	const FJsonMember* Actors = Root.FindMember("Actors");
	ASSERT_NE(Actors, nullptr);
	// at() throws on a missing element, which GoogleTest reports as a failure, where plain
	// indexing would be undefined behaviour.
	const FJsonValue& Actor = Actors->Value.GetElements().at(0);
	const FJsonMember* Location = Actor.FindMember("Location");
	ASSERT_NE(Location, nullptr);

	// Keeps line and column as numbers, so a failure shows which of the two is off.
	struct FPositionCase
	{
		const char* Name;
		const FJsonLocation& Actual;
		int32 Line;
		int32 Column;
	};
	const FPositionCase Cases[] = {
		{ "root", Root.GetLocation(), 2, 1 },
		{ "Type key", Root.GetMembers().at(0).KeyLocation, 2, 3 },
		{ "Type value", Root.GetMembers().at(0).Value.GetLocation(), 2, 11 },
		{ "Actors key after a block comment", Actors->KeyLocation, 4, 16 },
		{ "Actors array", Actors->Value.GetLocation(), 4, 26 },
		{ "actor object after a tab", Actor.GetLocation(), 5, 2 },
		{ "Location key after a two-byte character", Location->KeyLocation, 5, 21 },
		{ "second vector element", Location->Value.GetElements().at(1).GetLocation(), 5, 37 },
		{ "third vector element", Location->Value.GetElements().at(2).GetLocation(), 5, 43 },
	};
	for (const FPositionCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Case.Actual.Line, Case.Line);
		EXPECT_EQ(Case.Actual.Column, Case.Column);
		EXPECT_EQ(Case.Actual.GetFile(), "Content/Maps/Demo.json");
	}

	// WrongKind takes both the position and the found kind from the value itself; the caller
	// supplies only what was expected.
	EXPECT_EQ(FJsonError::WrongKind(Location->Value.GetElements().at(1), "a string"), "Content/Maps/Demo.json:5:37: expected a string, found a number");
	// AtKey points at the key, column 21, and not at the value, which starts at column 33.
	EXPECT_EQ(FJsonError::AtKey(*Location, "unknown property \"Location\""), "Content/Maps/Demo.json:5:21: unknown property \"Location\"");
	// A value made in code came from no file, so the message stands alone without a position
	// prefix.
	EXPECT_EQ(FJsonError::At(FJsonValue::MakeInteger(1), "built values have no position"), "built values have no position");
}

TEST(JsonReader, DuplicateKeysAreFoundInLargeObjects)
{
	// Past a handful of members duplicates are found through an index; both paths must agree.
	for (const int32 DuplicateOf : { 0, 5, 30, 38 })
	{
		SCOPED_TRACE(DuplicateOf);
		std::string Text = "{";
		// Key K0 shares the first line with the brace and starts at column 2. Every later key
		// starts its own line at column 1, so K5 is at 6:1, and the 40 line breaks put the
		// repeated key at 41:1.
		for (int32 Index = 0; Index < 40; ++Index)
		{
			Text += "\"K" + std::to_string(Index) + "\": " + std::to_string(Index) + ",\n";
		}
		Text += "\"K" + std::to_string(DuplicateOf) + "\": 0}";
		const TJsonResult<FJsonValue> Result = FJsonReader::Read(Text, "T.json");
		ASSERT_FALSE(Result.IsOk());
		// Only K0 follows the opening brace, hence its own case; for 30 the other branch gives
		// 31:1.
		const std::string FirstAt = DuplicateOf == 0 ? "1:2" : std::to_string(DuplicateOf + 1) + ":1";
		EXPECT_EQ(Result.GetError(), "T.json:41:1: duplicate key \"K" + std::to_string(DuplicateOf) + "\" (first at " + FirstAt + ")");
	}

	// The opposite check: 100 different keys must all be kept, with none mistaken for a duplicate.
	std::string Unique = "{";
	for (int32 Index = 0; Index < 100; ++Index)
	{
		// The separator goes before every key but the first, which avoids the trailing comma the
		// reader would refuse.
		Unique += (Index > 0 ? ", \"K" : "\"K") + std::to_string(Index) + "\": 0";
	}
	Unique += "}";
	const TJsonResult<FJsonValue> Result = FJsonReader::Read(Unique, "T.json");
	ASSERT_TRUE(Result.IsOk()) << Result.GetError();
	EXPECT_EQ(Result.GetValue().Num(), 100);
	// Index 99 holding K99 shows that the last member keeps its place in file order.
	EXPECT_EQ(Result.GetValue().GetMembers().at(99).Key, "K99");
}

TEST(JsonReader, NestingIsLimitedWithAnErrorInsteadOfAStackOverflow)
{
	// Builds Depth opening characters followed by as many closing ones, so the text is balanced
	// and only its depth can be refused.
	const auto Nested = [](int32 Depth, char Open, char Close)
	{
		return std::string(static_cast<size_t>(Depth), Open) + std::string(static_cast<size_t>(Depth), Close);
	};
	// The limit is inclusive: exactly MaxDepth levels are still read.
	EXPECT_TRUE(FJsonReader::Read(Nested(FJsonReader::MaxDepth, '[', ']'), "T.json").IsOk());

	// One level more fails at the bracket that goes too deep, the 257th character.
	const TJsonResult<FJsonValue> TooDeep = FJsonReader::Read(Nested(FJsonReader::MaxDepth + 1, '[', ']'), "T.json");
	ASSERT_FALSE(TooDeep.IsOk());
	EXPECT_EQ(TooDeep.GetError(), "T.json:1:257: nesting deeper than 256 levels");

	// Objects count towards the same limit. Each opening takes 5 characters, so 256 of them fill
	// 1280 columns and the 257th brace is at 1281. Nothing is closed, yet the depth error comes
	// first because reading stops there.
	std::string Objects;
	for (int32 Index = 0; Index < 300; ++Index)
	{
		Objects += "{\"a\":";
	}
	const TJsonResult<FJsonValue> DeepObjects = FJsonReader::Read(Objects, "T.json");
	ASSERT_FALSE(DeepObjects.IsOk());
	EXPECT_EQ(DeepObjects.GetError(), "T.json:1:1281: nesting deeper than 256 levels");

	// A million open brackets would exhaust the stack if each one led to another nested call; the
	// limit has to turn this into an ordinary error.
	EXPECT_FALSE(FJsonReader::Read(std::string(1000000, '['), "T.json").IsOk());
}

TEST(JsonReader, ReadFileNamesThePathInEveryError)
{
	const std::filesystem::path Dir = std::filesystem::path(::testing::TempDir()) / "JsonReaderTests";
	// An existing folder is accepted, and opening with "wb" empties an existing file, so leftovers
	// from an earlier run do no harm.
	std::filesystem::create_directories(Dir);
	const std::string Path = (Dir / "Broken.json").string();
	{
		std::FILE* Handle = std::fopen(Path.c_str(), "wb");
		ASSERT_NE(Handle, nullptr);
		// The comma after 1.5 is the fault being planted: it stands at column 18 of the third
		// line.
		std::fputs("{\n  \"Type\": \"Sound\",\n  \"Duration\": 1.5,\n}\n", Handle);
		std::fclose(Handle);
	}

	const TJsonResult<FJsonValue> Broken = FJsonReader::ReadFile(Path);
	ASSERT_FALSE(Broken.IsOk());
	EXPECT_EQ(Broken.GetError(), Path + ":3:18: trailing comma in object");

	// The second argument replaces the disk path in messages, so errors can name a project path
	// while the file is read from elsewhere.
	const TJsonResult<FJsonValue> Named = FJsonReader::ReadFile(Path, "Content/Audio/Broken.json");
	ASSERT_FALSE(Named.IsOk());
	EXPECT_EQ(Named.GetError(), "Content/Audio/Broken.json:3:18: trailing comma in object");

	const std::string Missing = (Dir / "Missing.json").string();
	const TJsonResult<FJsonValue> NotThere = FJsonReader::ReadFile(Missing);
	ASSERT_FALSE(NotThere.IsOk());
	// rfind with start 0 can match only at the very beginning, which makes this a starts-with
	// test; the rest of the message is left open.
	EXPECT_EQ(NotThere.GetError().rfind(Missing + ": cannot open file", 0), 0u) << NotThere.GetError();

	// A directory gets its own message, since on some platforms it can be opened like a file and
	// fails only when read.
	const TJsonResult<FJsonValue> Directory = FJsonReader::ReadFile(Dir.string());
	ASSERT_FALSE(Directory.IsOk());
	EXPECT_EQ(Directory.GetError(), Dir.string() + ": cannot read file: it is a directory");

	const std::string GoodPath = (Dir / "Good.json").string();
	{
		std::FILE* Handle = std::fopen(GoodPath.c_str(), "wb");
		ASSERT_NE(Handle, nullptr);
		std::fputs("{ \"Type\": \"Sound\" }", Handle);
		std::fclose(Handle);
	}
	const TJsonResult<FJsonValue> Good = FJsonReader::ReadFile(GoodPath, "Content/Audio/Good.json");
	ASSERT_TRUE(Good.IsOk()) << Good.GetError();
	// The given name is kept in the values' locations too, not just in errors, so later checks on
	// a well-formed file can still report it.
	EXPECT_EQ(Good.GetValue().Find("Type")->GetLocation().ToString(), "Content/Audio/Good.json:1:11");
	std::filesystem::remove_all(Dir);
}

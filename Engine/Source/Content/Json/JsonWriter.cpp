/*
 * Turns a value tree into text by recursive descent, appending to one output buffer. Each nested
 * write returns false on failure, and its callers then prepend their own index or key, so the path
 * to the bad value grows from the inside out. The public entry point either returns the finished
 * buffer or discards the partial text and combines path and problem into an error.
 */
#include "Json/JsonWriter.h"

#include "Json/JsonGrammar.h"

#include <utility>

namespace
{
	// Decides how a key appears in an error path: "Location" becomes .Location, while "my key",
	// "3d" or an empty key is quoted in brackets. Non-ASCII bytes count as no word character.
	bool IsIdentifier(std::string_view Key)
	{
		if (Key.empty() || (Key[0] >= '0' && Key[0] <= '9'))
		{
			return false;
		}
		for (const char Ch : Key)
		{
			const bool bWordChar = (Ch >= 'a' && Ch <= 'z') || (Ch >= 'A' && Ch <= 'Z') || (Ch >= '0' && Ch <= '9') || Ch == '_';
			if (!bWordChar)
			{
				return false;
			}
		}
		return true;
	}

	bool IsScalar(const FJsonValue& Value)
	{
		return !Value.IsArray() && !Value.IsObject();
	}

	class FTextWriter
	{
	public:
		explicit FTextWriter(EJsonStyle InStyle) : bPretty(InStyle == EJsonStyle::Pretty) {}

		/** Appends Value; on failure Problem says what is wrong and Path (built while unwinding) where. */
		bool WriteValue(const FJsonValue& Value, int32 Depth)
		{
			switch (Value.GetKind())
			{
			case EJsonKind::Null:
				Out += "null";
				return true;
			case EJsonKind::Bool:
				Out += Value.AsBool() ? "true" : "false";
				return true;
			case EJsonKind::Number:
				// Built numbers can hold text such as "inf", so validity is checked before
				// anything is appended.
				if (!FJsonGrammar::IsValidNumber(Value.GetNumberText()))
				{
					Problem = "number " + std::string(Value.GetNumberText()) + " has no JSON form";
					return false;
				}
				Out += Value.GetNumberText();
				return true;
			case EJsonKind::String:
				return WriteString(Value.AsString());
			case EJsonKind::Array:
				return WriteArray(Value, Depth);
			case EJsonKind::Object:
				return WriteObject(Value, Depth);
			}
			return true;
		}

		std::string Out;
		std::string Problem;
		std::string Path;

	private:
		bool WriteString(std::string_view Text)
		{
			if (!FJsonGrammar::IsValidUtf8(Text))
			{
				Problem = "string is not valid UTF-8";
				return false;
			}
			FJsonGrammar::AppendQuoted(Out, Text);
			return true;
		}

		void NewLine(int32 Depth)
		{
			if (bPretty)
			{
				Out += '\n';
				Out.append(static_cast<size_t>(Depth) * 2, ' ');
			}
		}

		bool WriteArray(const FJsonValue& Value, int32 Depth)
		{
			const std::vector<FJsonValue>& Elements = Value.GetElements();
			// Compact output never breaks lines. Pretty output stays on one line only if no
			// element is an array or object: [1, 2] does, [1, [2]] does not. An empty array stays
			// inline and gives "[]".
			bool bInline = !bPretty;
			if (bPretty)
			{
				bInline = true;
				for (const FJsonValue& Element : Elements)
				{
					bInline = bInline && IsScalar(Element);
				}
			}
			Out += '[';
			for (size_t Index = 0; Index < Elements.size(); ++Index)
			{
				if (Index > 0)
				{
					Out += ',';
					if (bPretty && bInline)
					{
						Out += ' ';
					}
				}
				if (!bInline)
				{
					NewLine(Depth + 1);
				}
				if (!WriteValue(Elements[Index], Depth + 1))
				{
					// For a bad number at $.Actors[3].Location[0], Path grows from "[0]" to
					// ".Location[0]", then "[3].Location[0]", then ".Actors[3].Location[0]".
					Path = "[" + std::to_string(Index) + "]" + Path;
					return false;
				}
			}
			if (!bInline && !Elements.empty())
			{
				NewLine(Depth);
			}
			Out += ']';
			return true;
		}

		bool WriteObject(const FJsonValue& Value, int32 Depth)
		{
			const std::vector<FJsonMember>& Members = Value.GetMembers();
			Out += '{';
			for (size_t Index = 0; Index < Members.size(); ++Index)
			{
				const FJsonMember& Member = Members[Index];
				if (Index > 0)
				{
					Out += ',';
				}
				NewLine(Depth + 1);
				// A bad key and a bad value share the failure branch below, so both are reported
				// at this member's path.
				bool bWritten = WriteString(Member.Key);
				if (bWritten)
				{
					Out += bPretty ? ": " : ":";
					bWritten = WriteValue(Member.Value, Depth + 1);
				}
				if (!bWritten)
				{
					const std::string Segment = IsIdentifier(Member.Key) ? "." + Member.Key : "[" + FJsonGrammar::Quote(Member.Key) + "]";
					Path = Segment + Path;
					return false;
				}
			}
			// Skipped when empty, so that an empty object is "{}" in both styles.
			if (!Members.empty())
			{
				NewLine(Depth);
			}
			Out += '}';
			return true;
		}

		bool bPretty = true;
	};
}

TJsonResult<std::string> FJsonWriter::Write(const FJsonValue& Root, EJsonStyle Style)
{
	FTextWriter Writer(Style);
	if (!Writer.WriteValue(Root, 0))
	{
		return TJsonResult<std::string>::MakeError("cannot write JSON at $" + Writer.Path + ": " + Writer.Problem);
	}
	if (Style == EJsonStyle::Pretty)
	{
		Writer.Out += '\n';
	}
	return TJsonResult<std::string>::MakeOk(std::move(Writer.Out));
}

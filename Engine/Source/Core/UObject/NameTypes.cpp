/*
 * Interns names in one process-wide table and gives each FName the index of its entry. Entries
 * leads from an index to the first spelling, and Lookup from text to index, ignoring ASCII case.
 * Both grow together and nothing is removed, so an index keeps its meaning and comparing names is
 * comparing integers.
 */
#include "UObject/NameTypes.h"

#include "Misc/CString.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace
{
	// Looked up by view, so finding a name builds no string.
	struct FLowerHash
	{
		using is_transparent = void;
		size_t operator()(std::string_view S) const { return CString::HashIgnoreCase(S); }
	};
	struct FLowerEq
	{
		using is_transparent = void;
		bool operator()(std::string_view A, std::string_view B) const { return CString::EqualsIgnoreCase(A, B); }
	};

	/** The global name table; built on first use so static initialisers may create names. */
	struct FNameTable
	{
		// A deque keeps references to its elements valid while it grows at the end, which
		// GetPlainString needs because it returns one.
		std::deque<FString> Entries;
		std::unordered_map<std::string, uint32, FLowerHash, FLowerEq> Lookup;

		FNameTable()
		{
			// None must take index 0, the value a default FName, NAME_None and empty text all use.
			Entries.emplace_back("None");
			Lookup.emplace("None", 0u);
		}

		uint32 FindOrAdd(std::string_view Text)
		{
			if (Text.empty())
			{
				return 0;
			}
			const auto It = Lookup.find(Text);
			if (It != Lookup.end())
			{
				return It->second;
			}
			std::string Key(Text);
			// The size before insertion is the new index. If "Foo" gets 1, a later "FOO" finds 1
			// and still prints as "Foo".
			const uint32 Index = static_cast<uint32>(Entries.size());
			Entries.emplace_back(FString(Key));
			Lookup.emplace(std::move(Key), Index);
			return Index;
		}

		uint32 Find(std::string_view Text) const
		{
			if (Text.empty())
			{
				return 0;
			}
			const auto It = Lookup.find(Text);
			// UINT32_MAX stands for unknown text, so operator== answers false without adding an
			// entry.
			return It == Lookup.end() ? UINT32_MAX : It->second;
		}
	};

	FNameTable& GetTable()
	{
		static FNameTable Table;
		return Table;
	}
}

FName::FName(const TCHAR* Text) : Index(GetTable().FindOrAdd(Text ? std::string_view(Text) : std::string_view())) {}
FName::FName(const FString& Text) : Index(GetTable().FindOrAdd(Text.View())) {}
FName::FName(std::string_view Text) : Index(GetTable().FindOrAdd(Text)) {}

FString FName::ToString() const { return GetTable().Entries[Index]; }
const FString& FName::GetPlainString() const { return GetTable().Entries[Index]; }

bool FName::LexicalLess(const FName& Other) const
{
	return CString::CompareIgnoreCase(GetPlainString().View(), Other.GetPlainString().View()) < 0;
}

bool FName::operator==(const TCHAR* Other) const
{
	const std::string_view Text(Other ? Other : "");
	if (Text.empty() || CString::EqualsIgnoreCase(Text, "None"))
	{
		return Index == 0;
	}
	return GetTable().Find(Text) == Index;
}

/*
 * Keeps the pairs in a vector, in insertion order, beside a hash index from each key to its
 * position there. Lookups by key go through the index to the pair, while iteration walks the
 * vector alone. The two must agree after every change: an add appends to both, RemoveAtIndex
 * closes the gap in both, and copying or sorting rebuilds the index. Pointers and references to
 * values point into the vector, so adding or removing a key can invalidate them.
 */
#pragma once

// TMap: iteration follows insertion order. Add on an existing key replaces its value in place; a removal keeps the
// order of the rest, and a key added again goes last. Loaded content keeps its authored order this way.

#include "Containers/Array.h"
#include "Templates/TypeHash.h"

#include <unordered_map>
#include <vector>

template <typename KeyType, typename ValueType>
class TMap
{
public:
	using ElementType = TPair<KeyType, ValueType>;
	using KeyInitType = const KeyType&;

	TMap() = default;
	TMap(const TMap& Other) : Pairs(Other.Pairs) { RebuildIndex(); }
	// The standard leaves a moved-from unordered_map in an unspecified state, so the source is
	// cleared to make it a consistent empty map.
	TMap(TMap&& Other) noexcept : Pairs(std::move(Other.Pairs)), Index(std::move(Other.Index)) { Other.Clear(); }
	TMap& operator=(const TMap& Other)
	{
		if (this != &Other)
		{
			Pairs = Other.Pairs;
			RebuildIndex();
		}
		return *this;
	}
	TMap& operator=(TMap&& Other) noexcept
	{
		// Without this test, moving a map onto itself would end in Clear and lose its content.
		if (this != &Other)
		{
			Pairs = std::move(Other.Pairs);
			Index = std::move(Other.Index);
			Other.Clear();
		}
		return *this;
	}
	// With a repeated key the last value wins but the first position stays: (A,1), (B,2), (A,3)
	// gives A=3, then B=2.
	TMap(std::initializer_list<ElementType> Init)
	{
		for (const ElementType& P : Init)
		{
			Add(P.Key, P.Value);
		}
	}

	int32 Num() const { return static_cast<int32>(Pairs.size()); }
	bool IsEmpty() const { return Pairs.empty(); }

	ValueType& Add(const KeyType& Key, const ValueType& Value)
	{
		if (ValueType* Existing = Find(Key))
		{
			*Existing = Value;
			return *Existing;
		}
		// The size before the append is the position the new pair is about to take, so this must
		// come before the vector grows.
		Index.emplace(Key, static_cast<int32>(Pairs.size()));
		Pairs.emplace_back(Key, Value);
		return Pairs.back().Value;
	}
	ValueType& Add(const KeyType& Key, ValueType&& Value)
	{
		if (ValueType* Existing = Find(Key))
		{
			*Existing = std::move(Value);
			return *Existing;
		}
		Index.emplace(Key, static_cast<int32>(Pairs.size()));
		Pairs.push_back(ElementType(KeyType(Key), std::move(Value)));
		return Pairs.back().Value;
	}
	// Leaves the value of an existing key untouched, unlike the overloads that take a value.
	ValueType& Add(const KeyType& Key) { return FindOrAdd(Key); }
	// The value is constructed before the lookup and replaces the one an existing key holds.
	template <typename... ArgTypes>
	ValueType& Emplace(const KeyType& Key, ArgTypes&&... Args) { return Add(Key, ValueType(std::forward<ArgTypes>(Args)...)); }
	ValueType& FindOrAdd(const KeyType& Key)
	{
		if (ValueType* Existing = Find(Key))
		{
			return *Existing;
		}
		Index.emplace(Key, static_cast<int32>(Pairs.size()));
		Pairs.push_back(ElementType(KeyType(Key), ValueType()));
		return Pairs.back().Value;
	}

	ValueType* Find(const KeyType& Key)
	{
		const auto It = Index.find(Key);
		return It == Index.end() ? nullptr : &Pairs[static_cast<size_t>(It->second)].Value;
	}
	const ValueType* Find(const KeyType& Key) const
	{
		const auto It = Index.find(Key);
		return It == Index.end() ? nullptr : &Pairs[static_cast<size_t>(It->second)].Value;
	}
	// Returns a copy, or a default value for a missing key, so a stored default and a missing key
	// look the same to the caller.
	ValueType FindRef(const KeyType& Key) const
	{
		const ValueType* Found = Find(Key);
		return Found ? *Found : ValueType();
	}
	ValueType& FindChecked(const KeyType& Key)
	{
		ValueType* Found = Find(Key);
		check(Found);
		return *Found;
	}
	const ValueType& FindChecked(const KeyType& Key) const
	{
		const ValueType* Found = Find(Key);
		check(Found);
		return *Found;
	}
	// Searches by value, which the index cannot help with: a linear scan that returns the first
	// match in iteration order.
	const KeyType* FindKey(const ValueType& Value) const
	{
		for (const ElementType& P : Pairs)
		{
			if (P.Value == Value)
			{
				return &P.Key;
			}
		}
		return nullptr;
	}
	bool Contains(const KeyType& Key) const { return Index.find(Key) != Index.end(); }
	/** Position of a key in iteration order, or INDEX_NONE. */
	int32 IndexOfKey(const KeyType& Key) const
	{
		const auto It = Index.find(Key);
		return It == Index.end() ? INDEX_NONE : It->second;
	}

	int32 Remove(const KeyType& Key)
	{
		const auto It = Index.find(Key);
		if (It == Index.end())
		{
			return 0;
		}
		// The position is passed by value, so it survives the erasure of the index entry that It
		// refers to.
		RemoveAtIndex(It->second);
		return 1;
	}
	bool RemoveAndCopyValue(const KeyType& Key, ValueType& OutValue)
	{
		if (ValueType* Found = Find(Key))
		{
			// Moves only the value out; the key stays intact for Remove to find. OutValue is left
			// alone when the key is missing.
			OutValue = std::move(*Found);
			Remove(Key);
			return true;
		}
		return false;
	}
	ValueType FindAndRemoveChecked(const KeyType& Key)
	{
		ValueType Result = FindChecked(Key);
		Remove(Key);
		return Result;
	}
	void Empty(int32 ExpectedNum = 0)
	{
		Clear();
		if (ExpectedNum > 0)
		{
			Pairs.reserve(static_cast<size_t>(ExpectedNum));
		}
	}
	void Reset() { Clear(); }
	void Reserve(int32 Count) { if (Count > 0) { Pairs.reserve(static_cast<size_t>(Count)); Index.reserve(static_cast<size_t>(Count)); } }

	int32 GetKeys(TArray<KeyType>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& P : Pairs)
		{
			OutKeys.Add(P.Key);
		}
		return OutKeys.Num();
	}
	void GenerateKeyArray(TArray<KeyType>& OutKeys) const { GetKeys(OutKeys); }
	void GenerateValueArray(TArray<ValueType>& OutValues) const
	{
		OutValues.Reset();
		for (const ElementType& P : Pairs)
		{
			OutValues.Add(P.Value);
		}
	}

	template <typename Predicate>
	void KeySort(Predicate Pred)
	{
		std::stable_sort(Pairs.begin(), Pairs.end(), [&](const ElementType& A, const ElementType& B) { return Pred(A.Key, B.Key); });
		// Sorting moves pairs without touching the index, so the stored positions are stale until
		// this runs.
		RebuildIndex();
	}
	template <typename Predicate>
	void ValueSort(Predicate Pred)
	{
		std::stable_sort(Pairs.begin(), Pairs.end(), [&](const ElementType& A, const ElementType& B) { return Pred(A.Value, B.Value); });
		RebuildIndex();
	}

	/** Direct access in iteration order, for reflection and serialisation. */
	ElementType& GetPairAt(int32 I) { return Pairs[static_cast<size_t>(I)]; }
	const ElementType& GetPairAt(int32 I) const { return Pairs[static_cast<size_t>(I)]; }
	void RemoveAtIndex(int32 I)
	{
		// The index entry has to go first, because its key is read from the pair that the next
		// line destroys.
		Index.erase(Pairs[static_cast<size_t>(I)].Key);
		Pairs.erase(Pairs.begin() + I);
		// Pairs behind the gap moved down by one: removing position 1 from A0, B1, C2 leaves A0,
		// C1. The whole index is visited, so a removal costs time in proportion to the map's size.
		for (auto& Entry : Index)
		{
			if (Entry.second > I)
			{
				--Entry.second;
			}
		}
	}
	/** Re-reads every key after keys were changed in place (for example nulled references). */
	void RebuildIndex()
	{
		Index.clear();
		Index.reserve(Pairs.size());
		for (size_t I = 0; I < Pairs.size(); ++I)
		{
			// If edits in place made two keys equal, emplace keeps the earlier position, and the
			// later pair is then reached only by iteration.
			Index.emplace(Pairs[I].Key, static_cast<int32>(I));
		}
	}

	// Keys can be modified through this iterator, but the index does not notice; call RebuildIndex
	// after changing one.
	auto begin() { return Pairs.begin(); }
	auto end() { return Pairs.end(); }
	auto begin() const { return Pairs.begin(); }
	auto end() const { return Pairs.end(); }

	/** Index-based iterator with the engine's spelling; RemoveCurrent keeps the walk going. */
	template <bool bConst>
	class TMapIterator
	{
		using MapRef = std::conditional_t<bConst, const TMap&, TMap&>;

	public:
		TMapIterator(MapRef InMap) : Map(InMap) {}
		explicit operator bool() const { return Cursor >= 0 && Cursor < Map.Num(); }
		TMapIterator& operator++() { ++Cursor; return *this; }
		const KeyType& Key() const { return Map.GetPairAt(Cursor).Key; }
		// The parentheses around the member make decltype(auto) give a reference; without them it
		// would return a copy of the value.
		decltype(auto) Value() const { return (Map.GetPairAt(Cursor).Value); }
		decltype(auto) operator*() const { return Map.GetPairAt(Cursor); }
		auto operator->() const { return &Map.GetPairAt(Cursor); }
		// Steps back onto the previous pair, or to -1, so that the loop's ++ reaches the pair that
		// filled the gap.
		void RemoveCurrent() { Map.RemoveAtIndex(Cursor); --Cursor; }

	private:
		MapRef Map;
		int32 Cursor = 0;
	};
	TMapIterator<false> CreateIterator() { return TMapIterator<false>(*this); }
	TMapIterator<true> CreateConstIterator() const { return TMapIterator<true>(*this); }

private:
	void Clear()
	{
		Pairs.clear();
		Index.clear();
	}

	std::vector<ElementType> Pairs;
	std::unordered_map<KeyType, int32, TDefaultHasher<KeyType>> Index;
};

/*
 * Keeps the elements in a vector, in insertion order, with a hash index from each element to its
 * position. Membership tests and lookups use the index; iteration uses the vector. Each element is
 * therefore stored twice, and every change has to leave the two containers in agreement.
 */
#pragma once

// TSet: iteration follows insertion order, as TMap's does.

#include "Containers/Array.h"
#include "Templates/TypeHash.h"

#include <unordered_map>
#include <vector>

template <typename InElementType>
class TSet
{
public:
	using ElementType = InElementType;

	TSet() = default;
	TSet(const TSet& Other) : Elements(Other.Elements) { RebuildIndex(); }
	// Emptying the source brings its two containers back into step after the move.
	TSet(TSet&& Other) noexcept : Elements(std::move(Other.Elements)), Index(std::move(Other.Index)) { Other.Empty(); }
	TSet& operator=(const TSet& Other)
	{
		if (this != &Other)
		{
			Elements = Other.Elements;
			RebuildIndex();
		}
		return *this;
	}
	TSet& operator=(TSet&& Other) noexcept
	{
		// Guards the Empty call below, which would wipe the set if it were moved onto itself.
		if (this != &Other)
		{
			Elements = std::move(Other.Elements);
			Index = std::move(Other.Index);
			Other.Empty();
		}
		return *this;
	}
	TSet(std::initializer_list<ElementType> Init)
	{
		for (const ElementType& E : Init)
		{
			Add(E);
		}
	}
	explicit TSet(const TArray<ElementType>& Init)
	{
		for (const ElementType& E : Init)
		{
			Add(E);
		}
	}

	int32 Num() const { return static_cast<int32>(Elements.size()); }
	bool IsEmpty() const { return Elements.empty(); }

	/** Adds the element unless an equal one is present; the existing one is replaced in place then. */
	void Add(const ElementType& Element, bool* bIsAlreadyInSet = nullptr)
	{
		const auto It = Index.find(Element);
		if (bIsAlreadyInSet)
		{
			*bIsAlreadyInSet = It != Index.end();
		}
		if (It != Index.end())
		{
			// Only the vector's copy is replaced; the index keeps its older, equal key. The
			// position does not change, so the index stays valid.
			Elements[static_cast<size_t>(It->second)] = Element;
			return;
		}
		Index.emplace(Element, static_cast<int32>(Elements.size()));
		Elements.push_back(Element);
	}
	void Append(const TArray<ElementType>& Items)
	{
		for (const ElementType& E : Items)
		{
			Add(E);
		}
	}
	bool Contains(const ElementType& Element) const { return Index.find(Element) != Index.end(); }
	// Returns the stored element, which may differ from the argument in whatever its equality
	// ignores, or null if there is none.
	const ElementType* Find(const ElementType& Element) const
	{
		const auto It = Index.find(Element);
		return It == Index.end() ? nullptr : &Elements[static_cast<size_t>(It->second)];
	}
	int32 Remove(const ElementType& Element)
	{
		const auto It = Index.find(Element);
		if (It == Index.end())
		{
			return 0;
		}
		RemoveAtIndex(It->second);
		return 1;
	}
	// Also drops the index, so the set can be refilled at once; ExpectedNum reserves room in the
	// vector only.
	void Empty(int32 ExpectedNum = 0)
	{
		Elements.clear();
		Index.clear();
		if (ExpectedNum > 0)
		{
			Elements.reserve(static_cast<size_t>(ExpectedNum));
		}
	}
	void Reset() { Empty(); }
	TArray<ElementType> Array() const
	{
		TArray<ElementType> Result;
		for (const ElementType& E : Elements)
		{
			Result.Add(E);
		}
		return Result;
	}

	// Changing an element so that its hash or equality changes calls for RebuildIndex afterwards.
	ElementType& GetElementAt(int32 I) { return Elements[static_cast<size_t>(I)]; }
	const ElementType& GetElementAt(int32 I) const { return Elements[static_cast<size_t>(I)]; }
	void RemoveAtIndex(int32 I)
	{
		// Must precede the erase below, since the lookup reads the element from the vector.
		Index.erase(Elements[static_cast<size_t>(I)]);
		Elements.erase(Elements.begin() + I);
		// Closes the gap in the stored positions: removing position 0 of three turns 1 and 2 into
		// 0 and 1.
		for (auto& Entry : Index)
		{
			if (Entry.second > I)
			{
				--Entry.second;
			}
		}
	}
	void RebuildIndex()
	{
		Index.clear();
		for (size_t I = 0; I < Elements.size(); ++I)
		{
			Index.emplace(Elements[I], static_cast<int32>(I));
		}
	}

	auto begin() { return Elements.begin(); }
	auto end() { return Elements.end(); }
	auto begin() const { return Elements.begin(); }
	auto end() const { return Elements.end(); }

private:
	std::vector<ElementType> Elements;
	std::unordered_map<ElementType, int32, TDefaultHasher<ElementType>> Index;
};

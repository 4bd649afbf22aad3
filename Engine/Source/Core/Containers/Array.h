/*
 * Wraps a std::vector behind an int32 interface, so positions are signed and INDEX_NONE can stand
 * for not found. Both operator[] overloads, Insert and RemoveAt check their range first, while the
 * searches index the vector directly because their loops stay within it. The searches are linear
 * scans, and AddUnique, Contains, RemoveSingle and the pointer-returning finds are built on them.
 * Sorting ends in SortStable, which picks its algorithm by size. Calls named for swapping or
 * uninitialized storage forward to the ordered or initialized versions, so either name gives the
 * same result.
 */
#pragma once

// TArray: a contiguous array. Indices out of range fail check; Sort is stable; Remove keeps the order of the rest.
// Add, Insert and Remove may reallocate, so hold indices rather than references across them.

#include "HAL/Platform.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

// Decides at compile time whether Sort hands its predicate the elements or what they point at.
// Only raw pointers match, so smart pointers are compared as themselves.
template <typename T>
struct TIsPointerElement : std::is_pointer<T>
{
};

template <typename InElementType>
class TArray
{
	// std::vector<bool> packs its bits and returns proxy objects, so the ElementType& of
	// operator[] and the pointer of GetData could not be formed for it.
	static_assert(!std::is_same_v<InElementType, bool>, "TArray<bool> is not offered; use TArray<uint8>");

public:
	using ElementType = InElementType;
	using SizeType = int32;

	TArray() = default;
	TArray(std::initializer_list<ElementType> Init) : Data(Init) {}
	TArray(const ElementType* Ptr, int32 Count) : Data(Ptr, Ptr + Count) {}
	// Converts element by element, for example from an array of derived pointers to one of base
	// pointers. The same-type case is excluded so that it stays with the ordinary copy
	// constructor.
	template <typename OtherElement>
		requires(!std::is_same_v<OtherElement, ElementType> && std::is_convertible_v<OtherElement, ElementType>)
	explicit TArray(const TArray<OtherElement>& Other) : Data(Other.begin(), Other.end()) {}

	// Size
	int32 Num() const { return static_cast<int32>(Data.size()); }
	bool IsEmpty() const { return Data.empty(); }
	int32 Max() const { return static_cast<int32>(Data.capacity()); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	SIZE_T GetAllocatedSize() const { return Data.capacity() * sizeof(ElementType); }
	static constexpr uint32 GetTypeSize() { return sizeof(ElementType); }

	// Element access
	ElementType& operator[](int32 Index)
	{
		// Tested before the cast below, which would turn a negative index into a huge unsigned
		// one.
		checkf(IsValidIndex(Index), "Array index out of bounds: %d from an array of size %d", Index, Num());
		return Data[static_cast<size_t>(Index)];
	}
	const ElementType& operator[](int32 Index) const
	{
		checkf(IsValidIndex(Index), "Array index out of bounds: %d from an array of size %d", Index, Num());
		return Data[static_cast<size_t>(Index)];
	}
	// Counts back from the end: with 5 elements, Last() reads index 4 and Last(1) reads index 3.
	// On an empty array the index becomes -1 and fails the check in operator[].
	ElementType& Last(int32 IndexFromEnd = 0) { return (*this)[Num() - 1 - IndexFromEnd]; }
	const ElementType& Last(int32 IndexFromEnd = 0) const { return (*this)[Num() - 1 - IndexFromEnd]; }
	ElementType& Top() { return Last(); }
	ElementType* GetData() { return Data.data(); }
	const ElementType* GetData() const { return Data.data(); }

	// Adding
	int32 Add(const ElementType& Item) { Data.push_back(Item); return Num() - 1; }
	int32 Add(ElementType&& Item) { Data.push_back(std::move(Item)); return Num() - 1; }
	template <typename... ArgTypes>
	int32 Emplace(ArgTypes&&... Args) { Data.emplace_back(std::forward<ArgTypes>(Args)...); return Num() - 1; }
	template <typename... ArgTypes>
	ElementType& Emplace_GetRef(ArgTypes&&... Args) { return Data.emplace_back(std::forward<ArgTypes>(Args)...); }
	ElementType& Add_GetRef(const ElementType& Item) { Data.push_back(Item); return Data.back(); }
	// Returns the index of the equal element if there is one, otherwise that of the new one. Each
	// call scans the array, so building a long list this way takes quadratic time.
	int32 AddUnique(const ElementType& Item)
	{
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Add(Item);
	}
	void Push(const ElementType& Item) { Add(Item); }
	// Returns the index of the first new element: on an array of 3, AddDefaulted(2) returns 3 and
	// leaves 5 elements. The vector value-initializes them, so plain numbers start at zero.
	int32 AddDefaulted(int32 Count = 1) { const int32 First = Num(); Data.resize(Data.size() + static_cast<size_t>(Count)); return First; }
	// The fill is a copy of ElementType{}, not raw zero bytes, so a type with its own default
	// values gets those.
	int32 AddZeroed(int32 Count = 1) { const int32 First = Num(); Data.resize(Data.size() + static_cast<size_t>(Count), ElementType{}); return First; }
	int32 AddUninitialized(int32 Count = 1) { return AddDefaulted(Count); }
	int32 Insert(const ElementType& Item, int32 Index)
	{
		// An index equal to Num() is accepted and appends, one position further than operator[]
		// allows.
		checkf(Index >= 0 && Index <= Num(), "Array insert index out of bounds: %d into an array of size %d", Index, Num());
		Data.insert(Data.begin() + Index, Item);
		return Index;
	}
	void Append(const TArray& Other) { Data.insert(Data.end(), Other.Data.begin(), Other.Data.end()); }
	void Append(std::initializer_list<ElementType> Init) { Data.insert(Data.end(), Init.begin(), Init.end()); }
	TArray& operator+=(const TArray& Other) { Append(Other); return *this; }
	// Replaces the whole content; nothing that was in the array before is kept.
	void Init(const ElementType& Value, int32 Count) { Data.assign(static_cast<size_t>(Count), Value); }

	// Removing
	ElementType Pop()
	{
		check(Num() > 0);
		// The value must be moved out before pop_back destroys its slot.
		ElementType Result = std::move(Data.back());
		Data.pop_back();
		return Result;
	}
	void RemoveAt(int32 Index, int32 Count = 1)
	{
		// A range may end exactly at Num(): index 3 with count 2 passes in an array of 5. A count
		// of 0 passes too and removes nothing.
		checkf(Count >= 0 && Index >= 0 && Index + Count <= Num(), "Array RemoveAt out of bounds: %d+%d from an array of size %d", Index, Count, Num());
		Data.erase(Data.begin() + Index, Data.begin() + Index + Count);
	}
	void RemoveAtSwap(int32 Index, int32 Count = 1)
	{
		// Order is kept on purpose: nothing in the engine may depend on the swap order, and stable removal is deterministic.
		RemoveAt(Index, Count);
	}
	/** Removes every element equal to Item; returns how many. */
	int32 Remove(const ElementType& Item)
	{
		const size_t Before = Data.size();
		// std::remove shifts the survivors forward in one pass and returns their new end; erase
		// then cuts off the leftover tail.
		Data.erase(std::remove(Data.begin(), Data.end(), Item), Data.end());
		return static_cast<int32>(Before - Data.size());
	}
	int32 RemoveSwap(const ElementType& Item) { return Remove(Item); }
	// Takes out the first match only, so the result is 0 or 1.
	int32 RemoveSingle(const ElementType& Item)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}
	template <typename Predicate>
	int32 RemoveAll(Predicate Pred)
	{
		const size_t Before = Data.size();
		Data.erase(std::remove_if(Data.begin(), Data.end(), [&](const ElementType& E) { return Pred(E); }), Data.end());
		return static_cast<int32>(Before - Data.size());
	}
	template <typename Predicate>
	int32 RemoveAllSwap(Predicate Pred) { return RemoveAll(Pred); }
	// Clears and then asks for the memory back, unless Slack says how much room to keep ready.
	// Reset is the one to use when the array will be refilled, since it keeps the capacity.
	void Empty(int32 Slack = 0)
	{
		Data.clear();
		if (Slack > 0)
		{
			Data.reserve(static_cast<size_t>(Slack));
		}
		else
		{
			Data.shrink_to_fit();
		}
	}
	void Reset(int32 NewSize = 0) { Data.clear(); if (NewSize > 0) Data.reserve(static_cast<size_t>(NewSize)); }
	// Growing appends value-initialized elements; shrinking destroys the tail but leaves the
	// capacity as it was.
	void SetNum(int32 NewNum) { check(NewNum >= 0); Data.resize(static_cast<size_t>(NewNum)); }
	void SetNumZeroed(int32 NewNum) { check(NewNum >= 0); Data.resize(static_cast<size_t>(NewNum), ElementType{}); }
	void SetNumUninitialized(int32 NewNum) { SetNum(NewNum); }
	// Zero and negative counts are ignored, because a negative one cast to size_t would request an
	// enormous block.
	void Reserve(int32 Count) { if (Count > 0) Data.reserve(static_cast<size_t>(Count)); }
	void Shrink() { Data.shrink_to_fit(); }

	// Searching
	int32 Find(const ElementType& Item) const
	{
		for (int32 I = 0; I < Num(); ++I)
		{
			if (Data[static_cast<size_t>(I)] == Item)
			{
				return I;
			}
		}
		return INDEX_NONE;
	}
	// OutIndex is written on failure too, as INDEX_NONE.
	bool Find(const ElementType& Item, int32& OutIndex) const { OutIndex = Find(Item); return OutIndex != INDEX_NONE; }
	int32 FindLast(const ElementType& Item) const
	{
		// The signed counter lets the loop end at -1, which is also where it starts for an empty
		// array.
		for (int32 I = Num() - 1; I >= 0; --I)
		{
			if (Data[static_cast<size_t>(I)] == Item)
			{
				return I;
			}
		}
		return INDEX_NONE;
	}
	// The key may be of another type as long as an element can be compared to it with ==, so no
	// whole element has to be built for a lookup.
	template <typename KeyType>
	int32 IndexOfByKey(const KeyType& Key) const
	{
		for (int32 I = 0; I < Num(); ++I)
		{
			if (Data[static_cast<size_t>(I)] == Key)
			{
				return I;
			}
		}
		return INDEX_NONE;
	}
	template <typename Predicate>
	int32 IndexOfByPredicate(Predicate Pred) const
	{
		for (int32 I = 0; I < Num(); ++I)
		{
			if (Pred(Data[static_cast<size_t>(I)]))
			{
				return I;
			}
		}
		return INDEX_NONE;
	}
	bool Contains(const ElementType& Item) const { return Find(Item) != INDEX_NONE; }
	template <typename Predicate>
	bool ContainsByPredicate(Predicate Pred) const { return IndexOfByPredicate(Pred) != INDEX_NONE; }
	// The pointer refers into the array's own storage and goes stale once the array reallocates or
	// shifts its elements.
	template <typename KeyType>
	ElementType* FindByKey(const KeyType& Key)
	{
		const int32 I = IndexOfByKey(Key);
		return I == INDEX_NONE ? nullptr : &Data[static_cast<size_t>(I)];
	}
	template <typename Predicate>
	ElementType* FindByPredicate(Predicate Pred)
	{
		const int32 I = IndexOfByPredicate(Pred);
		return I == INDEX_NONE ? nullptr : &Data[static_cast<size_t>(I)];
	}
	template <typename Predicate>
	const ElementType* FindByPredicate(Predicate Pred) const
	{
		const int32 I = IndexOfByPredicate(Pred);
		return I == INDEX_NONE ? nullptr : &Data[static_cast<size_t>(I)];
	}
	template <typename Predicate>
	TArray FilterByPredicate(Predicate Pred) const
	{
		TArray Result;
		for (const ElementType& E : Data)
		{
			if (Pred(E))
			{
				Result.Add(E);
			}
		}
		return Result;
	}

	// Ordering: stable, and pointer elements are compared through what they point at, as the engine does.
	void Sort() { Sort([](const auto& A, const auto& B) { return A < B; }); }
	// For an array of pointers the predicate receives the pointed-at objects, so callers write A.X
	// < B.X in either case. Each pointer is dereferenced and so must not be null.
	template <typename Predicate>
	void Sort(Predicate Pred)
	{
		// Resolved at compile time, so the dereferencing branch is not compiled for elements that
		// are not pointers.
		if constexpr (TIsPointerElement<ElementType>::value)
		{
			SortStable([&](ElementType A, ElementType B) { return Pred(*A, *B); });
		}
		else
		{
			SortStable(Pred);
		}
	}
	void StableSort() { Sort(); }
	template <typename Predicate>
	void StableSort(Predicate Pred) { Sort(Pred); }
	void Swap(int32 A, int32 B) { check(IsValidIndex(A) && IsValidIndex(B)); std::swap(Data[static_cast<size_t>(A)], Data[static_cast<size_t>(B)]); }

	bool operator==(const TArray& Other) const { return Data == Other.Data; }
	bool operator!=(const TArray& Other) const { return !(Data == Other.Data); }

	// Iteration
	auto begin() { return Data.begin(); }
	auto end() { return Data.end(); }
	auto begin() const { return Data.begin(); }
	auto end() const { return Data.end(); }

	/** Index-based iterator with the engine's spelling; safe against reallocation. */
	template <bool bConst>
	class TIndexedIterator
	{
		using ArrayRef = std::conditional_t<bConst, const TArray&, TArray&>;

	public:
		TIndexedIterator(ArrayRef InArray) : Array(InArray) {}
		// Tests against the current size on each step, so elements appended during the walk are
		// visited as well.
		explicit operator bool() const { return Array.IsValidIndex(Index); }
		TIndexedIterator& operator++() { ++Index; return *this; }
		decltype(auto) operator*() const { return Array[Index]; }
		auto operator->() const { return &Array[Index]; }
		int32 GetIndex() const { return Index; }
		// Steps back so that the loop's ++ lands on the element that moved into the gap: removing
		// index 2 leaves Index at 1, and ++ returns it to 2. Advance before dereferencing again.
		void RemoveCurrent() { Array.RemoveAt(Index); --Index; }

	private:
		ArrayRef Array;
		int32 Index = 0;
	};
	TIndexedIterator<false> CreateIterator() { return TIndexedIterator<false>(*this); }
	TIndexedIterator<true> CreateConstIterator() const { return TIndexedIterator<true>(*this); }

private:
	/** A few elements sort in place by insertion, which allocates nothing (the library's stable sort takes a
	 *  buffer); both keep equal elements in their order, so the result is the same. */
	template <typename Less>
	void SortStable(const Less& Pred)
	{
		constexpr size_t InPlaceLimit = 64;
		if (Data.size() > InPlaceLimit)
		{
			std::stable_sort(Data.begin(), Data.end(), Pred);
			return;
		}
		// Everything before It is already sorted. upper_bound finds the place after any equal
		// elements, which keeps the sort stable, and rotate moves the element there: in 1, 3, 4, 2
		// the 2 goes to index 1 and 3, 4 shift right.
		for (auto It = Data.begin(); It != Data.end(); ++It)
		{
			std::rotate(std::upper_bound(Data.begin(), It, *It, Pred), It, It + 1);
		}
	}

	std::vector<ElementType> Data;
};

// Takes no inline capacity; the elements live in the vector's storage as in any TArray.
template <typename T>
using TInlineComponentArray = TArray<T>;

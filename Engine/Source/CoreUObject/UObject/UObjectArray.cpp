/*
 * Keeps the slot table of live objects, with a lookup by outer and name, a child list for each
 * outer, and counters for generated names. Add fills a slot and enters the object in the lookup
 * and child list; Remove takes it out again while the object can still be read. Resolve compares
 * the serial a slot was filled under, so an old handle yields null after the slot is emptied or
 * reused.
 */
#include "UObject/UObjectArray.h"

#include "UObject/Object.h"

#include <algorithm>

FUObjectArray& FUObjectArray::Get()
{
	// Never destroyed: objects live until the process ends, and stay reachable for leak checks at exit.
	static FUObjectArray* Array = new FUObjectArray();
	return *Array;
}

int32 FUObjectArray::Add(UObject* Object, UObject* Outer, FName Name)
{
	int32 Index;
	if (!FreeSlots.empty())
	{
		// Lowest free slot first, so reuse is independent of free order.
		auto Lowest = std::min_element(FreeSlots.begin(), FreeSlots.end());
		Index = *Lowest;
		FreeSlots.erase(Lowest);
	}
	else
	{
		Index = static_cast<int32>(Items.size());
		Items.emplace_back();
	}
	FItem& Item = Items[static_cast<size_t>(Index)];
	Item.Object = Object;
	// A handle to slot 2 with serial 5 stops matching when the slot is refilled under serial 9.
	// Serials start at 1; GetSerialNumber returns 0 for an index outside the table.
	Item.SerialNumber = NextSerial++;
	Item.TransientWorld = nullptr;
	++NumLive;
	ByOuterAndName[FOuterNameKey{ Outer, Name.GetComparisonIndex() }] = Object;
	if (Outer)
	{
		Children[Outer].push_back(Object);
	}
	return Index;
}

void FUObjectArray::Remove(UObject* Object)
{
	// The index, outer and name are read from the object itself, so this must run before its
	// memory is freed.
	const int32 Index = Object->GetUniqueID();
	if (Index < 0 || Index >= Num() || Items[static_cast<size_t>(Index)].Object != Object)
	{
		return;
	}
	FItem& Item = Items[static_cast<size_t>(Index)];
	Item.Object = nullptr;
	Item.TransientWorld = nullptr;
	FreeSlots.push_back(Index);
	--NumLive;
	const FOuterNameKey Key{ Object->GetOuter(), Object->GetFName().GetComparisonIndex() };
	const auto Found = ByOuterAndName.find(Key);
	// Add overwrites an existing key, so the entry is erased only if it still points to this
	// object.
	if (Found != ByOuterAndName.end() && Found->second == Object)
	{
		ByOuterAndName.erase(Found);
	}
	if (UObject* Outer = Object->GetOuter())
	{
		const auto It = Children.find(Outer);
		if (It != Children.end())
		{
			auto& List = It->second;
			List.erase(std::remove(List.begin(), List.end(), Object), List.end());
			if (List.empty())
			{
				Children.erase(It);
			}
		}
	}
	// A later object at the same address would otherwise inherit this child list.
	Children.erase(Object);
}

UObject* FUObjectArray::Resolve(int32 Index, int32 SerialNumber) const
{
	if (Index < 0 || Index >= Num())
	{
		return nullptr;
	}
	const FItem& Item = Items[static_cast<size_t>(Index)];
	return Item.SerialNumber == SerialNumber ? Item.Object : nullptr;
}

int32 FUObjectArray::GetSerialNumber(int32 Index) const
{
	return (Index >= 0 && Index < Num()) ? Items[static_cast<size_t>(Index)].SerialNumber : 0;
}

UObject* FUObjectArray::FindByOuterAndName(const UObject* Outer, FName Name) const
{
	const auto It = ByOuterAndName.find(FOuterNameKey{ Outer, Name.GetComparisonIndex() });
	return It == ByOuterAndName.end() ? nullptr : It->second;
}

const std::vector<UObject*>* FUObjectArray::GetChildren(const UObject* Outer) const
{
	const auto It = Children.find(Outer);
	return It == Children.end() ? nullptr : &It->second;
}

FName FUObjectArray::MakeUniqueName(UObject* WorldScope, const UObject* Outer, FName BaseName)
{
	int32& Counter = NameCounters[FCounterKey{ WorldScope, BaseName.GetComparisonIndex() }];
	const FString Base = BaseName.ToString();
	while (true)
	{
		// A taken number is still used up: with the counter at 0 and Lamp_0 present in Outer, the
		// result is Lamp_1 and the counter ends at 2.
		const FName Candidate(Base + "_" + FString::FromInt(Counter++));
		if (!FindByOuterAndName(Outer, Candidate))
		{
			return Candidate;
		}
	}
}

void FUObjectArray::ResetNameCounters(UObject* WorldScope)
{
	for (auto It = NameCounters.begin(); It != NameCounters.end();)
	{
		It = It->first.World == WorldScope ? NameCounters.erase(It) : std::next(It);
	}
}

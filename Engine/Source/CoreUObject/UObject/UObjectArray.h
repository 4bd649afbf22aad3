#pragma once

// The global table of live objects. Each slot carries a serial number, so weak pointers detect a freed or reused
// slot. Also keeps the lookup by outer and name, the children of each outer, and default-name counters.

#include "CoreMinimal.h"

#include <unordered_map>
#include <vector>

class UObject;

class COREUOBJECT_API FUObjectArray
{
public:
	struct FItem
	{
		UObject* Object = nullptr;
		int32 SerialNumber = 0;
		/** The world a transient-package object was created under, or null. */
		UObject* TransientWorld = nullptr;
	};

	static FUObjectArray& Get();

	/** Registers a new object; returns its index. */
	int32 Add(UObject* Object, UObject* Outer, FName Name);
	/** Forgets the object (its memory is freed by the caller). */
	void Remove(UObject* Object);

	int32 Num() const { return static_cast<int32>(Items.size()); }
	const FItem& GetItem(int32 Index) const { return Items[static_cast<size_t>(Index)]; }
	FItem& GetItem(int32 Index) { return Items[static_cast<size_t>(Index)]; }
	/** The object at a slot if the serial still matches. */
	UObject* Resolve(int32 Index, int32 SerialNumber) const;
	int32 GetSerialNumber(int32 Index) const;
	int32 LiveCount() const { return NumLive; }

	/** Object named Name directly inside Outer (Outer may be null for packages). */
	UObject* FindByOuterAndName(const UObject* Outer, FName Name) const;
	/** Direct children of an object, in creation order. */
	const std::vector<UObject*>* GetChildren(const UObject* Outer) const;

	/** "<Base>_<N>", counted per world (or globally outside worlds) and base name from 0. */
	FName MakeUniqueName(UObject* WorldScope, const UObject* Outer, FName BaseName);
	/** Forgets the name counters of a world at its teardown. */
	void ResetNameCounters(UObject* WorldScope);

	/** The world that transient-package objects created now belong to; the engine sets it while a world runs. */
	void SetCurrentTransientWorld(UObject* World) { CurrentTransientWorld = World; }
	UObject* GetCurrentTransientWorld() const { return CurrentTransientWorld; }

private:
	struct FOuterNameKey
	{
		const UObject* Outer;
		uint32 Name;
		bool operator==(const FOuterNameKey& Other) const { return Outer == Other.Outer && Name == Other.Name; }
	};
	struct FOuterNameHash
	{
		size_t operator()(const FOuterNameKey& K) const { return std::hash<const void*>()(K.Outer) ^ (static_cast<size_t>(K.Name) * 2654435761u); }
	};
	struct FCounterKey
	{
		UObject* World;
		uint32 Name;
		bool operator==(const FCounterKey& Other) const { return World == Other.World && Name == Other.Name; }
	};
	struct FCounterHash
	{
		size_t operator()(const FCounterKey& K) const { return std::hash<const void*>()(K.World) ^ (static_cast<size_t>(K.Name) * 2654435761u); }
	};

	std::vector<FItem> Items;
	std::vector<int32> FreeSlots;
	int32 NextSerial = 1;
	int32 NumLive = 0;
	std::unordered_map<FOuterNameKey, UObject*, FOuterNameHash> ByOuterAndName;
	std::unordered_map<const UObject*, std::vector<UObject*>> Children;
	std::unordered_map<FCounterKey, int32, FCounterHash> NameCounters;
	UObject* CurrentTransientWorld = nullptr;
};

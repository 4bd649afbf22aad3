/*
 * Keeps one process-wide table of callables that replace reflected events, plus an optional log of
 * event calls. UObject::ProcessEvent logs the call through Record, then asks Find, which tries the
 * object's own override before walking up the class chain. Keys hold raw addresses, so object
 * entries have a weak pointer stored beside them and are dropped by the UObject destructor.
 */
#include "UObject/EventOverrides.h"

#include "UObject/Class.h"
#include "UObject/Object.h"

FEventOverrides& FEventOverrides::Get()
{
	static FEventOverrides Instance;
	return Instance;
}

void FEventOverrides::SetClassOverride(const UClass* Class, FName FunctionName, FEventOverride Override)
{
	ClassOverrides.Add(FKey{ Class, FunctionName }, std::move(Override));
}

void FEventOverrides::SetObjectOverride(const UObject* Object, FName FunctionName, FEventOverride Override)
{
	// Both maps are written under the same key, because Find ignores an object override that has
	// no matching owner entry.
	const FKey Key{ Object, FunctionName };
	ObjectOverrides.Add(Key, std::move(Override));
	ObjectOverrideOwners.Add(Key, FWeakObjectPtr(Object));
}

void FEventOverrides::ClearObjectOverrides(const UObject* Object)
{
	// The UObject destructor calls this for each object, so an empty map returns before any scan.
	if (ObjectOverrides.IsEmpty())
	{
		return;
	}
	for (auto It = ObjectOverrides.CreateIterator(); It; ++It)
	{
		if (It.Key().Owner == Object)
		{
			// The owner entry goes first, while the iterator still has the key to look it up with.
			ObjectOverrideOwners.Remove(It.Key());
			It.RemoveCurrent();
		}
	}
}

void FEventOverrides::ClearClassOverrides(const UClass* Class)
{
	for (auto It = ClassOverrides.CreateIterator(); It; ++It)
	{
		if (It.Key().Owner == Class)
		{
			It.RemoveCurrent();
		}
	}
}

const FEventOverride* FEventOverrides::Find(const UObject* Object, FName FunctionName) const
{
	if (!ObjectOverrides.IsEmpty())
	{
		const FKey Key{ Object, FunctionName };
		if (const FEventOverride* Found = ObjectOverrides.Find(Key))
		{
			// The slot may have been reused by another object since the override was made.
			const FWeakObjectPtr* Owner = ObjectOverrideOwners.Find(Key);
			if (Owner && Owner->Get(true) == Object)
			{
				return Found;
			}
		}
	}
	return FindClassOverride(Object->GetClass(), FunctionName);
}

const FEventOverride* FEventOverrides::FindClassOverride(const UClass* Class, FName FunctionName) const
{
	if (ClassOverrides.IsEmpty())
	{
		return nullptr;
	}
	for (const UClass* C = Class; C; C = C->GetSuperClass())
	{
		if (const FEventOverride* Found = ClassOverrides.Find(FKey{ C, FunctionName }))
		{
			return Found;
		}
	}
	return nullptr;
}

void FEventOverrides::StartRecording(int32 Limit)
{
	// At least 1, because a limit of 0 means recording is off.
	RecordLimit = FMath::Max(Limit, 1);
}

void FEventOverrides::StopRecording()
{
	RecordLimit = 0;
	Recorded.Empty();
}

void FEventOverrides::AddRecord(const UObject* Object, FName FunctionName)
{
	// Dropping half at once keeps the array shift rare: with a limit of 100000, a full record
	// loses its oldest 50000 entries and the next drop comes 50000 calls later.
	if (Recorded.Num() >= RecordLimit)
	{
		Recorded.RemoveAt(0, Recorded.Num() / 2);
	}
	FRecordedEvent Event;
	Event.Object = Object;
	Event.ObjectName = Object->GetFName();
	Event.FunctionName = FunctionName;
	Recorded.Add(Event);
}

int32 FEventOverrides::CountCalls(FName FunctionName, const UObject* Object) const
{
	int32 Count = 0;
	for (const FRecordedEvent& E : Recorded)
	{
		if (E.FunctionName == FunctionName && (!Object || E.Object.Get(true) == Object))
		{
			++Count;
		}
	}
	return Count;
}

#pragma once

// Overrides of reflected events (BlueprintImplementableEvent, BlueprintNativeEvent) and, while a test asks for it,
// the record of every event call. Content actions register per-class overrides; tests register per-class or
// per-object native callables.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

#include <functional>

class UObject;
class UClass;
class UFunction;

/**
 * An override receives the object, the function, its parameter block, and a callable that runs the native
 * implementation (for native events; it does nothing for implementable events).
 */
using FEventOverride = std::function<void(UObject* Self, UFunction* Function, void* Parms, const std::function<void()>& CallNative)>;

/** One recorded event call. */
struct FRecordedEvent
{
	FWeakObjectPtr Object;
	FName ObjectName;
	FName FunctionName;
};

class COREUOBJECT_API FEventOverrides
{
public:
	static FEventOverrides& Get();

	/** Applies to instances of the class and its subclasses, unless a subclass overrides too. */
	void SetClassOverride(const UClass* Class, FName FunctionName, FEventOverride Override);
	void SetObjectOverride(const UObject* Object, FName FunctionName, FEventOverride Override);
	void ClearObjectOverrides(const UObject* Object);
	void ClearClassOverrides(const UClass* Class);
	/** The override that applies to a call on this object, or null. */
	const FEventOverride* Find(const UObject* Object, FName FunctionName) const;
	/** The class override that applies to instances of Class: its own, else its nearest base's; null when none. */
	const FEventOverride* FindClassOverride(const UClass* Class, FName FunctionName) const;

	// Recording: off unless a test starts it, so a normal run keeps no record
	/** Records every event call from now on, dropping the oldest half of the record once it holds Limit calls. */
	void StartRecording(int32 Limit = 100000);
	/** Stops recording and forgets the record. */
	void StopRecording();
	bool IsRecording() const { return RecordLimit > 0; }
	/** Adds a call to the record while recording. */
	void Record(const UObject* Object, FName FunctionName)
	{
		if (RecordLimit > 0)
		{
			AddRecord(Object, FunctionName);
		}
	}
	const TArray<FRecordedEvent>& GetRecorded() const { return Recorded; }
	void ClearRecorded() { Recorded.Reset(); }
	/** How many calls of a function (on any object, or on one) were recorded. */
	int32 CountCalls(FName FunctionName, const UObject* Object = nullptr) const;

private:
	FEventOverrides() = default;
	void AddRecord(const UObject* Object, FName FunctionName);

	struct FKey
	{
		const void* Owner;
		FName Function;
		bool operator==(const FKey& Other) const { return Owner == Other.Owner && Function == Other.Function; }
		friend uint32 GetTypeHash(const FKey& K) { return HashCombine(GetTypeHash(K.Owner), GetTypeHash(K.Function)); }
	};
	TMap<FKey, FEventOverride> ClassOverrides;
	TMap<FKey, FEventOverride> ObjectOverrides;
	TMap<FKey, FWeakObjectPtr> ObjectOverrideOwners;
	TArray<FRecordedEvent> Recorded;
	/** 0 while not recording. */
	int32 RecordLimit = 0;
};

/*
 * Packs the values of a blackboard asset's keys into one byte buffer and tells observers when a
 * write changes one. InitializeBlackboard must run first: it copies the key types out of the
 * asset, gives each an offset and has each construct its value in place. Names become ids through
 * the asset; ids then index KeyTypes and ValueOffsets, which stay parallel. Writes go through the
 * key type, and its report of a change leads to NotifyObservers. Observers are marked while a
 * notification runs and erased once the outermost one ends.
 */
#include "BehaviorTree/BlackboardComponent.h"

#include "AITypes.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Class.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Enum.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Name.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Rotator.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_String.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BrainComponent.h"
#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogBlackboard, Log, All);

namespace
{
	/** Every value starts on this boundary, enough for any key type's storage. */
	constexpr int32 ValueAlignment = 8;
}

UBlackboardComponent::UBlackboardComponent()
{
	// Nothing here needs a tick: observers are called from inside the write itself.
	PrimaryComponentTick.bCanEverTick = false;
}

void UBlackboardComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// The component stays allocated until the world goes: what its values own, its layout and its observers go now.
	DestroyValues();
	// DestroyValues only resets the arrays, which keeps their allocations; Empty gives the memory
	// back.
	KeyTypes.Empty();
	ValueOffsets.Empty();
	ValueMemory.Empty();
	RemoveAllObservers();
	// A notification still walking the observers keeps the buffer; its end compacts them.
	if (NotifyDepth == 0)
	{
		// Only at depth 0, because a running walk goes on indexing up to the count it started
		// with.
		Observers.Empty();
	}
	Super::EndPlay(EndPlayReason);
}

void UBlackboardComponent::BeginDestroy()
{
	// Every object of a world hears BeginDestroy before any is freed, so the key types are still there.
	DestroyValues();
	Super::BeginDestroy();
}

// Set-up

bool UBlackboardComponent::InitializeBlackboard(UBlackboardData& NewAsset)
{
	// Checked before anything is torn down, so a refused asset leaves the current values and
	// observers as they were.
	const int32 NumKeys = NewAsset.GetNumKeys();
	if (NumKeys >= FBlackboard::InvalidKey)
	{
		UE_LOG(LogBlackboard, Error, TEXT("%s: blackboard %s holds %d keys; at most %d are addressable"), *GetName(), *NewAsset.GetName(), NumKeys, int32(FBlackboard::InvalidKey) - 1);
		return false;
	}
	// The old values have to go while the old key types and offsets still describe them. Observers
	// go too, as their key ids belong to the old layout.
	DestroyValues();
	RemoveAllObservers();

	// KeyTypes is a plain array that the garbage collector does not see; this UPROPERTY reference
	// to the asset is what keeps the key types alive.
	BlackboardAsset = &NewAsset;
	KeyTypes.Reserve(NumKeys);
	for (int32 KeyID = 0; KeyID < NumKeys; ++KeyID)
	{
		const FBlackboardEntry* Entry = NewAsset.GetKey(static_cast<FBlackboard::FKey>(KeyID));
		// A key without a type still takes its slot, so that indices here stay equal to the
		// asset's key ids.
		KeyTypes.Add(Entry ? Entry->KeyType : nullptr);
	}
	int32 Size = 0;
	ValueOffsets.Reserve(NumKeys);
	for (UBlackboardKeyType* KeyType : KeyTypes)
	{
		ValueOffsets.Add(static_cast<uint16>(Size));
		const int32 ValueSize = KeyType ? KeyType->GetValueSize() : 0;
		// Rounds each size up to the alignment: sizes 1, 12 and 4 take 8, 16 and 8 bytes, giving
		// offsets 0, 8 and 24 and a total of 32. A typeless key takes no bytes.
		Size += (ValueSize + ValueAlignment - 1) / ValueAlignment * ValueAlignment;
	}
	// Sized once, before any value is constructed; growing the buffer later would move live
	// objects.
	ValueMemory.SetNumZeroed(Size);
	for (int32 KeyID = 0; KeyID < KeyTypes.Num(); ++KeyID)
	{
		if (KeyTypes[KeyID])
		{
			KeyTypes[KeyID]->InitializeMemory(ValueMemory.GetData() + ValueOffsets[KeyID]);
		}
	}
	return true;
}

// Each value is freed by its own key type, so types, offsets and memory must be intact until the
// loop ends. Emptying KeyTypes makes a second call harmless and turns every key id invalid.
void UBlackboardComponent::DestroyValues()
{
	for (int32 KeyID = 0; KeyID < KeyTypes.Num(); ++KeyID)
	{
		if (KeyTypes[KeyID])
		{
			KeyTypes[KeyID]->FreeMemory(ValueMemory.GetData() + ValueOffsets[KeyID]);
		}
	}
	KeyTypes.Reset();
	ValueOffsets.Reset();
	ValueMemory.Reset();
	BlackboardAsset = nullptr;
}

bool UBlackboardComponent::IsCompatibleWith(const UBlackboardData* TestAsset) const
{
	return BlackboardAsset && TestAsset && BlackboardAsset->IsChildOf(*TestAsset);
}

void UBlackboardComponent::CacheBrainComponent(UBrainComponent& BrainComponent)
{
	BrainComp = &BrainComponent;
}

// Keys

FBlackboard::FKey UBlackboardComponent::GetKeyID(const FName& KeyName) const
{
	// Without an asset each name gives InvalidKey, so reads by name return invalid values and
	// writes do nothing.
	return BlackboardAsset ? BlackboardAsset->GetKeyID(KeyName) : FBlackboard::InvalidKey;
}

FName UBlackboardComponent::GetKeyName(FBlackboard::FKey KeyID) const
{
	return BlackboardAsset ? BlackboardAsset->GetKeyName(KeyID) : NAME_None;
}

TSubclassOf<UBlackboardKeyType> UBlackboardComponent::GetKeyType(FBlackboard::FKey KeyID) const
{
	const UBlackboardKeyType* KeyType = GetKeyTypeObject(KeyID);
	return KeyType ? KeyType->GetClass() : nullptr;
}

const UBlackboardKeyType* UBlackboardComponent::GetKeyTypeObject(FBlackboard::FKey KeyID) const
{
	// Null both for an id out of range and for a key whose asset entry has no type.
	return IsValidKey(KeyID) ? KeyTypes[KeyID] : nullptr;
}

const uint8* UBlackboardComponent::GetKeyRawData(FBlackboard::FKey KeyID) const
{
	// The pointer goes stale when InitializeBlackboard or EndPlay replaces or releases the buffer.
	return GetKeyTypeObject(KeyID) ? ValueMemory.GetData() + ValueOffsets[KeyID] : nullptr;
}

// Values by name

UObject* UBlackboardComponent::GetValueAsObject(const FName& KeyName) const { return GetValue<UBlackboardKeyType_Object>(GetKeyID(KeyName)); }
// The getters by name look the name up on every call; code that reads often can keep the id from
// GetKeyID and call GetValue with it.
UClass* UBlackboardComponent::GetValueAsClass(const FName& KeyName) const { return GetValue<UBlackboardKeyType_Class>(GetKeyID(KeyName)); }
uint8 UBlackboardComponent::GetValueAsEnum(const FName& KeyName) const { return GetValue<UBlackboardKeyType_Enum>(GetKeyID(KeyName)); }
int32 UBlackboardComponent::GetValueAsInt(const FName& KeyName) const { return GetValue<UBlackboardKeyType_Int>(GetKeyID(KeyName)); }
float UBlackboardComponent::GetValueAsFloat(const FName& KeyName) const { return GetValue<UBlackboardKeyType_Float>(GetKeyID(KeyName)); }
bool UBlackboardComponent::GetValueAsBool(const FName& KeyName) const { return GetValue<UBlackboardKeyType_Bool>(GetKeyID(KeyName)); }
FString UBlackboardComponent::GetValueAsString(const FName& KeyName) const { return GetValue<UBlackboardKeyType_String>(GetKeyID(KeyName)); }
FName UBlackboardComponent::GetValueAsName(const FName& KeyName) const { return GetValue<UBlackboardKeyType_Name>(GetKeyID(KeyName)); }
FVector UBlackboardComponent::GetValueAsVector(const FName& KeyName) const { return GetValue<UBlackboardKeyType_Vector>(GetKeyID(KeyName)); }
FRotator UBlackboardComponent::GetValueAsRotator(const FName& KeyName) const { return GetValue<UBlackboardKeyType_Rotator>(GetKeyID(KeyName)); }

// The setters by name drop SetValue's result, so a missing or other-typed key is passed over
// silently; call SetValue directly to learn of it.
void UBlackboardComponent::SetValueAsObject(const FName& KeyName, UObject* ObjectValue) { SetValue<UBlackboardKeyType_Object>(GetKeyID(KeyName), ObjectValue); }
void UBlackboardComponent::SetValueAsClass(const FName& KeyName, UClass* ClassValue) { SetValue<UBlackboardKeyType_Class>(GetKeyID(KeyName), ClassValue); }
void UBlackboardComponent::SetValueAsEnum(const FName& KeyName, uint8 EnumValue) { SetValue<UBlackboardKeyType_Enum>(GetKeyID(KeyName), EnumValue); }
void UBlackboardComponent::SetValueAsInt(const FName& KeyName, int32 IntValue) { SetValue<UBlackboardKeyType_Int>(GetKeyID(KeyName), IntValue); }
void UBlackboardComponent::SetValueAsFloat(const FName& KeyName, float FloatValue) { SetValue<UBlackboardKeyType_Float>(GetKeyID(KeyName), FloatValue); }
void UBlackboardComponent::SetValueAsBool(const FName& KeyName, bool BoolValue) { SetValue<UBlackboardKeyType_Bool>(GetKeyID(KeyName), BoolValue); }
void UBlackboardComponent::SetValueAsString(const FName& KeyName, FString StringValue) { SetValue<UBlackboardKeyType_String>(GetKeyID(KeyName), StringValue); }
void UBlackboardComponent::SetValueAsName(const FName& KeyName, FName NameValue) { SetValue<UBlackboardKeyType_Name>(GetKeyID(KeyName), NameValue); }
void UBlackboardComponent::SetValueAsVector(const FName& KeyName, FVector VectorValue) { SetValue<UBlackboardKeyType_Vector>(GetKeyID(KeyName), VectorValue); }
void UBlackboardComponent::SetValueAsRotator(const FName& KeyName, FRotator RotatorValue) { SetValue<UBlackboardKeyType_Rotator>(GetKeyID(KeyName), RotatorValue); }

void UBlackboardComponent::ClearValue(const FName& KeyName)
{
	ClearValue(GetKeyID(KeyName));
}

void UBlackboardComponent::ClearValue(FBlackboard::FKey KeyID)
{
	UBlackboardKeyType* KeyType = IsValidKey(KeyID) ? KeyTypes[KeyID] : nullptr;
	if (!KeyType)
	{
		return;
	}
	// The key type resets its own value, so no type needs naming here. Observers run after the
	// reset and read the cleared value; a type that reports no change causes no call.
	if (KeyType->ClearValue(ValueMemory.GetData() + ValueOffsets[KeyID]))
	{
		NotifyObservers(KeyID);
	}
}

bool UBlackboardComponent::IsVectorValueSet(const FName& KeyName) const
{
	return IsVectorValueSet(GetKeyID(KeyName));
}

bool UBlackboardComponent::IsVectorValueSet(FBlackboard::FKey KeyID) const
{
	const UBlackboardKeyType* KeyType = GetKeyTypeObject(KeyID);
	// The class must match exactly, so a key of a derived type answers false.
	return KeyType && KeyType->GetClass() == UBlackboardKeyType_Vector::StaticClass()
		&& FAISystem::IsValidLocation(GetValue<UBlackboardKeyType_Vector>(KeyID));
}

// Observers

FDelegateHandle UBlackboardComponent::RegisterObserver(FBlackboard::FKey KeyID, const UObject* NotifyOwner, FOnBlackboardChangeNotification ObserverDelegate)
{
	// Before InitializeBlackboard there are no valid ids, so registration yields an invalid handle
	// and stores nothing.
	if (!IsValidKey(KeyID))
	{
		return FDelegateHandle();
	}
	// Appended without a search for duplicates: registering the same callback twice gets it called
	// twice, under two handles.
	FObserver& Observer = Observers.Emplace_GetRef();
	Observer.KeyID = KeyID;
	Observer.Owner = NotifyOwner;
	Observer.Delegate = std::move(ObserverDelegate);
	Observer.Handle = FDelegateHandle::New();
	return Observer.Handle;
}

void UBlackboardComponent::UnregisterObserver(FBlackboard::FKey KeyID, FDelegateHandle ObserverHandle)
{
	for (FObserver& Observer : Observers)
	{
		if (Observer.KeyID == KeyID && Observer.Handle == ObserverHandle)
		{
			// Marked, not erased, as this may be called from an observer. The mark also keeps a
			// running notification from calling it later in the same walk.
			Observer.bRemoved = true;
			bObserversToCompact = true;
		}
	}
	CompactObservers();
}

void UBlackboardComponent::UnregisterObserversFrom(const UObject* NotifyOwner)
{
	for (FObserver& Observer : Observers)
	{
		// The owner is compared by address and never dereferenced, so it need not be alive.
		if (Observer.Owner == NotifyOwner)
		{
			Observer.bRemoved = true;
			bObserversToCompact = true;
		}
	}
	CompactObservers();
}

int32 UBlackboardComponent::GetNumObservers(FBlackboard::FKey KeyID) const
{
	int32 Count = 0;
	for (const FObserver& Observer : Observers)
	{
		// An observer whose object has died still counts until a notification of its key comes
		// across it.
		Count += (Observer.KeyID == KeyID && !Observer.bRemoved) ? 1 : 0;
	}
	return Count;
}

void UBlackboardComponent::NotifyObservers(FBlackboard::FKey KeyID) const
{
	// A callback may write to this blackboard and re-enter here. The depth keeps entries in place
	// until the outermost walk ends; a callback that rewrites its own key recurses until the value
	// stops changing.
	++NotifyDepth;
	// Observers added during the notification are not reached; removed ones are only marked until it ends.
	const int32 Count = Observers.Num();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		if (Observers[Index].KeyID != KeyID || Observers[Index].bRemoved)
		{
			continue;
		}
		// This is where observers of dead objects are dropped; no one has to unregister them.
		if (!Observers[Index].Delegate.IsBound())
		{
			Observers[Index].bRemoved = true;
			bObserversToCompact = true;
			continue;
		}
		// A copy: the callback may register observers and so move the list.
		const FOnBlackboardChangeNotification Delegate = Observers[Index].Delegate;
		if (Delegate.Execute(*this, KeyID) == EBlackboardNotificationResult::RemoveObserver)
		{
			// Indexed afresh, since the callback may have moved the array. The index still names
			// the same observer because nothing is erased at this depth.
			Observers[Index].bRemoved = true;
			bObserversToCompact = true;
		}
	}
	--NotifyDepth;
	CompactObservers();
}

void UBlackboardComponent::RemoveAllObservers()
{
	for (FObserver& Observer : Observers)
	{
		Observer.bRemoved = true;
	}
	// Set even when the list is empty; compacting then just finds nothing to remove.
	bObserversToCompact = true;
	CompactObservers();
}

void UBlackboardComponent::CompactObservers() const
{
	if (NotifyDepth > 0 || !bObserversToCompact)
	{
		return;
	}
	// Reached only outside notifications, where no walk holds an index into the list.
	bObserversToCompact = false;
	Observers.RemoveAll([](const FObserver& Observer) { return Observer.bRemoved; });
}

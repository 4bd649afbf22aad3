/*
 * Defines a blackboard's keys as a chain of assets and maps between key names, ids and entries.
 * Ids are not stored: they are worked out on each call from the number of keys the ancestors hold,
 * so with 3 inherited keys an asset's own begin at id 3. Every walk up the chain is bounded, so
 * lookups end even when the parents form a loop; Validate is what reports one.
 */
#include "BehaviorTree/BlackboardData.h"

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Enum.h"
#include "Templates/Casts.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	/** The longest parent chain followed; a longer one is a cycle. */
	constexpr int32 MaxParentDepth = 64;
}

// Names are not checked here; Validate finds empty and repeated ones. Adding a key to a parent
// raises the ids of all keys in its children by one, so ids held from before no longer fit.
UBlackboardKeyType* UBlackboardData::AddKey(FName EntryName, TSubclassOf<UBlackboardKeyType> KeyTypeClass)
{
	UClass* Class = KeyTypeClass.Get();
	if (!Class)
	{
		return nullptr;
	}
	FBlackboardEntry Entry;
	Entry.EntryName = EntryName;
	// The asset is the outer of the key type, which makes it an instanced object of this asset.
	Entry.KeyType = NewObject<UBlackboardKeyType>(this, Class);
	Keys.Add(Entry);
	return Entry.KeyType;
}

bool UBlackboardData::Validate(TArray<FBlackboardDataError>& OutErrors) const
{
	const int32 ErrorsBefore = OutErrors.Num();
	int32 Depth = 0;
	for (const UBlackboardData* Ancestor = Parent; Ancestor; Ancestor = Ancestor->Parent)
	{
		// The first test catches a loop through this asset, the depth a loop among its ancestors
		// alone, such as A to B to C to B.
		if (Ancestor == this || ++Depth > MaxParentDepth)
		{
			OutErrors.Add({ INDEX_NONE, FString::Printf(TEXT("parent chain of %s loops back on itself"), *GetName()) });
			// Stops here because key counts and inherited names mean little in a looping chain.
			return false;
		}
	}
	if (GetNumKeys() > FBlackboard::InvalidKey)
	{
		OutErrors.Add({ INDEX_NONE, FString::Printf(TEXT("a blackboard holds at most %d keys; %s and its parents hold %d"), int32(FBlackboard::InvalidKey), *GetName(), GetNumKeys()) });
	}
	for (int32 Index = 0; Index < Keys.Num(); ++Index)
	{
		const FBlackboardEntry& Entry = Keys[Index];
		if (Entry.EntryName.IsNone())
		{
			OutErrors.Add({ Index, TEXT("key has no name") });
		}
		else
		{
			for (int32 Other = 0; Other < Index; ++Other)
			{
				// FName equality ignores case, so "Target" and "target" clash. Only earlier
				// entries are compared and the first match ends the search, so each repeat is
				// reported once, at the later entry.
				if (Keys[Other].EntryName == Entry.EntryName)
				{
					OutErrors.Add({ Index, FString::Printf(TEXT("key '%s' is defined twice"), *Entry.EntryName.ToString()) });
					break;
				}
			}
			// The parent's lookup covers its own ancestors as well.
			if (Parent && Parent->GetKeyID(Entry.EntryName) != FBlackboard::InvalidKey)
			{
				OutErrors.Add({ Index, FString::Printf(TEXT("key '%s' is already defined by parent %s"), *Entry.EntryName.ToString(), *Parent->GetName()) });
			}
		}
		if (!Entry.KeyType)
		{
			OutErrors.Add({ Index, FString::Printf(TEXT("key '%s' has no type"), *Entry.EntryName.ToString()) });
		}
		else if (const UBlackboardKeyType_Enum* EnumKey = Cast<UBlackboardKeyType_Enum>(Entry.KeyType); EnumKey && !EnumKey->EnumType)
		{
			OutErrors.Add({ Index, FString::Printf(TEXT("enum key '%s' names no enum"), *Entry.EntryName.ToString()) });
		}
		if (Entry.bInstanceSynced)
		{
			OutErrors.Add({ Index, FString::Printf(TEXT("key '%s' is instance-synced, which is not supported"), *Entry.EntryName.ToString()) });
		}
	}
	// OutErrors may arrive with entries from other checks; only those added here count.
	return OutErrors.Num() == ErrorsBefore;
}

FBlackboard::FKey UBlackboardData::GetKeyID(FName KeyName) const
{
	if (KeyName.IsNone())
	{
		return FBlackboard::InvalidKey;
	}
	int32 Depth = 0;
	// Starts at this asset and goes upward, so the nearest definition wins if a name occurs twice
	// in the chain.
	for (const UBlackboardData* Asset = this; Asset && Depth <= MaxParentDepth; Asset = Asset->Parent, ++Depth)
	{
		for (int32 Index = 0; Index < Asset->Keys.Num(); ++Index)
		{
			if (Asset->Keys[Index].EntryName == KeyName)
			{
				// The index is local to the asset that holds the key, so the offset comes from
				// that asset's ancestors, not from this one's.
				const int32 KeyID = Asset->CountInheritedKeys() + Index;
				return KeyID < FBlackboard::InvalidKey ? static_cast<FBlackboard::FKey>(KeyID) : FBlackboard::InvalidKey;
			}
		}
	}
	return FBlackboard::InvalidKey;
}

const FBlackboardEntry* UBlackboardData::GetKey(FBlackboard::FKey KeyID) const
{
	if (KeyID == FBlackboard::InvalidKey)
	{
		return nullptr;
	}
	int32 Depth = 0;
	for (const UBlackboardData* Asset = this; Asset && Depth <= MaxParentDepth; Asset = Asset->Parent, ++Depth)
	{
		// With 3 inherited and 2 own keys, id 4 is own entry 1, id 1 moves on to the parent, and
		// id 5 is past the end and gives null.
		const int32 First = Asset->CountInheritedKeys();
		if (KeyID >= First)
		{
			const int32 Local = KeyID - First;
			return Local < Asset->Keys.Num() ? &Asset->Keys[Local] : nullptr;
		}
	}
	return nullptr;
}

FName UBlackboardData::GetKeyName(FBlackboard::FKey KeyID) const
{
	const FBlackboardEntry* Entry = GetKey(KeyID);
	return Entry ? Entry->EntryName : NAME_None;
}

TSubclassOf<UBlackboardKeyType> UBlackboardData::GetKeyType(FBlackboard::FKey KeyID) const
{
	const FBlackboardEntry* Entry = GetKey(KeyID);
	return (Entry && Entry->KeyType) ? Entry->KeyType->GetClass() : nullptr;
}

int32 UBlackboardData::GetNumKeys() const
{
	return CountInheritedKeys() + Keys.Num();
}

FBlackboard::FKey UBlackboardData::GetFirstKeyID() const
{
	const int32 Count = CountInheritedKeys();
	// Clamped before narrowing, so a large count becomes InvalidKey instead of wrapping round to a
	// real id.
	return static_cast<FBlackboard::FKey>(Count < FBlackboard::InvalidKey ? Count : FBlackboard::InvalidKey);
}

int32 UBlackboardData::CountInheritedKeys() const
{
	int32 Count = 0;
	int32 Depth = 0;
	// Stops on coming back to this asset, so its own keys are not counted as inherited.
	for (const UBlackboardData* Ancestor = Parent; Ancestor && Ancestor != this && Depth < MaxParentDepth; Ancestor = Ancestor->Parent, ++Depth)
	{
		Count += Ancestor->Keys.Num();
	}
	return Count;
}

bool UBlackboardData::IsChildOf(const UBlackboardData& Other) const
{
	int32 Depth = 0;
	// The limit is inclusive because this asset takes the first step, leaving room for
	// MaxParentDepth ancestors.
	for (const UBlackboardData* Asset = this; Asset && Depth <= MaxParentDepth; Asset = Asset->Parent, ++Depth)
	{
		if (Asset == &Other)
		{
			return true;
		}
	}
	return false;
}

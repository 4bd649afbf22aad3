#pragma once

// UBlackboardData: the keys a blackboard holds (name and type), after those of an optional parent. Key ids number
// the parent chain's keys first, then the asset's own, in authored order.

#include "BehaviorTree/BehaviorTreeTypes.h"
#include "UObject/Object.h"
#include "BlackboardData.generated.h"

class UBlackboardKeyType;

/** One key of a blackboard asset. */
USTRUCT(BlueprintType)
struct AIMODULE_API FBlackboardEntry
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	FName EntryName;

	/** The key's type, an instanced object of the asset. */
	UPROPERTY(EditAnywhere, Instanced)
	UBlackboardKeyType* KeyType = nullptr;

	/** Keys shared by every blackboard of the asset; not offered, and rejected by Validate. */
	UPROPERTY(EditAnywhere)
	bool bInstanceSynced = false;
};

/** One problem Validate found: the index of the entry in Keys (INDEX_NONE for the asset itself) and what is wrong. */
struct AIMODULE_API FBlackboardDataError
{
	int32 EntryIndex = INDEX_NONE;
	FString Message;
};

UCLASS(BlueprintType)
class AIMODULE_API UBlackboardData : public UObject
{
	GENERATED_BODY()

public:
	UBlackboardData() = default;

	/** The blackboard whose keys come before this one's. */
	UPROPERTY(EditAnywhere)
	UBlackboardData* Parent = nullptr;

	/** This asset's own keys, in order. */
	UPROPERTY(EditAnywhere)
	TArray<FBlackboardEntry> Keys;

	// Building (content factories, tests)
	/** Appends a key with a new key-type object of the class, created in this asset; returns that object. */
	UBlackboardKeyType* AddKey(FName EntryName, TSubclassOf<UBlackboardKeyType> KeyTypeClass);
	template <typename T>
	T* AddKey(FName EntryName)
	{
		return static_cast<T*>(AddKey(EntryName, T::StaticClass()));
	}
	/** Checks the asset as loaded: a parent chain without cycles, named keys with a type, no name used twice in the
	 *  chain, no instance-synced keys, enum keys with their enum. Appends problems; true when there are none. */
	bool Validate(TArray<FBlackboardDataError>& OutErrors) const;

	// Lookup
	/** The id of the key with this name (case ignored), searching the parent chain; InvalidKey when absent. */
	FBlackboard::FKey GetKeyID(FName KeyName) const;
	/** The key with this id, or null. */
	const FBlackboardEntry* GetKey(FBlackboard::FKey KeyID) const;
	/** The name of the key with this id, or None. */
	FName GetKeyName(FBlackboard::FKey KeyID) const;
	/** The type class of the key with this id, or null. */
	TSubclassOf<UBlackboardKeyType> GetKeyType(FBlackboard::FKey KeyID) const;
	/** Keys in the whole chain. */
	int32 GetNumKeys() const;
	/** The id of this asset's first own key (the number of keys its parents hold). */
	FBlackboard::FKey GetFirstKeyID() const;
	/** True when Other is this asset or one of its parents. */
	bool IsChildOf(const UBlackboardData& Other) const;

private:
	/** Keys held by the parent chain, however many. */
	int32 CountInheritedKeys() const;
};

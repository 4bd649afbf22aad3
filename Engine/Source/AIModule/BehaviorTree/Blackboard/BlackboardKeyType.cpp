/*
 * Gives key types their default handling of raw blackboard memory: a zeroed start value, bytewise
 * clearing and comparing, and filtering by exact key class. ClearValue builds its blank through
 * the virtual InitializeMemory, so a subclass that overrides only that still clears to its own
 * invalid value.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"

#include <cstring>

void UBlackboardKeyType::InitializeMemory(uint8* RawData) const
{
	std::memset(RawData, 0, ValueSize);
}

bool UBlackboardKeyType::ClearValue(uint8* RawData) const
{
	// Aligned because overrides construct typed values in this buffer.
	alignas(8) uint8 Invalid[32];
	check(ValueSize <= sizeof(Invalid));
	InitializeMemory(Invalid);
	const bool bChanged = std::memcmp(RawData, Invalid, ValueSize) != 0;
	std::memcpy(RawData, Invalid, ValueSize);
	return bChanged;
}

EBlackboardCompare::Type UBlackboardKeyType::CompareValues(const uint8* RawDataA, const uint8* RawDataB) const
{
	return std::memcmp(RawDataA, RawDataB, ValueSize) == 0 ? EBlackboardCompare::Equal : EBlackboardCompare::NotEqual;
}

bool UBlackboardKeyType::IsAllowedByFilter(const FBlackboardKeyFilter& Filter) const
{
	return Filter.KeyTypeClass.Get() == GetClass();
}

bool UBlackboardKeyType::IsAllowedByClassFilter(const FBlackboardKeyFilter& Filter, const UClass* KeyBaseClass) const
{
	if (Filter.KeyTypeClass.Get() != GetClass())
	{
		return false;
	}
	// A filter without a base class accepts every key of this type; with one, a key lacking a base
	// class is refused.
	return !Filter.BaseClass || (KeyBaseClass && KeyBaseClass->IsChildOf(Filter.BaseClass));
}

FString UBlackboardKeyType::DescribeSelf() const
{
	FString Name = GetClass()->GetName();
	// "BlackboardKeyType_Int" becomes "Int"; a name without the prefix is kept whole.
	const FString Prefix = TEXT("BlackboardKeyType_");
	return Name.StartsWith(Prefix) ? Name.RightChop(Prefix.Len()) : Name;
}

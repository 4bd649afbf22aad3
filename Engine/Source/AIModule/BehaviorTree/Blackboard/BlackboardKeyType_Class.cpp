/*
 * Stores a plain class pointer in the blackboard's memory, with null as the unset value. BaseClass
 * plays no part in storage: SetValue doesn't check against it, and only the selector filter and
 * the description read it.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Class.h"

#include <new>

const UBlackboardKeyType_Class::FDataType UBlackboardKeyType_Class::InvalidValue = nullptr;

UBlackboardKeyType_Class::UBlackboardKeyType_Class()
{
	ValueSize = sizeof(FDataType);
	SupportedOp = EBlackboardKeyOperation::Basic;
	// With this widest base, a filter that asks for a narrower class refuses the key until
	// BaseClass is narrowed too.
	BaseClass = UObject::StaticClass();
}

UBlackboardKeyType_Class::FDataType UBlackboardKeyType_Class::GetValue(const UBlackboardKeyType_Class* KeyOb, const uint8* RawData)
{
	return GetValueFromMemory<FDataType>(RawData);
}

bool UBlackboardKeyType_Class::SetValue(UBlackboardKeyType_Class* KeyOb, uint8* RawData, FDataType Value)
{
	return SetValueInMemory<FDataType>(RawData, Value);
}

void UBlackboardKeyType_Class::InitializeMemory(uint8* RawData) const
{
	new (RawData) FDataType(InvalidValue);
}

bool UBlackboardKeyType_Class::TestBasicOperation(const uint8* RawData, EBasicKeyOperation::Type Op) const
{
	return TestSet(GetValue(this, RawData) != nullptr, Op);
}

// Compares by identity, so a class and its own subclass are NotEqual.
EBlackboardCompare::Type UBlackboardKeyType_Class::CompareValues(const uint8* RawDataA, const uint8* RawDataB) const
{
	return GetValue(this, RawDataA) == GetValue(this, RawDataB) ? EBlackboardCompare::Equal : EBlackboardCompare::NotEqual;
}

bool UBlackboardKeyType_Class::IsAllowedByFilter(const FBlackboardKeyFilter& Filter) const
{
	return IsAllowedByClassFilter(Filter, BaseClass);
}

FString UBlackboardKeyType_Class::DescribeSelf() const
{
	// A cleared BaseClass reads "Class (none)".
	return FString::Printf(TEXT("Class (%s)"), BaseClass ? *BaseClass->GetName() : TEXT("none"));
}

/*
 * Stores a flag as one bool in the blackboard's memory. InitializeMemory constructs it there, and
 * later reads and writes go through the base class's typed helpers.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"

#include <new>

const UBlackboardKeyType_Bool::FDataType UBlackboardKeyType_Bool::InvalidValue = false;

UBlackboardKeyType_Bool::UBlackboardKeyType_Bool()
{
	ValueSize = sizeof(FDataType);
	SupportedOp = EBlackboardKeyOperation::Basic;
}

UBlackboardKeyType_Bool::FDataType UBlackboardKeyType_Bool::GetValue(const UBlackboardKeyType_Bool* KeyOb, const uint8* RawData)
{
	return GetValueFromMemory<FDataType>(RawData);
}

bool UBlackboardKeyType_Bool::SetValue(UBlackboardKeyType_Bool* KeyOb, uint8* RawData, FDataType Value)
{
	return SetValueInMemory<FDataType>(RawData, Value);
}

void UBlackboardKeyType_Bool::InitializeMemory(uint8* RawData) const
{
	new (RawData) FDataType(InvalidValue);
}

// Set and true are the same here, so a key explicitly written false tests as not set, just like
// one that was never written.
bool UBlackboardKeyType_Bool::TestBasicOperation(const uint8* RawData, EBasicKeyOperation::Type Op) const
{
	return TestSet(GetValue(this, RawData), Op);
}

// The two flags get no order: false against true is NotEqual, not Less.
EBlackboardCompare::Type UBlackboardKeyType_Bool::CompareValues(const uint8* RawDataA, const uint8* RawDataB) const
{
	return GetValue(this, RawDataA) == GetValue(this, RawDataB) ? EBlackboardCompare::Equal : EBlackboardCompare::NotEqual;
}

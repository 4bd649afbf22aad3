/*
 * Stores an int32 in the blackboard's memory, starting at zero, and supports exact arithmetic
 * tests and ordering. Zero is also an ordinary value, so a read can't tell an unset key from one
 * set to 0.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"

#include <new>

const UBlackboardKeyType_Int::FDataType UBlackboardKeyType_Int::InvalidValue = 0;

UBlackboardKeyType_Int::UBlackboardKeyType_Int()
{
	ValueSize = sizeof(FDataType);
	SupportedOp = EBlackboardKeyOperation::Arithmetic;
}

UBlackboardKeyType_Int::FDataType UBlackboardKeyType_Int::GetValue(const UBlackboardKeyType_Int* KeyOb, const uint8* RawData)
{
	return GetValueFromMemory<FDataType>(RawData);
}

bool UBlackboardKeyType_Int::SetValue(UBlackboardKeyType_Int* KeyOb, uint8* RawData, FDataType Value)
{
	return SetValueInMemory<FDataType>(RawData, Value);
}

void UBlackboardKeyType_Int::InitializeMemory(uint8* RawData) const
{
	new (RawData) FDataType(InvalidValue);
}

bool UBlackboardKeyType_Int::TestArithmeticOperation(const uint8* RawData, EArithmeticKeyOperation::Type Op, int32 OtherIntValue, float OtherFloatValue) const
{
	// Only the integer operand counts: a stored 5 passes Less against 7, whatever the float
	// argument holds.
	return TestArithmetic(GetValue(this, RawData), OtherIntValue, Op);
}

EBlackboardCompare::Type UBlackboardKeyType_Int::CompareValues(const uint8* RawDataA, const uint8* RawDataB) const
{
	// Gives a full order: 3 against 8 is Less.
	return CompareNumbers(GetValue(this, RawDataA), GetValue(this, RawDataB));
}

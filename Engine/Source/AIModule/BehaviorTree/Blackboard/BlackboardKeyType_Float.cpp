/*
 * Stores a float in the blackboard's memory and supports arithmetic tests on it. Tests against a
 * fixed number are exact, while comparing two keys allows a small tolerance, so the two can
 * disagree about nearly equal values.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"

#include "Math/UnrealMathUtility.h"

#include <new>

const UBlackboardKeyType_Float::FDataType UBlackboardKeyType_Float::InvalidValue = 0.f;

UBlackboardKeyType_Float::UBlackboardKeyType_Float()
{
	ValueSize = sizeof(FDataType);
	SupportedOp = EBlackboardKeyOperation::Arithmetic;
}

UBlackboardKeyType_Float::FDataType UBlackboardKeyType_Float::GetValue(const UBlackboardKeyType_Float* KeyOb, const uint8* RawData)
{
	return GetValueFromMemory<FDataType>(RawData);
}

bool UBlackboardKeyType_Float::SetValue(UBlackboardKeyType_Float* KeyOb, uint8* RawData, FDataType Value)
{
	return SetValueInMemory<FDataType>(RawData, Value);
}

void UBlackboardKeyType_Float::InitializeMemory(uint8* RawData) const
{
	new (RawData) FDataType(InvalidValue);
}

bool UBlackboardKeyType_Float::TestArithmeticOperation(const uint8* RawData, EArithmeticKeyOperation::Type Op, int32 OtherIntValue, float OtherFloatValue) const
{
	// Uses only the float operand. No tolerance applies: a stored 2.00005 fails Equal against 2.
	return TestArithmetic(GetValue(this, RawData), OtherFloatValue, Op);
}

// The tolerance check has to come before the ordering: 2.00005 against 2 gives Equal rather than
// Greater, while 2 against 2.5 still gives Less.
EBlackboardCompare::Type UBlackboardKeyType_Float::CompareValues(const uint8* RawDataA, const uint8* RawDataB) const
{
	const float A = GetValue(this, RawDataA);
	const float B = GetValue(this, RawDataB);
	// Entries that were computed apart (two distances) count as equal within the engine's small tolerance.
	return FMath::IsNearlyEqual(A, B, KINDA_SMALL_NUMBER) ? EBlackboardCompare::Equal : CompareNumbers(A, B);
}

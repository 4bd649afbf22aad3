/*
 * Stores an enumeration value as a single byte and treats it as a number for tests and ordering.
 * EnumType isn't consulted when a value is stored; it only narrows selector filtering and names
 * the key in messages.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Enum.h"

#include "UObject/Enum.h"

#include <new>

const UBlackboardKeyType_Enum::FDataType UBlackboardKeyType_Enum::InvalidValue = 0;

UBlackboardKeyType_Enum::UBlackboardKeyType_Enum()
{
	ValueSize = sizeof(FDataType);
	SupportedOp = EBlackboardKeyOperation::Arithmetic;
}

UBlackboardKeyType_Enum::FDataType UBlackboardKeyType_Enum::GetValue(const UBlackboardKeyType_Enum* KeyOb, const uint8* RawData)
{
	return GetValueFromMemory<FDataType>(RawData);
}

bool UBlackboardKeyType_Enum::SetValue(UBlackboardKeyType_Enum* KeyOb, uint8* RawData, FDataType Value)
{
	return SetValueInMemory<FDataType>(RawData, Value);
}

void UBlackboardKeyType_Enum::InitializeMemory(uint8* RawData) const
{
	new (RawData) FDataType(InvalidValue);
}

bool UBlackboardKeyType_Enum::TestArithmeticOperation(const uint8* RawData, EArithmeticKeyOperation::Type Op, int32 OtherIntValue, float OtherFloatValue) const
{
	// Both sides are compared as int32, so the test number is not cut to a byte: a stored 44 does
	// not equal 300. The float argument is ignored.
	return TestArithmetic<int32>(GetValue(this, RawData), OtherIntValue, Op);
}

EBlackboardCompare::Type UBlackboardKeyType_Enum::CompareValues(const uint8* RawDataA, const uint8* RawDataB) const
{
	return CompareNumbers(GetValue(this, RawDataA), GetValue(this, RawDataB));
}

bool UBlackboardKeyType_Enum::IsAllowedByFilter(const FBlackboardKeyFilter& Filter) const
{
	if (Filter.KeyTypeClass.Get() != GetClass())
	{
		return false;
	}
	// A filter without an enum accepts every enum key; otherwise the very same UEnum is needed, so
	// a key with no EnumType is refused.
	return !Filter.EnumType || Filter.EnumType == EnumType;
}

FString UBlackboardKeyType_Enum::DescribeSelf() const
{
	return FString::Printf(TEXT("Enum (%s)"), EnumType ? *EnumType->GetName() : TEXT("none"));
}

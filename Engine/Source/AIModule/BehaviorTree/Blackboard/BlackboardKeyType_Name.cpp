/*
 * Stores an FName in the blackboard's memory, constructed as NAME_None and then read and replaced
 * through the base class's typed helpers.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Name.h"

#include <new>

const UBlackboardKeyType_Name::FDataType UBlackboardKeyType_Name::InvalidValue = NAME_None;

UBlackboardKeyType_Name::UBlackboardKeyType_Name()
{
	ValueSize = sizeof(FDataType);
	SupportedOp = EBlackboardKeyOperation::Text;
}

UBlackboardKeyType_Name::FDataType UBlackboardKeyType_Name::GetValue(const UBlackboardKeyType_Name* KeyOb, const uint8* RawData)
{
	return GetValueFromMemory<FDataType>(RawData);
}

bool UBlackboardKeyType_Name::SetValue(UBlackboardKeyType_Name* KeyOb, uint8* RawData, const FDataType& Value)
{
	// FName equality ignores case, so storing "patrol" over "Patrol" returns false and leaves the
	// old entry in place.
	return SetValueInMemory<FDataType>(RawData, Value);
}

void UBlackboardKeyType_Name::InitializeMemory(uint8* RawData) const
{
	new (RawData) FDataType(InvalidValue);
}

// Reports only equality, not alphabetical order; "Patrol" and "patrol" are Equal.
EBlackboardCompare::Type UBlackboardKeyType_Name::CompareValues(const uint8* RawDataA, const uint8* RawDataB) const
{
	return GetValue(this, RawDataA) == GetValue(this, RawDataB) ? EBlackboardCompare::Equal : EBlackboardCompare::NotEqual;
}

/*
 * Keeps an FString inside a blackboard's raw value bytes: InitializeMemory constructs it in place,
 * the accessors reinterpret the bytes as that live object, and FreeMemory ends its life.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_String.h"

#include <new>

const UBlackboardKeyType_String::FDataType UBlackboardKeyType_String::InvalidValue;

UBlackboardKeyType_String::UBlackboardKeyType_String()
{
	ValueSize = sizeof(FDataType);
	SupportedOp = EBlackboardKeyOperation::Text;
}

UBlackboardKeyType_String::FDataType UBlackboardKeyType_String::GetValue(const UBlackboardKeyType_String* KeyOb, const uint8* RawData)
{
	return *reinterpret_cast<const FDataType*>(RawData);
}

bool UBlackboardKeyType_String::SetValue(UBlackboardKeyType_String* KeyOb, uint8* RawData, const FDataType& Value)
{
	// Stored values compare case-sensitively: a change of case is a change.
	FDataType& Current = *reinterpret_cast<FDataType*>(RawData);
	if (Current.Equals(Value))
	{
		return false;
	}
	Current = Value;
	return true;
}

void UBlackboardKeyType_String::InitializeMemory(uint8* RawData) const
{
	// The bytes hold no FString until this runs, and the assignments in SetValue and ClearValue
	// need a live one.
	new (RawData) FDataType();
}

void UBlackboardKeyType_String::FreeMemory(uint8* RawData) const
{
	// Releases the characters the string owns on the heap; the bytes themselves stay with the
	// caller.
	reinterpret_cast<FDataType*>(RawData)->~FDataType();
}

bool UBlackboardKeyType_String::ClearValue(uint8* RawData) const
{
	FDataType& Current = *reinterpret_cast<FDataType*>(RawData);
	const bool bChanged = !Current.IsEmpty();
	// A live empty string stays behind, so FreeMemory is still due.
	Current = FDataType();
	return bChanged;
}

EBlackboardCompare::Type UBlackboardKeyType_String::CompareValues(const uint8* RawDataA, const uint8* RawDataB) const
{
	return GetValue(this, RawDataA).Equals(GetValue(this, RawDataB)) ? EBlackboardCompare::Equal : EBlackboardCompare::NotEqual;
}

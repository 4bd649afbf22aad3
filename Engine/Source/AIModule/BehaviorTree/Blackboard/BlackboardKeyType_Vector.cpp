/*
 * Stores a location as a plain FVector in a blackboard's value bytes, with
 * FAISystem::InvalidLocation standing for unset from construction on.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"

#include "AITypes.h"

#include <new>

const UBlackboardKeyType_Vector::FDataType UBlackboardKeyType_Vector::InvalidValue = FAISystem::InvalidLocation;

UBlackboardKeyType_Vector::UBlackboardKeyType_Vector()
{
	ValueSize = sizeof(FDataType);
	SupportedOp = EBlackboardKeyOperation::Basic;
}

UBlackboardKeyType_Vector::FDataType UBlackboardKeyType_Vector::GetValue(const UBlackboardKeyType_Vector* KeyOb, const uint8* RawData)
{
	return GetValueFromMemory<FDataType>(RawData);
}

bool UBlackboardKeyType_Vector::SetValue(UBlackboardKeyType_Vector* KeyOb, uint8* RawData, const FDataType& Value)
{
	FDataType& Current = *reinterpret_cast<FDataType*>(RawData);
	// Exact, unlike CompareValues: moving X from 1 to 1.00005 is stored and reported as a change,
	// though CompareValues calls the two equal.
	if (Current.X == Value.X && Current.Y == Value.Y && Current.Z == Value.Z)
	{
		return false;
	}
	Current = Value;
	return true;
}

void UBlackboardKeyType_Vector::InitializeMemory(uint8* RawData) const
{
	// Zeroed bytes would read as the world origin, a valid location, so the unset marker has to be
	// written.
	new (RawData) FDataType(FAISystem::InvalidLocation);
}

bool UBlackboardKeyType_Vector::TestBasicOperation(const uint8* RawData, EBasicKeyOperation::Type Op) const
{
	// An unset key reaches TestSet as false, and Op decides what that means for the test.
	return TestSet(FAISystem::IsValidLocation(GetValue(this, RawData)), Op);
}

EBlackboardCompare::Type UBlackboardKeyType_Vector::CompareValues(const uint8* RawDataA, const uint8* RawDataB) const
{
	// Two unset vectors are equal too: FLT_MAX less FLT_MAX is 0.
	return GetValue(this, RawDataA).Equals(GetValue(this, RawDataB), KINDA_SMALL_NUMBER) ? EBlackboardCompare::Equal : EBlackboardCompare::NotEqual;
}

/*
 * Stores a rotation in the blackboard's memory and marks an unset one with
 * FAISystem::InvalidRotation. A zero rotation is therefore a real, set value, and zeroed memory
 * would not count as unset.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Rotator.h"

#include "AITypes.h"

#include <new>

const UBlackboardKeyType_Rotator::FDataType UBlackboardKeyType_Rotator::InvalidValue = FAISystem::InvalidRotation;

UBlackboardKeyType_Rotator::UBlackboardKeyType_Rotator()
{
	ValueSize = sizeof(FDataType);
	SupportedOp = EBlackboardKeyOperation::Basic;
}

UBlackboardKeyType_Rotator::FDataType UBlackboardKeyType_Rotator::GetValue(const UBlackboardKeyType_Rotator* KeyOb, const uint8* RawData)
{
	return GetValueFromMemory<FDataType>(RawData);
}

bool UBlackboardKeyType_Rotator::SetValue(UBlackboardKeyType_Rotator* KeyOb, uint8* RawData, const FDataType& Value)
{
	return SetValueInMemory<FDataType>(RawData, Value);
}

void UBlackboardKeyType_Rotator::InitializeMemory(uint8* RawData) const
{
	new (RawData) FDataType(FAISystem::InvalidRotation);
}

bool UBlackboardKeyType_Rotator::TestBasicOperation(const uint8* RawData, EBasicKeyOperation::Type Op) const
{
	return TestSet(FAISystem::IsValidRotation(GetValue(this, RawData)), Op);
}

EBlackboardCompare::Type UBlackboardKeyType_Rotator::CompareValues(const uint8* RawDataA, const uint8* RawDataB) const
{
	const FRotator A = GetValue(this, RawDataA);
	const FRotator B = GetValue(this, RawDataB);
	// An unset rotation is matched exactly and kept out of the angle arithmetic below: two unset
	// keys are Equal, an unset and a set one NotEqual.
	if (!FAISystem::IsValidRotation(A) || !FAISystem::IsValidRotation(B))
	{
		return A == B ? EBlackboardCompare::Equal : EBlackboardCompare::NotEqual;
	}
	// Equals compares each axis as a wrapped angle within the tolerance, so yaw 0 and yaw 360 are
	// Equal here, although SetValue sees them as different values.
	return A.Equals(B, KINDA_SMALL_NUMBER) ? EBlackboardCompare::Equal : EBlackboardCompare::NotEqual;
}

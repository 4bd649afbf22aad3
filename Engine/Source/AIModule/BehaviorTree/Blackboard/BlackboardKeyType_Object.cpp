#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"

#include "UObject/WeakObjectPtr.h"

#include <new>

const UBlackboardKeyType_Object::FDataType UBlackboardKeyType_Object::InvalidValue = nullptr;

UBlackboardKeyType_Object::UBlackboardKeyType_Object()
{
	ValueSize = sizeof(FWeakObjectPtr);
	SupportedOp = EBlackboardKeyOperation::Basic;
	BaseClass = UObject::StaticClass();
}

UBlackboardKeyType_Object::FDataType UBlackboardKeyType_Object::GetValue(const UBlackboardKeyType_Object* KeyOb, const uint8* RawData)
{
	return reinterpret_cast<const FWeakObjectPtr*>(RawData)->Get();
}

bool UBlackboardKeyType_Object::SetValue(UBlackboardKeyType_Object* KeyOb, uint8* RawData, FDataType Value)
{
	return SetValueInMemory<FWeakObjectPtr>(RawData, FWeakObjectPtr(Value));
}

void UBlackboardKeyType_Object::InitializeMemory(uint8* RawData) const
{
	new (RawData) FWeakObjectPtr();
}

bool UBlackboardKeyType_Object::TestBasicOperation(const uint8* RawData, EBasicKeyOperation::Type Op) const
{
	const bool bSet = GetValue(this, RawData) != nullptr;
	return Op == EBasicKeyOperation::Set ? bSet : !bSet;
}

EBlackboardCompare::Type UBlackboardKeyType_Object::CompareValues(const uint8* RawDataA, const uint8* RawDataB) const
{
	return GetValue(this, RawDataA) == GetValue(this, RawDataB) ? EBlackboardCompare::Equal : EBlackboardCompare::NotEqual;
}

bool UBlackboardKeyType_Object::IsAllowedByFilter(const FBlackboardKeyFilter& Filter) const
{
	if (Filter.KeyTypeClass.Get() != GetClass())
	{
		return false;
	}
	return !Filter.BaseClass || (BaseClass && BaseClass->IsChildOf(Filter.BaseClass));
}

FString UBlackboardKeyType_Object::DescribeSelf() const
{
	return FString::Printf(TEXT("Object (%s)"), BaseClass ? *BaseClass->GetName() : TEXT("none"));
}

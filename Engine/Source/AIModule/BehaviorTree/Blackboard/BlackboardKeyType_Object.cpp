/*
 * Stores an object as a weak pointer, so the key does not keep it alive. Callers pass and receive
 * raw pointers; SetValue wraps them and GetValue resolves them again, which is why a key can
 * become unset without being written.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"

#include "UObject/WeakObjectPtr.h"

#include <new>

const UBlackboardKeyType_Object::FDataType UBlackboardKeyType_Object::InvalidValue = nullptr;

UBlackboardKeyType_Object::UBlackboardKeyType_Object()
{
	// The size comes from the stored weak pointer, not from FDataType, which is only the type
	// callers see.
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
	return TestSet(GetValue(this, RawData) != nullptr, Op);
}

EBlackboardCompare::Type UBlackboardKeyType_Object::CompareValues(const uint8* RawDataA, const uint8* RawDataB) const
{
	// Resolves both sides first, so a reference to a destroyed object equals one that was never
	// set: both read null.
	return GetValue(this, RawDataA) == GetValue(this, RawDataB) ? EBlackboardCompare::Equal : EBlackboardCompare::NotEqual;
}

bool UBlackboardKeyType_Object::IsAllowedByFilter(const FBlackboardKeyFilter& Filter) const
{
	// Filters on the declared BaseClass, not on the object currently stored.
	return IsAllowedByClassFilter(Filter, BaseClass);
}

FString UBlackboardKeyType_Object::DescribeSelf() const
{
	return FString::Printf(TEXT("Object (%s)"), BaseClass ? *BaseClass->GetName() : TEXT("none"));
}

#pragma once

// UBlackboardKeyType: the type of one blackboard key. It lays out, initialises and compares the key's value in a
// blackboard's memory; subclasses name the C++ type (FDataType) and the invalid value reads return.

#include "BehaviorTree/BehaviorTreeTypes.h"
#include "UObject/Object.h"
#include "BlackboardKeyType.generated.h"

UCLASS(Abstract, EditInlineNew)
class AIMODULE_API UBlackboardKeyType : public UObject
{
	GENERATED_BODY()

public:
	UBlackboardKeyType() = default;

	// Layout
	/** Bytes one value takes in a blackboard's memory. */
	uint16 GetValueSize() const { return ValueSize; }
	/** Constructs the invalid value in place. */
	virtual void InitializeMemory(uint8* RawData) const;
	/** Destroys the value in place. */
	virtual void FreeMemory(uint8* RawData) const {}
	/** Puts the invalid value in place; true when the stored value changed. The base compares bytes, which suits
	 *  every trivially copyable value. */
	virtual bool ClearValue(uint8* RawData) const;

	// Tests for decorators
	/** The family of tests this type supports. */
	EBlackboardKeyOperation::Type GetTestOperation() const { return SupportedOp; }
	/** Set / not set (basic types). */
	virtual bool TestBasicOperation(const uint8* RawData, EBasicKeyOperation::Type Op) const { return false; }
	/** Comparison with a number (arithmetic types). */
	virtual bool TestArithmeticOperation(const uint8* RawData, EArithmeticKeyOperation::Type Op, int32 OtherIntValue, float OtherFloatValue) const { return false; }
	/** Orders two values of this same key type. */
	virtual EBlackboardCompare::Type CompareValues(const uint8* RawDataA, const uint8* RawDataB) const;

	// Selectors
	/** True when this key passes the filter of a key selector. */
	virtual bool IsAllowedByFilter(const FBlackboardKeyFilter& Filter) const;
	/** The type for messages ("Object (Actor)", "Int"). */
	virtual FString DescribeSelf() const;

protected:
	/** Reads a value stored at RawData. */
	template <typename T>
	static T GetValueFromMemory(const uint8* RawData)
	{
		return *reinterpret_cast<const T*>(RawData);
	}
	/** Stores a value at RawData; true when the stored value changed. */
	template <typename T>
	static bool SetValueInMemory(uint8* RawData, const T& Value)
	{
		T& Current = *reinterpret_cast<T*>(RawData);
		if (Current == Value)
		{
			return false;
		}
		Current = Value;
		return true;
	}

	/** Set / not set for a value that is set or not. */
	static bool TestSet(bool bIsSet, EBasicKeyOperation::Type Op)
	{
		return Op == EBasicKeyOperation::Set ? bIsSet : !bIsSet;
	}
	/** A filter for this key type whose base class, if any, this key's base class derives from. */
	bool IsAllowedByClassFilter(const FBlackboardKeyFilter& Filter, const UClass* KeyBaseClass) const;
	/** Applies an arithmetic test to two numbers. */
	template <typename T>
	static bool TestArithmetic(T Value, T Other, EArithmeticKeyOperation::Type Op)
	{
		switch (Op)
		{
		case EArithmeticKeyOperation::Equal: return Value == Other;
		case EArithmeticKeyOperation::NotEqual: return Value != Other;
		case EArithmeticKeyOperation::Less: return Value < Other;
		case EArithmeticKeyOperation::LessOrEqual: return Value <= Other;
		case EArithmeticKeyOperation::Greater: return Value > Other;
		case EArithmeticKeyOperation::GreaterOrEqual: return Value >= Other;
		}
		return false;
	}
	/** Orders two numbers. */
	template <typename T>
	static EBlackboardCompare::Type CompareNumbers(T A, T B)
	{
		return A < B ? EBlackboardCompare::Less : (B < A ? EBlackboardCompare::Greater : EBlackboardCompare::Equal);
	}

	uint16 ValueSize = 0;
	EBlackboardKeyOperation::Type SupportedOp = EBlackboardKeyOperation::Basic;
};

#pragma once

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BlackboardKeyType_Int.generated.h"

/** A whole number. */
UCLASS(EditInlineNew, meta = (DisplayName = "Int"))
class AIMODULE_API UBlackboardKeyType_Int : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	typedef int32 FDataType;
	/** What reads of an unset key, or of a key of another type, return. */
	static const FDataType InvalidValue;

	UBlackboardKeyType_Int();

	/** The value stored at RawData. */
	static FDataType GetValue(const UBlackboardKeyType_Int* KeyOb, const uint8* RawData);
	/** Stores the value; true when it changed. */
	static bool SetValue(UBlackboardKeyType_Int* KeyOb, uint8* RawData, FDataType Value);

	void InitializeMemory(uint8* RawData) const override;
	bool TestArithmeticOperation(const uint8* RawData, EArithmeticKeyOperation::Type Op, int32 OtherIntValue, float OtherFloatValue) const override;
	EBlackboardCompare::Type CompareValues(const uint8* RawDataA, const uint8* RawDataB) const override;
};

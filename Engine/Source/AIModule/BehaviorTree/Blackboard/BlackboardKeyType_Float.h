#pragma once

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BlackboardKeyType_Float.generated.h"

/** A floating-point number. */
UCLASS(EditInlineNew, meta = (DisplayName = "Float"))
class AIMODULE_API UBlackboardKeyType_Float : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	typedef float FDataType;
	/** What reads of an unset key, or of a key of another type, return. */
	static const FDataType InvalidValue;

	UBlackboardKeyType_Float();

	/** The value stored at RawData. */
	static FDataType GetValue(const UBlackboardKeyType_Float* KeyOb, const uint8* RawData);
	/** Stores the value; true when it changed. */
	static bool SetValue(UBlackboardKeyType_Float* KeyOb, uint8* RawData, FDataType Value);

	void InitializeMemory(uint8* RawData) const override;
	bool TestArithmeticOperation(const uint8* RawData, EArithmeticKeyOperation::Type Op, int32 OtherIntValue, float OtherFloatValue) const override;
	EBlackboardCompare::Type CompareValues(const uint8* RawDataA, const uint8* RawDataB) const override;
};

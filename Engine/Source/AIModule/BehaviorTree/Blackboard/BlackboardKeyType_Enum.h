#pragma once

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BlackboardKeyType_Enum.generated.h"

class UEnum;

/** A value of a byte-sized enumeration, stored as uint8; arithmetic tests compare it with IntValue. */
UCLASS(EditInlineNew, meta = (DisplayName = "Enum"))
class AIMODULE_API UBlackboardKeyType_Enum : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	typedef uint8 FDataType;
	/** What reads of an unset key, or of a key of another type, return. */
	static const FDataType InvalidValue;

	UBlackboardKeyType_Enum();

	/** The enumeration the key holds; selectors with an enum filter require the same one. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	UEnum* EnumType = nullptr;

	/** The stored value. */
	static FDataType GetValue(const UBlackboardKeyType_Enum* KeyOb, const uint8* RawData);
	/** Stores the value; true when it changed. */
	static bool SetValue(UBlackboardKeyType_Enum* KeyOb, uint8* RawData, FDataType Value);

	void InitializeMemory(uint8* RawData) const override;
	bool TestArithmeticOperation(const uint8* RawData, EArithmeticKeyOperation::Type Op, int32 OtherIntValue, float OtherFloatValue) const override;
	EBlackboardCompare::Type CompareValues(const uint8* RawDataA, const uint8* RawDataB) const override;
	bool IsAllowedByFilter(const FBlackboardKeyFilter& Filter) const override;
	FString DescribeSelf() const override;
};

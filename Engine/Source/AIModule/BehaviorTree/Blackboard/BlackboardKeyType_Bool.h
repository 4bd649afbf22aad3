#pragma once

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BlackboardKeyType_Bool.generated.h"

/** A flag; "set" means true. */
UCLASS(EditInlineNew, meta = (DisplayName = "Bool"))
class AIMODULE_API UBlackboardKeyType_Bool : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	typedef bool FDataType;
	/** What reads of an unset key, or of a key of another type, return. */
	static const FDataType InvalidValue;

	UBlackboardKeyType_Bool();

	/** The value stored at RawData. */
	static FDataType GetValue(const UBlackboardKeyType_Bool* KeyOb, const uint8* RawData);
	/** Stores the value; true when it changed. */
	static bool SetValue(UBlackboardKeyType_Bool* KeyOb, uint8* RawData, FDataType Value);

	void InitializeMemory(uint8* RawData) const override;
	bool TestBasicOperation(const uint8* RawData, EBasicKeyOperation::Type Op) const override;
	EBlackboardCompare::Type CompareValues(const uint8* RawDataA, const uint8* RawDataB) const override;
};

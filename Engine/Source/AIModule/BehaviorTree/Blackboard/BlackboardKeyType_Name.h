#pragma once

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BlackboardKeyType_Name.generated.h"

/** A name; unset is None. */
UCLASS(EditInlineNew, meta = (DisplayName = "Name"))
class AIMODULE_API UBlackboardKeyType_Name : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	typedef FName FDataType;
	/** What reads of an unset key, or of a key of another type, return. */
	static const FDataType InvalidValue;

	UBlackboardKeyType_Name();

	/** The value stored at RawData. */
	static FDataType GetValue(const UBlackboardKeyType_Name* KeyOb, const uint8* RawData);
	/** Stores the value; true when it changed. */
	static bool SetValue(UBlackboardKeyType_Name* KeyOb, uint8* RawData, const FDataType& Value);

	void InitializeMemory(uint8* RawData) const override;
	EBlackboardCompare::Type CompareValues(const uint8* RawDataA, const uint8* RawDataB) const override;
};

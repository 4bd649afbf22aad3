#pragma once

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BlackboardKeyType_String.generated.h"

/** A string; unset is empty. */
UCLASS(EditInlineNew, meta = (DisplayName = "String"))
class AIMODULE_API UBlackboardKeyType_String : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	typedef FString FDataType;
	/** What reads of an unset key, or of a key of another type, return. */
	static const FDataType InvalidValue;

	UBlackboardKeyType_String();

	/** The value stored at RawData. */
	static FDataType GetValue(const UBlackboardKeyType_String* KeyOb, const uint8* RawData);
	/** Stores the value; true when it changed. */
	static bool SetValue(UBlackboardKeyType_String* KeyOb, uint8* RawData, const FDataType& Value);

	void InitializeMemory(uint8* RawData) const override;
	void FreeMemory(uint8* RawData) const override;
	bool ClearValue(uint8* RawData) const override;
	EBlackboardCompare::Type CompareValues(const uint8* RawDataA, const uint8* RawDataB) const override;
};

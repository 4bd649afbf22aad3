#pragma once

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BlackboardKeyType_Vector.generated.h"

/** A location; unset is FAISystem::InvalidLocation. */
UCLASS(EditInlineNew, meta = (DisplayName = "Vector"))
class AIMODULE_API UBlackboardKeyType_Vector : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	typedef FVector FDataType;
	/** What reads of an unset key, or of a key of another type, return. */
	static const FDataType InvalidValue;

	UBlackboardKeyType_Vector();

	/** The value stored at RawData. */
	static FDataType GetValue(const UBlackboardKeyType_Vector* KeyOb, const uint8* RawData);
	/** Stores the value; true when it changed. */
	static bool SetValue(UBlackboardKeyType_Vector* KeyOb, uint8* RawData, const FDataType& Value);

	void InitializeMemory(uint8* RawData) const override;
	bool TestBasicOperation(const uint8* RawData, EBasicKeyOperation::Type Op) const override;
	EBlackboardCompare::Type CompareValues(const uint8* RawDataA, const uint8* RawDataB) const override;
};

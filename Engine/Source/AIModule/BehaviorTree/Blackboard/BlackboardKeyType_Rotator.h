#pragma once

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BlackboardKeyType_Rotator.generated.h"

/** A rotation; unset is FAISystem::InvalidRotation. */
UCLASS(EditInlineNew, meta = (DisplayName = "Rotator"))
class AIMODULE_API UBlackboardKeyType_Rotator : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	typedef FRotator FDataType;
	/** What reads of an unset key, or of a key of another type, return. */
	static const FDataType InvalidValue;

	UBlackboardKeyType_Rotator();

	/** The value stored at RawData. */
	static FDataType GetValue(const UBlackboardKeyType_Rotator* KeyOb, const uint8* RawData);
	/** Stores the value; true when it changed. */
	static bool SetValue(UBlackboardKeyType_Rotator* KeyOb, uint8* RawData, const FDataType& Value);

	void InitializeMemory(uint8* RawData) const override;
	bool TestBasicOperation(const uint8* RawData, EBasicKeyOperation::Type Op) const override;
	EBlackboardCompare::Type CompareValues(const uint8* RawDataA, const uint8* RawDataB) const override;
};

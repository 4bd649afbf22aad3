#pragma once

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BlackboardKeyType_Class.generated.h"

/** A class reference. */
UCLASS(EditInlineNew, meta = (DisplayName = "Class"))
class AIMODULE_API UBlackboardKeyType_Class : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	typedef UClass* FDataType;
	/** What reads of an unset key, or of a key of another type, return. */
	static const FDataType InvalidValue;

	UBlackboardKeyType_Class();

	/** The class the key's classes are meant to derive from; selectors filter on it. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	UClass* BaseClass = nullptr;

	/** The stored class. */
	static FDataType GetValue(const UBlackboardKeyType_Class* KeyOb, const uint8* RawData);
	/** Stores the class; true when it changed. */
	static bool SetValue(UBlackboardKeyType_Class* KeyOb, uint8* RawData, FDataType Value);

	void InitializeMemory(uint8* RawData) const override;
	bool TestBasicOperation(const uint8* RawData, EBasicKeyOperation::Type Op) const override;
	EBlackboardCompare::Type CompareValues(const uint8* RawDataA, const uint8* RawDataB) const override;
	bool IsAllowedByFilter(const FBlackboardKeyFilter& Filter) const override;
	FString DescribeSelf() const override;
};

#pragma once

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BlackboardKeyType_Object.generated.h"

/** A weak reference to an object: a destroyed object reads null. */
UCLASS(EditInlineNew, meta = (DisplayName = "Object"))
class AIMODULE_API UBlackboardKeyType_Object : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	typedef UObject* FDataType;
	/** What reads of an unset key, or of a key of another type, return. */
	static const FDataType InvalidValue;

	UBlackboardKeyType_Object();

	/** The class the key's objects are meant to be of; selectors filter on it. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	UClass* BaseClass = nullptr;

	/** The stored object, or null once it is destroyed. */
	static FDataType GetValue(const UBlackboardKeyType_Object* KeyOb, const uint8* RawData);
	/** Stores a weak reference; true when it changed. */
	static bool SetValue(UBlackboardKeyType_Object* KeyOb, uint8* RawData, FDataType Value);

	void InitializeMemory(uint8* RawData) const override;
	bool TestBasicOperation(const uint8* RawData, EBasicKeyOperation::Type Op) const override;
	/** Objects compare by identity. */
	EBlackboardCompare::Type CompareValues(const uint8* RawDataA, const uint8* RawDataB) const override;
	bool IsAllowedByFilter(const FBlackboardKeyFilter& Filter) const override;
	FString DescribeSelf() const override;
};

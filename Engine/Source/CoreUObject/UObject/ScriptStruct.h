#pragma once

// UScriptStruct: a reflected structure, with the construction, destruction and copy operations of its C++ type.

#include "UObject/Struct.h"
#include "ScriptStruct.generated.h"

/** The C++ operations of a value type, used by reflection wherever values are created or copied. */
struct FTypeOps
{
	void (*Construct)(void* Dest) = nullptr;
	void (*Destruct)(void* Dest) = nullptr;
	/** Assignment: the type's own copy assignment is used, so custom rules (such as a kept queue) hold. */
	void (*Copy)(void* Dest, const void* Src) = nullptr;
	/** Equality, or null when the type has none. */
	bool (*Equals)(const void* A, const void* B) = nullptr;
	int32 Size = 0;
	int32 Alignment = 1;
};

UCLASS()
class COREUOBJECT_API UScriptStruct : public UStruct
{
	GENERATED_BODY()

public:
	UScriptStruct() = default;
	explicit UScriptStruct(const FObjectInitializer& ObjectInitializer) : UStruct(ObjectInitializer) {}

	void SetOps(const FTypeOps* InOps) { Ops = InOps; }
	const FTypeOps* GetOps() const { return Ops; }

	/** Constructs instances in place with the C++ default constructor. */
	void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
	void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;
	void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;
	/** Value equality when the type has operator==, else field by field through reflection. */
	bool CompareScriptStruct(const void* A, const void* B) const;
	int32 GetStructureSize() const { return Ops ? Ops->Size : GetPropertiesSize(); }
	/** "FVector", "FActorPool". */
	FString GetStructCPPName() const { return GetCppName(); }

private:
	const FTypeOps* Ops = nullptr;
};

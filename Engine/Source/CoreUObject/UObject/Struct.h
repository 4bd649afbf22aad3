#pragma once

// UStruct: a reflected type with properties: the base of classes, script structs and functions.

#include "UObject/Field.h"
#include "Struct.generated.h"

class FProperty;

UCLASS(Abstract)
class COREUOBJECT_API UStruct : public UField
{
	GENERATED_BODY()

public:
	UStruct() = default;
	explicit UStruct(const FObjectInitializer& ObjectInitializer) : UField(ObjectInitializer) {}
	~UStruct() override;

	UStruct* GetSuperStruct() const { return SuperStruct; }
	void SetSuperStruct(UStruct* InSuper) { SuperStruct = InSuper; }
	/** Reflexive: a struct is a child of itself. */
	bool IsChildOf(const UStruct* SomeBase) const;

	/** Every property, base first, each in declaration order. Valid after linking. */
	const TArray<FProperty*>& GetProperties() const { return AllProperties; }
	/** The properties this type declares itself. */
	const TArray<FProperty*>& GetOwnProperties() const { return OwnProperties; }
	/** A property of this type or its bases by name (case-insensitive), or null. */
	FProperty* FindPropertyByName(FName InName) const;

	/** Size and alignment of an instance. */
	int32 GetPropertiesSize() const { return PropertiesSize; }
	int32 GetMinAlignment() const { return MinAlignment; }
	void SetPropertiesSize(int32 Size, int32 Alignment)
	{
		PropertiesSize = Size;
		MinAlignment = Alignment;
	}

	/** Takes ownership of a property declared by this type. */
	void AddOwnProperty(FProperty* Property);
	/** Resolves type references of the properties and builds the flattened list; bases link first. */
	virtual void Link();
	bool IsLinked() const { return bLinked; }

private:
	UStruct* SuperStruct = nullptr;
	TArray<FProperty*> OwnProperties;
	TArray<FProperty*> AllProperties;
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;
	bool bLinked = false;
};

#pragma once

// UEnum: a reflected enumeration with its enumerator names and values in declaration order.

#include "UObject/Field.h"
#include "Enum.generated.h"

UCLASS()
class COREUOBJECT_API UEnum : public UField
{
	GENERATED_BODY()

public:
	/** How the C++ enumeration is declared, which decides the qualified enumerator names. */
	enum class ECppForm : uint8
	{
		Regular,
		Namespaced,
		EnumClass
	};

	UEnum() = default;
	explicit UEnum(const FObjectInitializer& ObjectInitializer) : UField(ObjectInitializer) {}

	void SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InForm)
	{
		Names = InNames;
		CppForm = InForm;
	}
	ECppForm GetCppForm() const { return CppForm; }

	int32 NumEnums() const { return Names.Num(); }
	/** Short enumerator name ("AT_Music_1"). */
	FName GetNameByIndex(int32 Index) const;
	FString GetNameStringByIndex(int32 Index) const { return GetNameByIndex(Index).ToString(); }
	/** Qualified name as the engine spells it ("EAudioTrack::AT_Music_1" for enum classes and namespaced enums). */
	FString GetQualifiedNameByIndex(int32 Index) const;
	int64 GetValueByIndex(int32 Index) const;
	FName GetNameByValue(int64 Value) const;
	FString GetNameStringByValue(int64 Value) const { return GetNameByValue(Value).ToString(); }
	/** Accepts the short or the qualified name; INDEX_NONE when there is no such enumerator. */
	int64 GetValueByName(FName InName) const;
	int32 GetIndexByName(FName InName) const;
	int32 GetIndexByValue(int64 Value) const;
	bool IsValidEnumValue(int64 Value) const { return GetIndexByValue(Value) != INDEX_NONE; }
	int64 GetMaxEnumValue() const;
	FText GetDisplayNameTextByValue(int64 Value) const { return FText::FromString(GetNameStringByValue(Value)); }

private:
	TArray<TPair<FName, int64>> Names;
	ECppForm CppForm = ECppForm::EnumClass;
};

/** The reflected enumeration of a C++ enumeration type; defined by the generated code of each UENUM. */
template <typename TEnum>
UEnum* StaticEnum();

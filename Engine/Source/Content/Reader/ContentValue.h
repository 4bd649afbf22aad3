#pragma once

// FContentValue: one value of a content or configuration file, with the field that names it in messages, read into
// the engine's types. Every read checks the written form and returns false with "file:line:col: Field: message" in
// the reader's error. A value may also stand for a key the file leaves out: read as required, every read fails with
// "missing key"; read as optional, every read succeeds and writes nothing, and views made from it are left out too.

#include "Assets/AssetLoader.h"
#include "CoreMinimal.h"
#include "Json/JsonValue.h"
#include "UObject/Enum.h"

#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>

class FContentObject;
class FContentReader;
class FProperty;
class UClass;
class UFunction;
class UObject;
class UStruct;
struct FContentPath;

class FContentValue
{
public:
	/** An empty view, to be assigned (out-parameters). */
	FContentValue() = default;
	/** A value of the reader's document; Field names it in messages. */
	FContentValue(const FContentReader& InReader, const FJsonValue& InValue, FString InField);

	// What it is
	/** False for a key the file leaves out. */
	bool IsPresent() const { return Value != nullptr; }
	/** True for a written null. */
	bool IsNull() const { return Value && Value->IsNull(); }
	/** The value as written; only for present values. */
	const FJsonValue& GetJson() const;
	/** What messages call the value: "Actors[3].Location". */
	const FString& GetField() const { return Field; }
	/** The same value under another name, e.g. a placed actor's once its name is known. */
	FContentValue WithField(FString InField) const;
	/** The same value, a written null counting as left out (optional): for keys where null means none. */
	FContentValue NullAsLeftOut() const;
	/** The reader the value belongs to. */
	const FContentReader& GetReader() const { check(Reader); return *Reader; }

	// Errors
	/** Fails with Message at the value ("file:line:col: Field: Message"). */
	bool Fail(const FString& Message) const;
	/** Fails with "expected <Expected>, found <what the value is>". */
	bool FailKind(const FString& Expected) const;

	// Scalars
	/** true or false. */
	bool Read(bool& Out) const;
	/** A string. */
	bool Read(FString& Out) const;
	/** A string as a name; "" and "None" are no name. A NUL character, which names cannot hold, is an error. */
	bool Read(FName& Out) const;
	/** A number within the float range. */
	bool Read(float& Out) const;
	/** A number from Min to Max (or up, when no Max is given). */
	bool Read(float& Out, float Min, float Max = std::numeric_limits<float>::max()) const;
	/** A number. */
	bool Read(double& Out) const;
	/** An integer within the int32 range. */
	bool Read(int32& Out) const;
	/** A name for an object of the file ("actor", "component"): letters, digits, '_' and '-', not "None". */
	bool ReadObjectName(FName& Out, const FString& What) const;
	/** True for a text that can name an object of a file: letters, digits, '_' and '-', not empty, not "None". */
	static bool IsValidObjectName(std::string_view Name);

	// Enumerations
	/** An enumerator of Enum, by its short ("Sleepy") or qualified ("ETestMood::Sleepy") name. */
	bool ReadEnum(const UEnum* Enum, int64& OutValue) const;
	/** An enumerator of a reflected enumeration type. */
	template <typename EnumType>
	bool ReadEnum(EnumType& Out) const;
	/** One of the names of a table; Expected lists them for the message ("a response (Ignore, Overlap or Block)"). */
	template <typename EnumType>
	bool ReadEnum(EnumType& Out, std::initializer_list<TPair<const TCHAR*, EnumType>> Names, const FString& Expected) const;

	// The math types' written forms
	/** [x, y, z]. */
	bool Read(FVector& Out) const;
	/** [x, y]. */
	bool Read(FVector2D& Out) const;
	/** [r, g, b, a] of numbers. */
	bool Read(FLinearColor& Out) const;
	/** [r, g, b, a] of integers from 0 to 255. */
	bool Read(FColor& Out) const;
	/** {"Pitch", "Yaw", "Roll"} in degrees; keys left out keep their values. */
	bool Read(FRotator& InOut) const;
	/** {"Location", "Rotation", "Scale"}; parts left out keep their values. */
	bool Read(FTransform& InOut) const;
	/** Any of the forms above, kept only when the key is written. */
	template <typename ValueType>
	bool Read(std::optional<ValueType>& Out) const;

	// References
	/**
	 * A class path ("/Script/Engine.Actor", or a data class "/Game/Blueprints/BP_Bandit", loaded on demand) of Base or
	 * below (any class when null). Read for an asset being built, the asset waits for a data class to finish.
	 */
	bool ReadClass(UClass*& Out, const UClass* Base, EAssetReentry Reentry = EAssetReentry::AllowPublished) const;
	/** A content path "/Game/..." checked for syntax, without touching a file. */
	bool ReadAssetPath(FContentPath& Out) const;
	/** The object of the asset a content path names, loaded on demand, which must be a Class when given. */
	bool ReadAsset(UObject*& Out, const UClass* Class) const;
	/** A property of Type by its reflected name; Owner names Type in the message ("class Bandit"). */
	bool ReadProperty(const UStruct* Type, const FString& Owner, const FProperty*& Out) const;
	/** A function of Class (or its bases) by its reflected name. */
	bool ReadFunction(const UClass* Class, UFunction*& Out) const;

	// Containers
	/** An object; Expected is what the message asks for instead ("an object of property values"). */
	bool ReadObject(FContentObject& Out, const FString& Expected) const;
	/** An object holding no key but Keys; What names it in messages about keys ("a placed actor"). */
	bool ReadObject(FContentObject& Out, const FString& Expected, const FString& What, std::initializer_list<std::string_view> Keys) const;
	/** An array, each element visited in order as "Field[Index]" until a visit returns false. */
	bool ForEachElement(const FString& Expected, TFunctionRef<bool(const FContentValue& Element, int32 Index)> Visit) const;
	/** Elements of an array, which must be one. */
	int32 Num() const { return Value ? Value->Num() : 0; }

private:
	friend class FContentObject;

	/** A key Owner leaves out. */
	FContentValue(const FContentReader& InReader, const FJsonValue& InOwner, const FString& InOwnerField, std::string_view InKey, bool bInRequired);

	/** What a read of a left-out key gives: the missing-key error when it is required, success otherwise. */
	bool ReadMissing() const;
	/** True when the value is written and of Kind; reads that find otherwise return NotRead. */
	bool IsReadable(EJsonKind Kind) const { return Value && Value->GetKind() == Kind; }
	/** The end of a read that is not IsReadable: ReadMissing for a left-out key, else "expected <Expected>, found ...". */
	bool NotRead(const FString& Expected) const { return Value ? FailKind(Expected) : ReadMissing(); }
	/** Reads exactly Count numbers within the float range; Form names them ("[x, y, z]"). */
	bool ReadFloats(int32 Count, const char* Form, float* Out) const;
	bool FailEnum(const FString& Expected) const;
	static bool IsQualifiedElsewhere(const UEnum* Enum, std::string_view Name);

	const FContentReader* Reader = nullptr;
	const FJsonValue* Value = nullptr;
	FString Field;
	// A left-out key: the object it is missing from, and whether that is an error.
	const FJsonValue* Owner = nullptr;
	FString OwnerField;
	FString MissingKey;
	bool bRequired = false;
};

template <typename EnumType>
bool FContentValue::ReadEnum(EnumType& Out) const
{
	int64 Enumerator = 0;
	if (!ReadEnum(StaticEnum<EnumType>(), Enumerator))
	{
		return false;
	}
	if (IsPresent())
	{
		Out = static_cast<EnumType>(Enumerator);
	}
	return true;
}

template <typename EnumType>
bool FContentValue::ReadEnum(EnumType& Out, std::initializer_list<TPair<const TCHAR*, EnumType>> Names, const FString& Expected) const
{
	if (!IsPresent())
	{
		return ReadMissing();
	}
	if (Value->IsString())
	{
		for (const TPair<const TCHAR*, EnumType>& Name : Names)
		{
			if (Value->AsString() == Name.Key)
			{
				Out = Name.Value;
				return true;
			}
		}
	}
	return FailEnum(Expected);
}

template <typename ValueType>
bool FContentValue::Read(std::optional<ValueType>& Out) const
{
	if (!IsPresent())
	{
		return ReadMissing();
	}
	// Rotators and transforms keep what is left out of them: they start from none and the identity.
	ValueType Parsed{};
	if constexpr (std::is_same_v<ValueType, FRotator>)
	{
		Parsed = FRotator::ZeroRotator;
	}
	if (!Read(Parsed))
	{
		return false;
	}
	Out = Parsed;
	return true;
}

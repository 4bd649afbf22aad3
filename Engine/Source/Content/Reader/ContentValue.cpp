/*
 * Converts one JSON value into a typed C++ value, or fails with a message at its place in the
 * file. A view either points at a written value or stands for a left-out key; reading a left-out
 * optional key returns true and leaves plain outputs untouched, so code that goes on to use the
 * result must test Value first. Number, vector, colour and class reads assign their output after
 * their checks, while rotators and transforms are merged key by key into what is already there.
 * Views point into the parsed document and at the reader, so both must outlive them.
 */
#include "Reader/ContentValue.h"

#include "Assets/AssetLoader.h"
#include "Misc/CString.h"
#include "Paths/ContentPath.h"
#include "Reader/ContentError.h"
#include "Reader/ContentObject.h"
#include "Reader/ContentReader.h"
#include "UObject/Class.h"
#include "UObject/Enum.h"
#include "UObject/Function.h"
#include "UObject/UObjectGlobals.h"

#include <limits>
#include <string>

namespace
{
	// Spelled out as ASCII ranges, so the answer does not depend on the locale, and the bytes of a
	// multi-byte UTF-8 character are refused.
	bool IsNameChar(char C)
	{
		return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_' || C == '-';
	}

	FString ElementField(const FString& Field, int32 Index)
	{
		return Field + "[" + FString::FromInt(Index) + "]";
	}

	FString ListEnumerators(const UEnum* Enum)
	{
		FString List;
		for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
		{
			List += (Index == 0 ? "" : ", ") + Enum->GetNameStringByIndex(Index);
		}
		return List;
	}

	/** "must be from 0 to 1", "must not be negative", ...: the rule a number broke. */
	FString DescribeRange(float Min, float Max)
	{
		// A limit at the largest float, or beyond it, counts as no limit. Min 0 with no upper
		// limit gives "must not be negative"; Min 1 gives "must be at least 1".
		const bool bMin = Min > -std::numeric_limits<float>::max();
		const bool bMax = Max < std::numeric_limits<float>::max();
		if (bMin && bMax)
		{
			return "must be from " + FContentError::Number(Min) + " to " + FContentError::Number(Max);
		}
		if (bMax)
		{
			return "must be at most " + FContentError::Number(Max);
		}
		return Min == 0.f ? FString("must not be negative") : "must be at least " + FContentError::Number(Min);
	}
}

FContentValue::FContentValue(const FContentReader& InReader, const FJsonValue& InValue, FString InField)
	: Reader(&InReader)
	, Value(&InValue)
	, Field(MoveTemp(InField))
{
}

// Makes the view of a key that is not written. Value is not set; the owner supplies the location
// for messages, and Field is still the full name, such as "Mesh.bVisible".
FContentValue::FContentValue(const FContentReader& InReader, const FJsonValue& InOwner, const FString& InOwnerField, std::string_view InKey, bool bInRequired)
	: Reader(&InReader)
	, Field(InOwnerField.IsEmpty() ? FString(InKey) : InOwnerField + "." + FString(InKey))
	, Owner(&InOwner)
	, OwnerField(InOwnerField)
	, MissingKey(InKey)
	, bRequired(bInRequired)
{
}

const FJsonValue& FContentValue::GetJson() const
{
	check(Value);
	return *Value;
}

// Changes Field alone. A missing-key message uses OwnerField, so it still shows the earlier name.
FContentValue FContentValue::WithField(FString InField) const
{
	FContentValue Renamed = *this;
	Renamed.Field = MoveTemp(InField);
	return Renamed;
}

// Lets a written null mean the same as a left-out key, even for a required one.
FContentValue FContentValue::NullAsLeftOut() const
{
	FContentValue Result = *this;
	if (IsNull())
	{
		Result.Value = nullptr;
		// Must be cleared along with Value: a view made from a written value was given no Owner,
		// which ReadMissing would dereference if the key still counted as required.
		Result.bRequired = false;
	}
	return Result;
}

// Uses the most exact location there is: the value itself, then the object that lacks the key, and
// otherwise an empty location.
bool FContentValue::Fail(const FString& Message) const
{
	if (Value)
	{
		return GetReader().Fail(FContentError::At(*Value, Field, Message));
	}
	return GetReader().Fail(Owner ? FContentError::At(*Owner, Field, Message) : FContentError::At(FJsonLocation(), Field, Message));
}

bool FContentValue::FailKind(const FString& Expected) const
{
	check(Value);
	return GetReader().Fail(FContentError::WrongKind(*Value, Field, Expected));
}

// The message is named after the enclosing object, since the key itself has no place in the file:
// "Name" left out of "Actors[3]" reads "Actors[3]: missing key "Name"".
bool FContentValue::ReadMissing() const
{
	if (!bRequired)
	{
		return true;
	}
	return GetReader().Fail(FContentError::At(*Owner, OwnerField, "missing key " + FContentError::Quote(MissingKey.View())));
}

bool FContentValue::Read(bool& Out) const
{
	if (!IsReadable(EJsonKind::Bool))
	{
		return NotRead("a boolean");
	}
	Out = Value->AsBool();
	return true;
}

bool FContentValue::Read(FString& Out) const
{
	if (!IsReadable(EJsonKind::String))
	{
		return NotRead("a string");
	}
	Out = Value->AsString();
	return true;
}

bool FContentValue::Read(FName& Out) const
{
	if (!IsReadable(EJsonKind::String))
	{
		return NotRead("a string");
	}
	// Checked on the JSON string before the FName is made, because a JSON string can hold an
	// escaped NUL.
	if (Value->AsString().find('\0') != std::string::npos)
	{
		return Fail(FContentError::Quote(Value->AsString()) + " holds a NUL character, which names cannot hold");
	}
	Out = FName(std::string_view(Value->AsString()));
	return true;
}

bool FContentValue::Read(float& Out) const
{
	if (!IsReadable(EJsonKind::Number))
	{
		return NotRead("a number");
	}
	if (!Value->FitsFloat())
	{
		return Fail(FString(Value->GetNumberText()) + " is out of range for float");
	}
	Out = Value->AsFloat();
	return true;
}

bool FContentValue::Read(float& Out, float Min, float Max) const
{
	float Number = 0.f;
	if (!Read(Number))
	{
		return false;
	}
	// Number is still 0 when the key was left out. Without this return, a range from 1 to 10 would
	// refuse a key nobody wrote, and the message would dereference a null Value.
	if (!Value)
	{
		return true;
	}
	if (Number < Min || Number > Max)
	{
		return Fail(DescribeRange(Min, Max) + " (found " + FString(Value->GetNumberText()) + ")");
	}
	Out = Number;
	return true;
}

bool FContentValue::Read(double& Out) const
{
	if (!IsReadable(EJsonKind::Number))
	{
		return NotRead("a number");
	}
	Out = Value->AsDouble();
	return true;
}

bool FContentValue::Read(int32& Out) const
{
	if (!IsReadable(EJsonKind::Number))
	{
		return NotRead("an integer");
	}
	// Split from the range check below so that the message fits the mistake: 2.5 is no integer,
	// while 3000000000 is one that int32 cannot hold.
	if (!Value->IsInteger())
	{
		return Fail("expected an integer, found " + FString(Value->GetNumberText()));
	}
	const std::optional<int32> Integer = Value->AsInteger<int32>();
	if (!Integer)
	{
		return Fail(FString(Value->GetNumberText()) + " is out of range for int32");
	}
	Out = *Integer;
	return true;
}

// Stricter than reading a plain FName: "None" is refused in any case, as are spaces, dots and
// slashes.
bool FContentValue::IsValidObjectName(std::string_view Name)
{
	if (Name.empty() || CString::EqualsIgnoreCase(Name, "None"))
	{
		return false;
	}
	for (const char C : Name)
	{
		if (!IsNameChar(C))
		{
			return false;
		}
	}
	return true;
}

bool FContentValue::ReadObjectName(FName& Out, const FString& What) const
{
	FString Text;
	if (!Read(Text))
	{
		return false;
	}
	// Text is empty for a left-out key and would fail the name check below.
	if (!Value)
	{
		return true;
	}
	if (!IsValidObjectName(Text.View()))
	{
		const bool bNone = CString::EqualsIgnoreCase(Text.View(), "None");
		return Fail(FContentError::Quote(Text.View()) + " is no valid " + What + " name " + (bNone ? "(it means no name at all)" : "(letters, digits, '_' and '-')"));
	}
	Out = FName(Text);
	return true;
}

// For an enum EMode, "Fast" and "EMode::Fast" give false, while "EOther::Fast" gives true. The
// prefix must match in case.
bool FContentValue::IsQualifiedElsewhere(const UEnum* Enum, std::string_view Name)
{
	return Name.find("::") != std::string_view::npos && !Name.starts_with((Enum->GetName() + "::").View());
}

bool FContentValue::ReadEnum(const UEnum* Enum, int64& OutValue) const
{
	check(Enum);
	if (!IsReadable(EJsonKind::String))
	{
		return NotRead("an enumerator name of " + Enum->GetName());
	}
	const std::string& Name = Value->AsString();
	// An empty string goes straight to the unknown-enumerator error without a lookup.
	const int32 Index = Name.empty() ? INDEX_NONE : Enum->GetIndexByName(FName(std::string_view(Name)));
	if (Index == INDEX_NONE || IsQualifiedElsewhere(Enum, Name))
	{
		return Fail("unknown enumerator " + FContentError::Quote(Name) + " of " + Enum->GetName() + " (one of " + ListEnumerators(Enum) + ")");
	}
	OutValue = Enum->GetValueByIndex(Index);
	return true;
}

// Needs a written value, as it looks at Value without a test. A string is quoted in the message;
// another kind is only named.
bool FContentValue::FailEnum(const FString& Expected) const
{
	return Fail("expected " + Expected + ", found " + (Value->IsString() ? FContentError::Quote(Value->AsString()) : FString(Value->GetKindName())));
}

// Callers must have ruled out a left-out key. Out may be partly filled on failure, which is why
// they pass a local array: [1, "x", 3] stores 1, then fails at "Location[1]" for a field named
// "Location".
bool FContentValue::ReadFloats(int32 Count, const char* Form, float* Out) const
{
	if (!Value->IsArray())
	{
		return FailKind(FString("an array ") + Form);
	}
	if (Value->Num() != Count)
	{
		return Fail(FString("expected ") + Form + " (" + FString::FromInt(Count) + " numbers), found " + FString::FromInt(Value->Num()) + " elements");
	}
	for (int32 Index = 0; Index < Count; ++Index)
	{
		if (!FContentValue(GetReader(), Value->GetElements()[static_cast<size_t>(Index)], ElementField(Field, Index)).Read(Out[Index]))
		{
			return false;
		}
	}
	return true;
}

bool FContentValue::Read(FVector& Out) const
{
	if (!Value)
	{
		return ReadMissing();
	}
	float Parts[3];
	if (!ReadFloats(3, "[x, y, z]", Parts))
	{
		return false;
	}
	Out = FVector(Parts[0], Parts[1], Parts[2]);
	return true;
}

bool FContentValue::Read(FVector2D& Out) const
{
	if (!Value)
	{
		return ReadMissing();
	}
	float Parts[2];
	if (!ReadFloats(2, "[x, y]", Parts))
	{
		return false;
	}
	Out = FVector2D(Parts[0], Parts[1]);
	return true;
}

bool FContentValue::Read(FLinearColor& Out) const
{
	if (!Value)
	{
		return ReadMissing();
	}
	float Parts[4];
	if (!ReadFloats(4, "[r, g, b, a]", Parts))
	{
		return false;
	}
	Out = FLinearColor(Parts[0], Parts[1], Parts[2], Parts[3]);
	return true;
}

bool FContentValue::Read(FColor& Out) const
{
	if (!IsReadable(EJsonKind::Array))
	{
		return NotRead("an array [r, g, b, a]");
	}
	if (Value->Num() != 4)
	{
		return Fail("expected [r, g, b, a] (4 integers from 0 to 255), found " + FString::FromInt(Value->Num()) + " elements");
	}
	uint8 Channels[4];
	for (int32 Index = 0; Index < 4; ++Index)
	{
		const FJsonValue& Element = Value->GetElements()[static_cast<size_t>(Index)];
		// Anything but a whole number that fits a uint8 leaves this empty: 255 is taken, 256 and
		// -1 are not. One message then covers wrong kinds and wrong numbers.
		const std::optional<uint8> Channel = Element.IsNumber() ? Element.AsInteger<uint8>() : std::nullopt;
		if (!Channel)
		{
			const FString Found = Element.IsNumber() ? FString(Element.GetNumberText()) : FString(Element.GetKindName());
			// The view of the element is made only to fail with the element's own location and
			// index.
			return FContentValue(GetReader(), Element, ElementField(Field, Index)).Fail("expected an integer from 0 to 255, found " + Found);
		}
		Channels[Index] = *Channel;
	}
	Out.R = Channels[0];
	Out.G = Channels[1];
	Out.B = Channels[2];
	Out.A = Channels[3];
	return true;
}

// Keys that are not written keep their angles: {"Yaw": 90} applied to pitch 10, yaw 20, roll 30
// gives 10, 90, 30. If a later key fails, the angles read before it stay changed.
bool FContentValue::Read(FRotator& InOut) const
{
	if (!Value)
	{
		return ReadMissing();
	}
	FContentObject Object;
	if (!ReadObject(Object, "an object {\"Pitch\", \"Yaw\", \"Roll\"}"))
	{
		return false;
	}
	return Object.ForEachMember([&](const FJsonMember& Member, const FContentValue& Part)
	{
		float* Target = Member.Key == "Pitch" ? &InOut.Pitch : Member.Key == "Yaw" ? &InOut.Yaw : Member.Key == "Roll" ? &InOut.Roll : nullptr;
		if (!Target)
		{
			return Object.FailAtKey(Member, Field + ": unknown rotator key " + FContentError::Quote(Member.Key) + " (keys are \"Pitch\", \"Yaw\" and \"Roll\")");
		}
		return Part.Read(*Target);
	});
}

// Parts that are not written stay as they are. Location and Scale are replaced whole, since their
// arrays must have three numbers, while Rotation is itself merged by key. Parts applied before a
// failing key stay applied.
bool FContentValue::Read(FTransform& InOut) const
{
	if (!Value)
	{
		return ReadMissing();
	}
	FContentObject Object;
	if (!ReadObject(Object, "an object {\"Location\", \"Rotation\", \"Scale\"}"))
	{
		return false;
	}
	return Object.ForEachMember([&](const FJsonMember& Member, const FContentValue& Part)
	{
		if (Member.Key == "Location" || Member.Key == "Scale")
		{
			FVector Vector;
			if (!Part.Read(Vector))
			{
				return false;
			}
			if (Member.Key == "Location")
			{
				InOut.SetLocation(Vector);
			}
			else
			{
				InOut.SetScale3D(Vector);
			}
			return true;
		}
		if (Member.Key == "Rotation")
		{
			// Starts from the present rotation, so that {"Yaw": 90} keeps the current pitch and
			// roll; a fresh rotator would lose them.
			FRotator Rotator = InOut.Rotator();
			if (!Part.Read(Rotator))
			{
				return false;
			}
			InOut.SetRotation(FQuat(Rotator));
			return true;
		}
		return Object.FailAtKey(Member, Field + ": unknown transform key " + FContentError::Quote(Member.Key) + " (keys are \"Location\", \"Rotation\" and \"Scale\")");
	});
}

// Takes two kinds of path: an asset path is loaded through the asset loader, with Reentry passed
// on to it, and another path is looked up among the classes that already exist. A null Base
// accepts any class.
bool FContentValue::ReadClass(UClass*& Out, const UClass* Base, EAssetReentry Reentry) const
{
	if (!IsReadable(EJsonKind::String))
	{
		return NotRead("a class path");
	}
	const FString Path(Value->AsString());
	FContentPath Parsed;
	FString Reason;
	if (!FContentPath::Parse(Path, Parsed, Reason))
	{
		return Fail(Reason + " (classes are written \"/Script/Module.Class\" or \"/Game/Folder/Asset\")");
	}
	UClass* Class = nullptr;
	const FLoadedAsset* Asset = nullptr;
	if (Parsed.IsAsset())
	{
		FString LoadError;
		Asset = FAssetLoader::Get().Load(Path, LoadError, Reentry);
		if (!Asset)
		{
			return Fail("cannot load " + Path + ": " + LoadError);
		}
		// An asset can load and still hold no object or one that is not a class; the cast below
		// relies on this test.
		if (!Asset->Object || !Asset->Object->IsA(UClass::StaticClass()))
		{
			return Fail(Path + " is a " + Asset->Type + " asset, not a class");
		}
		Class = static_cast<UClass*>(Asset->Object);
	}
	else
	{
		Class = FindObject<UClass>(*Path);
		if (!Class)
		{
			return Fail("unknown class " + Path);
		}
	}
	if (Base && !Class->IsChildOf(Base))
	{
		return Fail("class " + Path + " is not derived from " + Base->GetName());
	}
	// Reached only after the checks have passed, so a refused class leaves no dependency behind.
	// Asset is null for a class found by lookup, which needs no waiting, and a reader without an
	// asset has nothing that could wait.
	if (FAssetLoadContext* Dependent = GetReader().GetAsset(); Dependent && Asset)
	{
		// The second part records where the reference is written, as "file:line:col: Field".
		Dependent->FinishAfter.Add(FAssetDependency{ Asset, FContentError::Where(*Value) + ": " + Field });
	}
	Out = Class;
	return true;
}

// Checks the form of the path and that it names content, but loads nothing, so a path to an asset
// that does not exist passes here.
bool FContentValue::ReadAssetPath(FContentPath& Out) const
{
	if (!IsReadable(EJsonKind::String))
	{
		return NotRead("an asset path");
	}
	FContentPath Parsed;
	FString Reason;
	if (!FContentPath::Parse(FString(Value->AsString()), Parsed, Reason))
	{
		return Fail(Reason);
	}
	if (!Parsed.IsAsset())
	{
		return Fail(FContentError::Quote(Value->AsString()) + " is not a content path (\"/Game/...\")");
	}
	Out = MoveTemp(Parsed);
	return true;
}

bool FContentValue::ReadAsset(UObject*& Out, const UClass* Class) const
{
	FContentPath Path;
	if (!ReadAssetPath(Path))
	{
		return false;
	}
	// Path was never filled for a left-out key, so loading must not be tried.
	if (!Value)
	{
		return true;
	}
	FString LoadError;
	// No class is passed to the loader; the check below does that work, and its message can name
	// both the class found and the class wanted.
	UObject* Object = FAssetLoader::Get().LoadObject(Path.Text, nullptr, LoadError);
	if (!Object)
	{
		return Fail("cannot load " + Path.Text + ": " + LoadError);
	}
	if (Class && !Object->IsA(Class))
	{
		return Fail(FContentError::Quote(Path.Text.View()) + " is a " + Object->GetClass()->GetName() + ", not a " + Class->GetName());
	}
	Out = Object;
	return true;
}

// OwnerName serves only the message; the search is made in Type. A left-out optional key returns
// true without setting Out, so callers should give it a value beforehand.
bool FContentValue::ReadProperty(const UStruct* Type, const FString& OwnerName, const FProperty*& Out) const
{
	check(Type);
	FName Name;
	if (!Read(Name))
	{
		return false;
	}
	if (!Value)
	{
		return true;
	}
	// An empty or "None" name is not looked up and is reported as an unknown property.
	const FProperty* Property = Name.IsNone() ? nullptr : Type->FindPropertyByName(Name);
	if (!Property)
	{
		return Fail("unknown property " + FContentError::Quote(Value->AsString()) + " of " + OwnerName);
	}
	Out = Property;
	return true;
}

// Works as ReadProperty does, with the function looked up on Class: Out is set only when a
// function is found.
bool FContentValue::ReadFunction(const UClass* Class, UFunction*& Out) const
{
	check(Class);
	FName Name;
	if (!Read(Name))
	{
		return false;
	}
	if (!Value)
	{
		return true;
	}
	UFunction* Function = Name.IsNone() ? nullptr : Class->FindFunctionByName(Name);
	if (!Function)
	{
		return Fail("unknown function " + FContentError::Quote(Value->AsString()) + " of class " + Class->GetName());
	}
	Out = Function;
	return true;
}

bool FContentValue::ReadObject(FContentObject& Out, const FString& Expected) const
{
	if (!Value)
	{
		// Out is set even without a value, so that it carries the reader and field and its keys
		// read as left out. On a wrong kind, by contrast, Out is not touched.
		Out = FContentObject(*this);
		return ReadMissing();
	}
	if (!Value->IsObject())
	{
		return FailKind(Expected);
	}
	Out = FContentObject(*this);
	return true;
}

bool FContentValue::ReadObject(FContentObject& Out, const FString& Expected, const FString& What, std::initializer_list<std::string_view> Keys) const
{
	// The order matters: Out is valid for the key check only once the first read has succeeded. A
	// left-out optional object passes both.
	return ReadObject(Out, Expected) && Out.CheckKeys(Keys, What);
}

// Elements are named by index, such as "Items[2]", and the walk ends at the first visit that
// returns false. An empty array and a left-out optional key both return true without a visit, so
// the result does not tell them apart.
bool FContentValue::ForEachElement(const FString& Expected, TFunctionRef<bool(const FContentValue& Element, int32 Index)> Visit) const
{
	if (!IsReadable(EJsonKind::Array))
	{
		return NotRead(Expected);
	}
	const std::vector<FJsonValue>& Elements = Value->GetElements();
	for (size_t Index = 0; Index < Elements.size(); ++Index)
	{
		if (!Visit(FContentValue(GetReader(), Elements[Index], ElementField(Field, static_cast<int32>(Index))), static_cast<int32>(Index)))
		{
			return false;
		}
	}
	return true;
}

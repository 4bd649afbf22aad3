#include "Properties/PropertyValueReader.h"

#include "Assets/AssetLoader.h"
#include "Assets/ContentSyntax.h"
#include "Json/JsonError.h"
#include "Json/JsonGrammar.h"
#include "Paths/ContentPath.h"
#include "UObject/Class.h"
#include "UObject/Enum.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <new>

namespace
{
	FString At(const FJsonValue& Value, const FString& Label, const std::string& Message)
	{
		return FString(FJsonError::At(Value, Label.ToStdString() + ": " + Message));
	}

	FString WrongKind(const FJsonValue& Value, const FString& Label, std::string_view Expected)
	{
		return At(Value, Label, "expected " + std::string(Expected) + ", found " + std::string(Value.GetKindName()));
	}

	/** A default-constructed value of a property's type, for set elements and map keys before they are added. */
	class FScratchValue
	{
	public:
		explicit FScratchValue(const FProperty* InProperty)
			: Property(InProperty)
			, Memory(::operator new(static_cast<size_t>(InProperty->GetSize()), std::align_val_t(static_cast<size_t>(InProperty->GetMinAlignment()))))
		{
			Property->InitializeValue(Memory);
		}
		~FScratchValue()
		{
			Property->DestroyValue(Memory);
			::operator delete(Memory, std::align_val_t(static_cast<size_t>(Property->GetMinAlignment())));
		}
		FScratchValue(const FScratchValue&) = delete;
		FScratchValue& operator=(const FScratchValue&) = delete;

		void* Get() const { return Memory; }

	private:
		const FProperty* Property;
		void* Memory;
	};

	/** Reads exactly Count numbers from an array into Out, each within the float range. */
	bool ReadFloats(const FJsonValue& Value, const FString& Label, int32 Count, const char* Form, float* Out, FString& OutError)
	{
		if (!Value.IsArray())
		{
			OutError = WrongKind(Value, Label, std::string("an array ") + Form);
			return false;
		}
		if (Value.Num() != Count)
		{
			OutError = At(Value, Label, "expected " + std::string(Form) + " (" + std::to_string(Count) + " numbers), found " + std::to_string(Value.Num()) + " elements");
			return false;
		}
		for (int32 I = 0; I < Count; ++I)
		{
			const FJsonValue& Element = Value.GetElements()[static_cast<size_t>(I)];
			const FString ElementLabel = Label + "[" + FString::FromInt(I) + "]";
			if (!Element.IsNumber())
			{
				OutError = WrongKind(Element, ElementLabel, "a number");
				return false;
			}
			if (!Element.FitsFloat())
			{
				OutError = At(Element, ElementLabel, std::string(Element.GetNumberText()) + " is out of range for float");
				return false;
			}
			Out[I] = Element.AsFloat();
		}
		return true;
	}

	bool IsStruct(const FProperty* Property, const char* CppName)
	{
		const FStructProperty* StructProperty = static_cast<const FStructProperty*>(Property);
		return StructProperty->Struct && StructProperty->Struct->GetCppName().ToStdString() == CppName;
	}

	FString DescribeEnumerators(const UEnum* Enum)
	{
		FString List;
		for (int32 I = 0; I < Enum->NumEnums(); ++I)
		{
			List += (I == 0 ? "" : ", ") + Enum->GetNameStringByIndex(I);
		}
		return List;
	}

	/** The value of an enumerator written by its short or qualified name. */
	bool ReadEnumerator(const UEnum* Enum, const FJsonValue& Value, const FString& Label, int64& OutValue, FString& OutError)
	{
		if (!Value.IsString())
		{
			OutError = WrongKind(Value, Label, "an enumerator name of " + Enum->GetName().ToStdString());
			return false;
		}
		const int32 Index = Value.AsString().empty() ? INDEX_NONE : Enum->GetIndexByName(FName(std::string_view(Value.AsString())));
		const bool bQualifiedElsewhere = Value.AsString().find("::") != std::string::npos && !Value.AsString().starts_with(Enum->GetName().ToStdString() + "::");
		if (Index == INDEX_NONE || bQualifiedElsewhere)
		{
			OutError = At(Value, Label, "unknown enumerator " + FJsonGrammar::Quote(Value.AsString()) + " of " + Enum->GetName().ToStdString() + " (one of " + DescribeEnumerators(Enum).ToStdString() + ")");
			return false;
		}
		OutValue = Enum->GetValueByIndex(Index);
		return true;
	}
}

bool FPropertyValueReader::ReadVector(const FJsonValue& Value, const FString& Label, FVector& OutVector, FString& OutError)
{
	float Parts[3];
	if (!ReadFloats(Value, Label, 3, "[x, y, z]", Parts, OutError))
	{
		return false;
	}
	OutVector = FVector(Parts[0], Parts[1], Parts[2]);
	return true;
}

bool FPropertyValueReader::ReadRotator(const FJsonValue& Value, const FString& Label, FRotator& InOutRotator, FString& OutError)
{
	if (!Value.IsObject())
	{
		OutError = WrongKind(Value, Label, "an object {\"Pitch\", \"Yaw\", \"Roll\"}");
		return false;
	}
	for (const FJsonMember& Member : Value.GetMembers())
	{
		float* Target = Member.Key == "Pitch" ? &InOutRotator.Pitch : Member.Key == "Yaw" ? &InOutRotator.Yaw : Member.Key == "Roll" ? &InOutRotator.Roll : nullptr;
		if (!Target)
		{
			OutError = FString(FJsonError::AtKey(Member, Label.ToStdString() + ": unknown rotator key " + FJsonGrammar::Quote(Member.Key) + " (keys are \"Pitch\", \"Yaw\" and \"Roll\")"));
			return false;
		}
		const FString PartLabel = Label + "." + FString(Member.Key);
		if (!Member.Value.IsNumber())
		{
			OutError = WrongKind(Member.Value, PartLabel, "a number");
			return false;
		}
		if (!Member.Value.FitsFloat())
		{
			OutError = At(Member.Value, PartLabel, std::string(Member.Value.GetNumberText()) + " is out of range for float");
			return false;
		}
		*Target = Member.Value.AsFloat();
	}
	return true;
}

bool FPropertyValueReader::ReadTransform(const FJsonValue& Value, const FString& Label, FTransform& InOutTransform, FString& OutError)
{
	if (!Value.IsObject())
	{
		OutError = WrongKind(Value, Label, "an object {\"Location\", \"Rotation\", \"Scale\"}");
		return false;
	}
	for (const FJsonMember& Member : Value.GetMembers())
	{
		const FString PartLabel = Label + "." + FString(Member.Key);
		if (Member.Key == "Location" || Member.Key == "Scale")
		{
			FVector Vector;
			if (!ReadVector(Member.Value, PartLabel, Vector, OutError))
			{
				return false;
			}
			if (Member.Key == "Location")
			{
				InOutTransform.SetLocation(Vector);
			}
			else
			{
				InOutTransform.SetScale3D(Vector);
			}
		}
		else if (Member.Key == "Rotation")
		{
			FRotator Rotator = InOutTransform.Rotator();
			if (!ReadRotator(Member.Value, PartLabel, Rotator, OutError))
			{
				return false;
			}
			InOutTransform.SetRotation(FQuat(Rotator));
		}
		else
		{
			OutError = FString(FJsonError::AtKey(Member, Label.ToStdString() + ": unknown transform key " + FJsonGrammar::Quote(Member.Key) + " (keys are \"Location\", \"Rotation\" and \"Scale\")"));
			return false;
		}
	}
	return true;
}

const FProperty* FPropertyValueReader::FindProperty(const UStruct* Type, const FJsonMember& Member, const FString& What, FString& OutError)
{
	const FProperty* Property = Member.Key.empty() ? nullptr : Type->FindPropertyByName(FName(std::string_view(Member.Key)));
	if (!Property)
	{
		OutError = FString(FJsonError::AtKey(Member, "unknown property " + FJsonGrammar::Quote(Member.Key) + " of " + What.ToStdString()));
	}
	return Property;
}

bool FPropertyValueReader::ReadProperties(UObject* Object, const FJsonValue& Properties, FString& OutError) const
{
	check(Object);
	return ReadProperties(Object->GetClass(), Object, Properties, Object->GetClass()->GetName(), OutError);
}

bool FPropertyValueReader::ReadProperties(const UStruct* Type, void* Container, const FJsonValue& Properties, const FString& OwnerLabel, FString& OutError) const
{
	if (!Properties.IsObject())
	{
		OutError = WrongKind(Properties, OwnerLabel, "an object of property values");
		return false;
	}
	const bool bIsClass = Type->IsA(UClass::StaticClass());
	for (const FJsonMember& Member : Properties.GetMembers())
	{
		const FProperty* Property = FindProperty(Type, Member, FString(bIsClass ? "class " : "struct ") + Type->GetName(), OutError);
		if (!Property)
		{
			return false;
		}
		if (!ReadValue(Property, Property->ContainerPtrToValuePtr(Container), Member.Value, OwnerLabel + "." + Property->GetName(), OutError))
		{
			return false;
		}
	}
	return true;
}

bool FPropertyValueReader::ReadValue(const FProperty* Property, void* ValuePtr, const FJsonValue& Value, const FString& Label, FString& OutError) const
{
	switch (Property->GetKind())
	{
	case EPropertyKind::Bool:
		if (!Value.IsBool())
		{
			OutError = WrongKind(Value, Label, "a boolean");
			return false;
		}
		static_cast<const FBoolProperty*>(Property)->SetPropertyValue(ValuePtr, Value.AsBool());
		return true;

	case EPropertyKind::Int8:
	case EPropertyKind::Byte:
	case EPropertyKind::Int16:
	case EPropertyKind::UInt16:
	case EPropertyKind::Int:
	case EPropertyKind::UInt32:
	case EPropertyKind::Int64:
	case EPropertyKind::UInt64:
	case EPropertyKind::Float:
	case EPropertyKind::Double:
		return ReadNumber(Property, ValuePtr, Value, Label, OutError);

	case EPropertyKind::Name:
	case EPropertyKind::Str:
	case EPropertyKind::Text:
		if (!Value.IsString())
		{
			OutError = WrongKind(Value, Label, "a string");
			return false;
		}
		if (Property->GetKind() == EPropertyKind::Name)
		{
			*static_cast<FName*>(ValuePtr) = FName(std::string_view(Value.AsString()));
		}
		else if (Property->GetKind() == EPropertyKind::Str)
		{
			*static_cast<FString*>(ValuePtr) = FString(Value.AsString());
		}
		else
		{
			*static_cast<FText*>(ValuePtr) = FText::FromString(FString(Value.AsString()));
		}
		return true;

	case EPropertyKind::Enum:
	{
		const FEnumProperty* EnumProperty = static_cast<const FEnumProperty*>(Property);
		int64 Enumerator = 0;
		if (!ReadEnumerator(EnumProperty->GetEnum(), Value, Label, Enumerator, OutError))
		{
			return false;
		}
		EnumProperty->SetValue(ValuePtr, Enumerator);
		return true;
	}

	case EPropertyKind::Struct:
		return ReadStruct(Property, ValuePtr, Value, Label, OutError);

	case EPropertyKind::Object:
	case EPropertyKind::WeakObject:
		return ReadObject(static_cast<const FObjectPropertyBase*>(Property), ValuePtr, Value, Label, OutError);

	case EPropertyKind::Class:
		return ReadClass(static_cast<const FClassProperty*>(Property), ValuePtr, Value, Label, OutError);

	case EPropertyKind::Array:
		return ReadArray(Property, ValuePtr, Value, Label, OutError);

	case EPropertyKind::Set:
		return ReadSet(Property, ValuePtr, Value, Label, OutError);

	case EPropertyKind::Map:
		return ReadMap(Property, ValuePtr, Value, Label, OutError);

	case EPropertyKind::Delegate:
	case EPropertyKind::MulticastDelegate:
		OutError = At(Value, Label, "dynamic delegates cannot be set from content values (" + Property->GetCPPType().ToStdString() + ")");
		return false;
	}
	OutError = At(Value, Label, "properties of type " + Property->GetCPPType().ToStdString() + " cannot be set from content");
	return false;
}

bool FPropertyValueReader::ReadNumber(const FProperty* Property, void* ValuePtr, const FJsonValue& Value, const FString& Label, FString& OutError) const
{
	const FNumericProperty* Numeric = static_cast<const FNumericProperty*>(Property);
	if (const UEnum* Enum = Numeric->GetIntPropertyEnum())
	{
		int64 Enumerator = 0;
		if (!ReadEnumerator(Enum, Value, Label, Enumerator, OutError))
		{
			return false;
		}
		Numeric->SetIntPropertyValue(ValuePtr, Enumerator);
		return true;
	}
	const std::string TypeName = Property->GetCPPType().ToStdString();
	if (!Value.IsNumber())
	{
		OutError = WrongKind(Value, Label, Numeric->IsFloatingPoint() ? "a number" : "an integer");
		return false;
	}
	if (Numeric->IsFloatingPoint())
	{
		if (Property->GetKind() == EPropertyKind::Float && !Value.FitsFloat())
		{
			OutError = At(Value, Label, std::string(Value.GetNumberText()) + " is out of range for float");
			return false;
		}
		Numeric->SetFloatingPointPropertyValue(ValuePtr, Property->GetKind() == EPropertyKind::Float ? static_cast<double>(Value.AsFloat()) : Value.AsDouble());
		return true;
	}
	if (!Value.IsInteger())
	{
		OutError = At(Value, Label, "expected an integer, found " + std::string(Value.GetNumberText()));
		return false;
	}
	if (Property->GetKind() == EPropertyKind::UInt64)
	{
		const std::optional<uint64> Unsigned = Value.AsInteger<uint64>();
		if (!Unsigned)
		{
			OutError = At(Value, Label, std::string(Value.GetNumberText()) + " is out of range for " + TypeName);
			return false;
		}
		Numeric->SetIntPropertyValue(ValuePtr, static_cast<int64>(*Unsigned));
		return true;
	}
	const std::optional<int64> Signed = Value.AsInt64();
	if (!Signed || !Numeric->CanHoldValue(*Signed))
	{
		OutError = At(Value, Label, std::string(Value.GetNumberText()) + " is out of range for " + TypeName);
		return false;
	}
	Numeric->SetIntPropertyValue(ValuePtr, *Signed);
	return true;
}

bool FPropertyValueReader::ReadStruct(const FProperty* Property, void* ValuePtr, const FJsonValue& Value, const FString& Label, FString& OutError) const
{
	const UScriptStruct* Struct = static_cast<const FStructProperty*>(Property)->Struct;
	check(Struct);
	if (IsStruct(Property, "FVector"))
	{
		return ReadVector(Value, Label, *static_cast<FVector*>(ValuePtr), OutError);
	}
	if (IsStruct(Property, "FVector2D"))
	{
		float Parts[2];
		if (!ReadFloats(Value, Label, 2, "[x, y]", Parts, OutError))
		{
			return false;
		}
		*static_cast<FVector2D*>(ValuePtr) = FVector2D(Parts[0], Parts[1]);
		return true;
	}
	if (IsStruct(Property, "FLinearColor"))
	{
		float Parts[4];
		if (!ReadFloats(Value, Label, 4, "[r, g, b, a]", Parts, OutError))
		{
			return false;
		}
		*static_cast<FLinearColor*>(ValuePtr) = FLinearColor(Parts[0], Parts[1], Parts[2], Parts[3]);
		return true;
	}
	if (IsStruct(Property, "FColor"))
	{
		if (!Value.IsArray() || Value.Num() != 4)
		{
			OutError = Value.IsArray() ? At(Value, Label, "expected [r, g, b, a] (4 integers from 0 to 255), found " + std::to_string(Value.Num()) + " elements")
									   : WrongKind(Value, Label, "an array [r, g, b, a]");
			return false;
		}
		uint8 Channels[4];
		for (int32 I = 0; I < 4; ++I)
		{
			const FJsonValue& Element = Value.GetElements()[static_cast<size_t>(I)];
			const std::optional<uint8> Channel = Element.IsNumber() ? Element.AsInteger<uint8>() : std::nullopt;
			if (!Channel)
			{
				OutError = At(Element, Label + "[" + FString::FromInt(I) + "]", "expected an integer from 0 to 255, found " + (Element.IsNumber() ? std::string(Element.GetNumberText()) : std::string(Element.GetKindName())));
				return false;
			}
			Channels[I] = *Channel;
		}
		FColor& Color = *static_cast<FColor*>(ValuePtr);
		Color.R = Channels[0];
		Color.G = Channels[1];
		Color.B = Channels[2];
		Color.A = Channels[3];
		return true;
	}
	if (IsStruct(Property, "FRotator"))
	{
		return ReadRotator(Value, Label, *static_cast<FRotator*>(ValuePtr), OutError);
	}
	if (IsStruct(Property, "FTransform"))
	{
		return ReadTransform(Value, Label, *static_cast<FTransform*>(ValuePtr), OutError);
	}
	// Any other structure: an object of its reflected fields; fields left out keep their values.
	return ReadProperties(Struct, ValuePtr, Value, Label, OutError);
}

bool FPropertyValueReader::ReadArray(const FProperty* Property, void* ValuePtr, const FJsonValue& Value, const FString& Label, FString& OutError) const
{
	const FArrayProperty* Array = static_cast<const FArrayProperty*>(Property);
	if (!Value.IsArray())
	{
		OutError = WrongKind(Value, Label, "an array");
		return false;
	}
	// The written array replaces the whole value; elements start from their type's defaults.
	Array->ArrayOps->Resize(ValuePtr, 0);
	Array->ArrayOps->Resize(ValuePtr, Value.Num());
	for (int32 I = 0; I < Value.Num(); ++I)
	{
		if (!ReadValue(Array->Inner, Array->ArrayOps->GetElement(ValuePtr, I), Value.GetElements()[static_cast<size_t>(I)], Label + "[" + FString::FromInt(I) + "]", OutError))
		{
			return false;
		}
	}
	return true;
}

bool FPropertyValueReader::ReadSet(const FProperty* Property, void* ValuePtr, const FJsonValue& Value, const FString& Label, FString& OutError) const
{
	const FSetProperty* Set = static_cast<const FSetProperty*>(Property);
	if (!Value.IsArray())
	{
		OutError = WrongKind(Value, Label, "an array of set elements");
		return false;
	}
	Set->SetOps->Empty(ValuePtr);
	for (int32 I = 0; I < Value.Num(); ++I)
	{
		const FJsonValue& ElementValue = Value.GetElements()[static_cast<size_t>(I)];
		const FString ElementLabel = Label + "[" + FString::FromInt(I) + "]";
		FScratchValue Element(Set->ElementProp);
		if (!ReadValue(Set->ElementProp, Element.Get(), ElementValue, ElementLabel, OutError))
		{
			return false;
		}
		if (Set->SetOps->Contains(ValuePtr, Element.Get()))
		{
			OutError = At(ElementValue, ElementLabel, "duplicate set element");
			return false;
		}
		Set->SetOps->Add(ValuePtr, Element.Get());
	}
	return true;
}

bool FPropertyValueReader::ReadMap(const FProperty* Property, void* ValuePtr, const FJsonValue& Value, const FString& Label, FString& OutError) const
{
	const FMapProperty* Map = static_cast<const FMapProperty*>(Property);
	if (!Value.IsArray())
	{
		OutError = WrongKind(Value, Label, "an array of [key, value] pairs");
		return false;
	}
	Map->MapOps->Empty(ValuePtr);
	for (int32 I = 0; I < Value.Num(); ++I)
	{
		const FJsonValue& Pair = Value.GetElements()[static_cast<size_t>(I)];
		const FString PairLabel = Label + "[" + FString::FromInt(I) + "]";
		if (!Pair.IsArray() || Pair.Num() != 2)
		{
			OutError = Pair.IsArray() ? At(Pair, PairLabel, "expected a [key, value] pair, found " + std::to_string(Pair.Num()) + " elements")
									  : WrongKind(Pair, PairLabel, "a [key, value] pair");
			return false;
		}
		const FJsonValue& KeyValue = Pair.GetElements()[0];
		FScratchValue Key(Map->KeyProp);
		if (!ReadValue(Map->KeyProp, Key.Get(), KeyValue, PairLabel + ".Key", OutError))
		{
			return false;
		}
		if (Map->MapOps->Find(ValuePtr, Key.Get()))
		{
			OutError = At(KeyValue, PairLabel + ".Key", "duplicate map key");
			return false;
		}
		void* Slot = Map->MapOps->FindOrAdd(ValuePtr, Key.Get());
		if (!ReadValue(Map->ValueProp, Slot, Pair.GetElements()[1], PairLabel + ".Value", OutError))
		{
			return false;
		}
	}
	return true;
}

bool FPropertyValueReader::ReadObject(const FObjectPropertyBase* Property, void* ValuePtr, const FJsonValue& Value, const FString& Label, FString& OutError) const
{
	UClass* Required = Property->PropertyClass;
	check(Required);
	if (Value.IsNull())
	{
		Property->SetObjectPropertyValue(ValuePtr, nullptr);
		return true;
	}
	if (!Value.IsString())
	{
		OutError = WrongKind(Value, Label, "an asset path, a name or null");
		return false;
	}
	const std::string& Text = Value.AsString();
	UObject* Object = nullptr;
	if (Text.starts_with("/"))
	{
		const TJsonResult<FContentPath> Path = FContentPath::Parse(Text);
		if (!Path)
		{
			OutError = At(Value, Label, Path.GetError());
			return false;
		}
		if (Path.GetValue().IsAsset())
		{
			FString LoadError;
			Object = FAssetLoader::Get().LoadObject(FString(Text), nullptr, LoadError);
			if (!Object)
			{
				OutError = At(Value, Label, "cannot load " + Text + ": " + LoadError.ToStdString());
				return false;
			}
		}
		else
		{
			Object = StaticFindObject(UObject::StaticClass(), nullptr, *FString(Text));
			if (!Object)
			{
				OutError = At(Value, Label, "no native object " + Text);
				return false;
			}
		}
	}
	else
	{
		if (Text.empty())
		{
			OutError = At(Value, Label, "an empty reference; write null for none");
			return false;
		}
		if (!Resolver)
		{
			OutError = At(Value, Label, "the bare name " + FJsonGrammar::Quote(Text) + " names nothing here; references are asset paths (\"/Game/...\") or null");
			return false;
		}
		FString ResolveError;
		Object = Resolver(FString(Text), ResolveError);
		if (!Object)
		{
			OutError = At(Value, Label, ResolveError.IsEmpty() ? "nothing is named " + FJsonGrammar::Quote(Text) : ResolveError.ToStdString());
			return false;
		}
	}
	if (!Object->IsA(Required))
	{
		OutError = At(Value, Label, FJsonGrammar::Quote(Text) + " is a " + Object->GetClass()->GetName().ToStdString() + ", not a " + Required->GetName().ToStdString());
		return false;
	}
	Property->SetObjectPropertyValue(ValuePtr, Object);
	return true;
}

bool FPropertyValueReader::ReadClass(const FClassProperty* Property, void* ValuePtr, const FJsonValue& Value, const FString& Label, FString& OutError) const
{
	UClass* Base = Property->MetaClass;
	check(Base);
	if (Value.IsNull())
	{
		Property->SetObjectPropertyValue(ValuePtr, nullptr);
		return true;
	}
	if (!Value.IsString())
	{
		OutError = WrongKind(Value, Label, "a class path or null");
		return false;
	}
	FString Reason;
	UClass* Class = FContentSyntax::ResolveClass(FString(Value.AsString()), Base, Reason);
	if (!Class)
	{
		OutError = At(Value, Label, Reason.ToStdString());
		return false;
	}
	Property->SetObjectPropertyValue(ValuePtr, Class);
	return true;
}

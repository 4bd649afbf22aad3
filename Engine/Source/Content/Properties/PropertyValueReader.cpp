/*
 * Writes JSON content values into live objects and structures through their reflected properties.
 * ReadProperties matches each JSON key to a property and hands its value to ReadValue, which
 * switches on the property's form and calls the reader for it; structures, arrays, sets and maps
 * lead back into ReadValue for their parts. Errors are reported through the FContentValue being
 * read, whose field label grows on the way down, and a false return passes straight up. Values are
 * written as they are read and nothing is rolled back, so a failed read can leave a container
 * partly changed.
 */
#include "Properties/PropertyValueReader.h"

#include "Paths/ContentPath.h"
#include "Properties/PropertyForm.h"
#include "Reader/ContentError.h"
#include "Reader/ContentReader.h"
#include "UObject/Class.h"
#include "UObject/Enum.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <cstdlib>
#include <new>

namespace
{
	/** A default-constructed value of a property's type, for set elements and map keys before they are added. */
	class FScratchValue
	{
	public:
		// Raw memory of the property's own size and alignment, since the type is known only at run
		// time. InitializeValue must run before anything reads or assigns the value.
		explicit FScratchValue(const FProperty* InProperty)
			: Property(InProperty)
			, Memory(::operator new(static_cast<size_t>(InProperty->GetSize()), std::align_val_t(static_cast<size_t>(InProperty->GetMinAlignment()))))
		{
			Property->InitializeValue(Memory);
		}
		~FScratchValue()
		{
			// The value is destroyed before its memory goes, and the delete names the same
			// alignment as the aligned new, as C++ requires.
			Property->DestroyValue(Memory);
			::operator delete(Memory, std::align_val_t(static_cast<size_t>(Property->GetMinAlignment())));
		}
		// A copy would destroy and free the same memory twice.
		FScratchValue(const FScratchValue&) = delete;
		FScratchValue& operator=(const FScratchValue&) = delete;

		void* Get() const { return Memory; }

	private:
		const FProperty* Property;
		void* Memory;
	};

	/** Reads the form of a math structure into the value at ValuePtr. */
	template <typename StructType>
	bool ReadMath(void* ValuePtr, const FContentValue& Value)
	{
		// The cast relies on FPropertyForm having matched the structure's C++ name, so StructType
		// must be the type that the form stands for.
		return Value.Read(*static_cast<StructType*>(ValuePtr));
	}
}

bool FPropertyValueReader::ReadProperties(UObject* Object, const FJsonValue& Properties, FString& OutError) const
{
	check(Object);
	const FContentReader Reader(OutError);
	// The class name starts the field label, to which nested reads add their property names.
	return ReadProperties(Object->GetClass(), Object, Reader.Read(Properties, Object->GetClass()->GetName()));
}

bool FPropertyValueReader::ReadProperties(const UStruct* Type, void* Container, const FContentValue& Properties) const
{
	FContentObject Object;
	if (!Properties.ReadObject(Object, "an object of property values"))
	{
		return false;
	}
	const FString Owner = FString(Type->IsA(UClass::StaticClass()) ? "class " : "struct ") + Type->GetName();
	return Object.ForEachMember([&](const FJsonMember& Member, const FContentValue& Value)
	{
		// An empty key is refused without a lookup, with the same message as an unknown name.
		const FProperty* Property = Member.Key.empty() ? nullptr : Type->FindPropertyByName(FName(std::string_view(Member.Key)));
		if (!Property)
		{
			return Object.FailAtKey(Member, "unknown property " + FContentError::Quote(Member.Key) + " of " + Owner);
		}
		// The label takes the property's own name: a Health property read under the label Bandit
		// is reported as Bandit.Health.
		return ReadValue(Property, Property->ContainerPtrToValuePtr(Container), Value.WithField(Properties.GetField() + "." + Property->GetName()));
	});
}

// Keys name default subobjects of Owner, and each value is an object of that subobject's
// properties. Described must end inside an open parenthesis, because the message adds the list of
// components and the closing one.
bool FPropertyValueReader::ReadComponentValues(UObject* Owner, const FContentObject& Components, const FString& Label, const FString& Described) const
{
	return Components.ForEachMember([&](const FJsonMember& Member, const FContentValue& Values)
	{
		UObject* Subobject = Member.Key.empty() ? nullptr : Owner->GetDefaultSubobjectByName(FName(std::string_view(Member.Key)));
		if (!Subobject)
		{
			return Components.FailAtKey(Member, "unknown component " + FContentError::Quote(Member.Key) + " of " + Described + "components: " + ListSubobjects(Owner) + ")");
		}
		return ReadProperties(Subobject->GetClass(), Subobject, Values.WithField(Label + "." + Subobject->GetName()));
	});
}

FString FPropertyValueReader::ListSubobjects(const UObject* Object)
{
	TArray<UObject*> Subobjects;
	Object->GetDefaultSubobjects(Subobjects);
	FString List;
	for (const UObject* Subobject : Subobjects)
	{
		List += (List.IsEmpty() ? "" : ", ") + Subobject->GetName();
	}
	return List.IsEmpty() ? FString("none") : List;
}

// ValuePtr must point to an already constructed value of the property's type, as several cases
// assign through it directly. Containers meet this by sizing the array first or by using a scratch
// value.
bool FPropertyValueReader::ReadValue(const FProperty* Property, void* ValuePtr, const FContentValue& Value) const
{
	switch (FPropertyForm::Of(Property))
	{
	case EPropertyForm::Bool:
	{
		bool bValue = false;
		if (!Value.Read(bValue))
		{
			return false;
		}
		static_cast<const FBoolProperty*>(Property)->SetPropertyValue(ValuePtr, bValue);
		return true;
	}
	case EPropertyForm::Integer:
	case EPropertyForm::UnsignedInteger64:
	case EPropertyForm::Float:
	case EPropertyForm::Double:
		return ReadNumber(Property, ValuePtr, Value);
	case EPropertyForm::Enumerator:
	{
		int64 Enumerator = 0;
		if (!Value.ReadEnum(FPropertyForm::GetEnum(Property), Enumerator))
		{
			return false;
		}
		FPropertyForm::SetEnumeratorValue(Property, ValuePtr, Enumerator);
		return true;
	}
	case EPropertyForm::Name:
		return Value.Read(*static_cast<FName*>(ValuePtr));
	case EPropertyForm::String:
		return Value.Read(*static_cast<FString*>(ValuePtr));
	case EPropertyForm::Text:
	{
		FString Text;
		if (!Value.Read(Text))
		{
			return false;
		}
		*static_cast<FText*>(ValuePtr) = FText::FromString(Text);
		return true;
	}
	case EPropertyForm::Vector:
		return ReadMath<FVector>(ValuePtr, Value);
	case EPropertyForm::Vector2D:
		return ReadMath<FVector2D>(ValuePtr, Value);
	case EPropertyForm::LinearColor:
		return ReadMath<FLinearColor>(ValuePtr, Value);
	case EPropertyForm::Color:
		return ReadMath<FColor>(ValuePtr, Value);
	case EPropertyForm::Rotator:
		return ReadMath<FRotator>(ValuePtr, Value);
	case EPropertyForm::Transform:
		return ReadMath<FTransform>(ValuePtr, Value);
	case EPropertyForm::Struct:
	{
		// An object of the structure's reflected fields; fields left out keep their values.
		const UScriptStruct* Struct = static_cast<const FStructProperty*>(Property)->Struct;
		// A structure property with no structure set also gets the Struct form, so a null one
		// would arrive here.
		check(Struct);
		return ReadProperties(Struct, ValuePtr, Value);
	}
	case EPropertyForm::ObjectReference:
		return ReadObject(static_cast<const FObjectPropertyBase*>(Property), ValuePtr, Value);
	case EPropertyForm::ClassReference:
		return ReadClass(static_cast<const FClassProperty*>(Property), ValuePtr, Value);
	case EPropertyForm::Array:
		return ReadArray(Property, ValuePtr, Value);
	case EPropertyForm::Set:
		return ReadSet(Property, ValuePtr, Value);
	case EPropertyForm::Map:
		return ReadMap(Property, ValuePtr, Value);
	case EPropertyForm::Delegate:
		return Value.Fail("dynamic delegates cannot be set from content values (" + Property->GetCPPType() + ")");
	}
	// Each form above returns from its case, so this answers only a value outside the enumeration.
	return Value.Fail("properties of type " + Property->GetCPPType() + " cannot be set from content");
}

bool FPropertyValueReader::ReadNumber(const FProperty* Property, void* ValuePtr, const FContentValue& Value) const
{
	const FNumericProperty* Numeric = static_cast<const FNumericProperty*>(Property);
	const FJsonValue& Json = Value.GetJson();
	if (!Json.IsNumber())
	{
		return Value.FailKind(Numeric->IsFloatingPoint() ? "a number" : "an integer");
	}
	// Messages quote the number as it was written, not as it was converted.
	const FString Text(Json.GetNumberText());
	if (Property->GetKind() == EPropertyKind::Float)
	{
		float Number = 0.f;
		if (!Value.Read(Number))
		{
			return false;
		}
		Numeric->SetFloatingPointPropertyValue(ValuePtr, static_cast<double>(Number));
		return true;
	}
	if (Property->GetKind() == EPropertyKind::Double)
	{
		Numeric->SetFloatingPointPropertyValue(ValuePtr, Json.AsDouble());
		return true;
	}
	// Tested before the range, so that 1.5 is reported as no integer rather than as out of range.
	if (!Json.IsInteger())
	{
		return Value.Fail("expected an integer, found " + Text);
	}
	if (Property->GetKind() == EPropertyKind::UInt64)
	{
		const std::optional<uint64> Unsigned = Json.AsInteger<uint64>();
		if (!Unsigned)
		{
			return Value.Fail(Text + " is out of range for " + Property->GetCPPType());
		}
		// The property interface takes an int64, so the unsigned value travels as its bit pattern:
		// 18446744073709551615 is passed as -1.
		Numeric->SetIntPropertyValue(ValuePtr, static_cast<int64>(*Unsigned));
		return true;
	}
	const std::optional<int64> Signed = Json.AsInt64();
	// Two limits apply: the number must fit an int64 at all, then the property's own width. 300
	// passes the first but not the second for an 8-bit property.
	if (!Signed || !Numeric->CanHoldValue(*Signed))
	{
		return Value.Fail(Text + " is out of range for " + Property->GetCPPType());
	}
	// The editor never saves a value past the property's ClampMax, so content that holds one is refused.
	const FString* Max = Property->MetaData.Find(FName("ClampMax"));
	// The limit itself is allowed: with a ClampMax of 100, 100 is stored and 101 refused. Only
	// integers read through int64 come this far; the other number kinds have returned by now.
	if (Max && *Signed > std::strtoll(**Max, nullptr, 10))
	{
		return Value.Fail(Text + " is above the most " + Property->GetName() + " takes, " + *Max);
	}
	Numeric->SetIntPropertyValue(ValuePtr, *Signed);
	return true;
}

bool FPropertyValueReader::ReadArray(const FProperty* Property, void* ValuePtr, const FContentValue& Value) const
{
	const FArrayProperty* Array = static_cast<const FArrayProperty*>(Property);
	// Checked before the resize, so a value of the wrong kind leaves the old array untouched.
	if (!Value.GetJson().IsArray())
	{
		return Value.FailKind("an array");
	}
	// The written array replaces the whole value; elements start from their type's defaults.
	Array->ArrayOps->Resize(ValuePtr, 0);
	// All elements exist before the first is read, and the array is not resized again during the
	// loop, so each element can be filled in place.
	Array->ArrayOps->Resize(ValuePtr, Value.Num());
	return Value.ForEachElement("an array", [&](const FContentValue& Element, int32 Index)
	{
		return ReadValue(Array->Inner, Array->ArrayOps->GetElement(ValuePtr, Index), Element);
	});
}

bool FPropertyValueReader::ReadSet(const FProperty* Property, void* ValuePtr, const FContentValue& Value) const
{
	const FSetProperty* Set = static_cast<const FSetProperty*>(Property);
	if (!Value.GetJson().IsArray())
	{
		return Value.FailKind("an array of set elements");
	}
	Set->SetOps->Empty(ValuePtr);
	return Value.ForEachElement("an array of set elements", [&](const FContentValue& ElementValue, int32)
	{
		// The element is completed outside the set, because its place and the duplicate test both
		// depend on its final value.
		FScratchValue Element(Set->ElementProp);
		if (!ReadValue(Set->ElementProp, Element.Get(), ElementValue))
		{
			return false;
		}
		// Duplicates are judged on the converted values, not on the JSON text, and are refused
		// instead of being merged silently.
		if (Set->SetOps->Contains(ValuePtr, Element.Get()))
		{
			return ElementValue.Fail("duplicate set element");
		}
		Set->SetOps->Add(ValuePtr, Element.Get());
		return true;
	});
}

// Maps are written as pairs rather than as a JSON object, so a key can be of any form ReadValue
// accepts, not just a string.
bool FPropertyValueReader::ReadMap(const FProperty* Property, void* ValuePtr, const FContentValue& Value) const
{
	const FMapProperty* Map = static_cast<const FMapProperty*>(Property);
	if (!Value.GetJson().IsArray())
	{
		return Value.FailKind("an array of [key, value] pairs");
	}
	Map->MapOps->Empty(ValuePtr);
	return Value.ForEachElement("an array of [key, value] pairs", [&](const FContentValue& Pair, int32)
	{
		const FJsonValue& PairJson = Pair.GetJson();
		if (!PairJson.IsArray())
		{
			return Pair.FailKind("a [key, value] pair");
		}
		if (PairJson.Num() != 2)
		{
			return Pair.Fail("expected a [key, value] pair, found " + FString::FromInt(PairJson.Num()) + " elements");
		}
		// Key and value get labels of their own, so an error tells which half of the pair is
		// wrong.
		const FContentValue KeyValue = Pair.GetReader().Read(PairJson.GetElements()[0], Pair.GetField() + ".Key");
		FScratchValue Key(Map->KeyProp);
		if (!ReadValue(Map->KeyProp, Key.Get(), KeyValue))
		{
			return false;
		}
		if (Map->MapOps->Find(ValuePtr, Key.Get()))
		{
			return KeyValue.Fail("duplicate map key");
		}
		// The key is known to be new, so this adds an entry. The value is read straight into it;
		// if that fails, the key stays in the map.
		void* Slot = Map->MapOps->FindOrAdd(ValuePtr, Key.Get());
		return ReadValue(Map->ValueProp, Slot, Pair.GetReader().Read(PairJson.GetElements()[1], Pair.GetField() + ".Value"));
	});
}

// A reference is written as null, as a path starting with a slash, or as a bare name for Resolver.
// The property is set only at the end, so a failed read keeps the old reference.
bool FPropertyValueReader::ReadObject(const FObjectPropertyBase* Property, void* ValuePtr, const FContentValue& Value) const
{
	UClass* Required = Property->PropertyClass;
	check(Required);
	const FJsonValue& Json = Value.GetJson();
	if (Json.IsNull())
	{
		Property->SetObjectPropertyValue(ValuePtr, nullptr);
		return true;
	}
	if (!Json.IsString())
	{
		return Value.FailKind("an asset path, a name or null");
	}
	const FString Text(Json.AsString());
	UObject* Object = nullptr;
	if (Text.StartsWith("/", ESearchCase::CaseSensitive))
	{
		FContentPath Path;
		FString Reason;
		// This parse only tells an asset from a native type; ReadAsset works from the JSON value
		// again.
		if (!FContentPath::Parse(Text, Path, Reason))
		{
			return Value.Fail(Reason);
		}
		if (Path.IsAsset())
		{
			if (!Value.ReadAsset(Object, Required))
			{
				return false;
			}
		}
		else
		{
			// Native objects are looked up among those that already exist; nothing is loaded for
			// them.
			Object = StaticFindObject(UObject::StaticClass(), nullptr, *Text);
			if (!Object)
			{
				return Value.Fail("no native object " + Text);
			}
		}
	}
	else
	{
		if (Text.IsEmpty())
		{
			return Value.Fail("an empty reference; write null for none");
		}
		// Bare names have a meaning only where a resolver was supplied; without one they are an
		// error.
		if (!Resolver)
		{
			return Value.Fail("the bare name " + FContentError::Quote(Text.View()) + " names nothing here; references are asset paths (\"/Game/...\") or null");
		}
		FString ResolveError;
		Object = Resolver(Text, ResolveError);
		if (!Object)
		{
			// The resolver's own reason is preferred; the general message serves when it gave
			// none.
			return Value.Fail(ResolveError.IsEmpty() ? "nothing is named " + FContentError::Quote(Text.View()) : ResolveError);
		}
	}
	// Native objects and resolved names have not been checked against the property's class before
	// this point.
	if (!Object->IsA(Required))
	{
		return Value.Fail(FContentError::Quote(Text.View()) + " is a " + Object->GetClass()->GetName() + ", not a " + Required->GetName());
	}
	Property->SetObjectPropertyValue(ValuePtr, Object);
	return true;
}

bool FPropertyValueReader::ReadClass(const FClassProperty* Property, void* ValuePtr, const FContentValue& Value) const
{
	UClass* Base = Property->MetaClass;
	check(Base);
	if (Value.GetJson().IsNull())
	{
		Property->SetObjectPropertyValue(ValuePtr, nullptr);
		return true;
	}
	if (!Value.GetJson().IsString())
	{
		return Value.FailKind("a class path or null");
	}
	UClass* Class = nullptr;
	// Base goes along as the class the property requires, and the property is written only once a
	// class has been found.
	if (!Value.ReadClass(Class, Base))
	{
		return false;
	}
	Property->SetObjectPropertyValue(ValuePtr, Class);
	return true;
}

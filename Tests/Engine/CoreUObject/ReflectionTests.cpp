/*
 * Checks the reflection layer from several sides: finding types by path, class flags and
 * enumerators, property descriptions, access to values by name, calls by name, event overrides and
 * interface casts. Tests that need an instance make their own with NewObject and compare what
 * reflection reports with the typed C++ member or static class. Type data and class overrides are
 * shared by all instances of a class, so the event test clears what it has registered before it
 * ends.
 */
#include "CoreUObject.h"
#include "UObject/EventOverrides.h"
#include "UObject/ReflectionCall.h"
#include "ReflectionTestTypes.h"

#include <gtest/gtest.h>

TEST(Reflection, TypesAreFoundByPathWithTheirBases)
{
	// Super is the path of the direct base, or null for the root class, whose GetSuperClass must
	// return null.
	struct FCase
	{
		const TCHAR* Path;
		const TCHAR* Super;
	};
	const FCase Cases[] = {
		{ "/Script/CoreUObject.Object", nullptr },
		{ "/Script/CoreUObject.Class", "/Script/CoreUObject.Struct" },
		{ "/Script/CoreUObject.Interface", "/Script/CoreUObject.Object" },
		{ "/Script/ReflectionTestTypes.TestObject", "/Script/CoreUObject.Object" },
		{ "/Script/ReflectionTestTypes.TestDerived", "/Script/ReflectionTestTypes.TestObject" },
		{ "/Script/ReflectionTestTypes.TestGreeter", "/Script/CoreUObject.Interface" },
	};
	for (const FCase& Case : Cases)
	{
		UClass* Class = FindObject<UClass>(Case.Path);
		// ASSERT rather than EXPECT, because the lines below dereference Class. A failed ASSERT
		// leaves the whole test, so the remaining cases are not tried.
		ASSERT_NE(Class, nullptr) << Case.Path;
		UClass* Super = Class->GetSuperClass();
		if (Case.Super)
		{
			ASSERT_NE(Super, nullptr) << Case.Path;
			EXPECT_EQ(Super->GetPathName(), FString(Case.Super)) << Case.Path;
		}
		else
		{
			EXPECT_EQ(Super, nullptr);
		}
		// A class is itself an object, and its own class is UClass whatever type it describes.
		EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
		EXPECT_NE(Class->GetDefaultObject(false), nullptr) << "every class default object exists after start-up";
	}
	EXPECT_NE(FindObject<UScriptStruct>("/Script/CoreUObject.Vector"), nullptr);
	EXPECT_NE(FindObject<UScriptStruct>("/Script/ReflectionTestTypes.TestInner"), nullptr);
	EXPECT_NE(FindObject<UFunction>("/Script/ReflectionTestTypes.TestValueSignal__DelegateSignature"), nullptr);
	EXPECT_EQ(FindObject<UClass>("/Script/ReflectionTestTypes.Missing"), nullptr);
	EXPECT_EQ(FindObject<UClass>("TestDerived"), UTestDerived::StaticClass()) << "short names resolve within the packages";
}

TEST(Reflection, ClassFlagsAndEnumerators)
{
	EXPECT_TRUE(UTestAbstract::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_FALSE(UTestObject::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_TRUE(UTestObject::StaticClass()->HasAnyClassFlags(CLASS_Native));
	// HasAllClassFlags needs each of the three bits; HasAnyClassFlags with the same mask would
	// pass on a single one.
	EXPECT_TRUE(UTestGreeter::StaticClass()->HasAllClassFlags(CLASS_Interface | CLASS_Abstract | CLASS_MinimalAPI));
	EXPECT_EQ(UTestObject::StaticClass()->GetConfigName(), FName("Engine"));

	UEnum* Mood = StaticEnum<ETestMood>();
	ASSERT_NE(Mood, nullptr);
	ASSERT_EQ(Mood->NumEnums(), 3);
	EXPECT_EQ(Mood->GetNameStringByIndex(1), FString("Angry"));
	// Index and value differ: index 1 holds 5 and index 2 holds 6. Code that loops over indices
	// has to convert with GetValueByIndex instead of casting the index.
	EXPECT_EQ(Mood->GetValueByIndex(1), 5);
	EXPECT_EQ(Mood->GetValueByIndex(2), 6);
	// The lookup returns the value (6), not the index (2), and accepts the name qualified with its
	// enum. An unknown name gives INDEX_NONE.
	EXPECT_EQ(Mood->GetValueByName("ETestMood::Sleepy"), 6);
	EXPECT_EQ(Mood->GetValueByName("Nope"), INDEX_NONE);
}

TEST(Reflection, PropertiesDescribeTheirKindAndType)
{
	// Kind alone does not identify a type: Numbers and Inners are both Array and differ only in
	// CppType, so each row checks both.
	struct FCase
	{
		const TCHAR* Name;
		EPropertyKind Kind;
		const TCHAR* CppType;
	};
	const FCase Cases[] = {
		{ "bFlag", EPropertyKind::Bool, "bool" },
		{ "Byte", EPropertyKind::Byte, "uint8" },
		{ "Count", EPropertyKind::Int, "int32" },
		{ "Speed", EPropertyKind::Float, "float" },
		{ "Label", EPropertyKind::Name, "FName" },
		{ "Text", EPropertyKind::Str, "FString" },
		{ "Title", EPropertyKind::Text, "FText" },
		{ "Mood", EPropertyKind::Enum, "ETestMood" },
		{ "Where", EPropertyKind::Struct, "FVector" },
		{ "Other", EPropertyKind::Object, "UObject*" },
		{ "WeakOther", EPropertyKind::WeakObject, "TWeakObjectPtr<UObject>" },
		{ "Kind", EPropertyKind::Class, "TSubclassOf<UTestObject>" },
		{ "Numbers", EPropertyKind::Array, "TArray<int32>" },
		{ "Scores", EPropertyKind::Map, "TMap<FName, int32>" },
		{ "Names", EPropertyKind::Set, "TSet<FName>" },
		{ "Inners", EPropertyKind::Array, "TArray<FTestInner>" },
		{ "OnSignal", EPropertyKind::MulticastDelegate, "TestSignal" },
	};
	UClass* Class = UTestObject::StaticClass();
	for (const FCase& Case : Cases)
	{
		FProperty* P = Class->FindPropertyByName(Case.Name);
		ASSERT_NE(P, nullptr) << Case.Name;
		EXPECT_EQ(P->GetKind(), Case.Kind) << Case.Name;
		EXPECT_EQ(P->GetCPPType(), FString(Case.CppType)) << Case.Name;
	}
	EXPECT_EQ(Class->FindPropertyByName("Unreflected"), nullptr);
	EXPECT_EQ(Class->FindPropertyByName("speed"), Class->FindPropertyByName("Speed")) << "lookup ignores case";
	EXPECT_TRUE(Class->FindPropertyByName("bFlag")->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible));

	// Declaration order, bases first.
	const TArray<FProperty*>& Derived = UTestDerived::StaticClass()->GetProperties();
	ASSERT_GE(Derived.Num(), 2);
	// bFlag was found on UTestObject above, so its place at index 0 of the derived list shows that
	// inherited properties come before the class's own.
	EXPECT_EQ(Derived[0]->GetFName(), FName("bFlag"));
	// static_cast makes no run-time check, so the kind of a property must be known before members
	// of its subclass are read. For the name Kind, the table above has established it.
	EXPECT_EQ(static_cast<FStructProperty*>(Class->FindPropertyByName("Inner"))->Struct, FTestInner::StaticStruct());
	EXPECT_EQ(static_cast<FClassProperty*>(Class->FindPropertyByName("Kind"))->MetaClass, UTestObject::StaticClass());
}

TEST(Reflection, PropertyValuesByName)
{
	UTestObject* Object = NewObject<UTestObject>();
	// The template argument has to match the property's C++ type, int32 for Count. A new object
	// starts with 3 there.
	EXPECT_EQ(GetPropertyValue<int32>(Object, "Count"), 3);
	SetPropertyValue<float>(Object, "Speed", 9.f);
	EXPECT_EQ(Object->Speed, 9.f);
	SetPropertyValue<ETestMood>(Object, "Mood", ETestMood::Sleepy);
	EXPECT_EQ(Object->Mood, ETestMood::Sleepy);

	// The map is reached without its C++ type: ContainerPtrToValuePtr turns the object pointer
	// into the address of the member, and MapOps works on that address through void pointers.
	// Matching the key and value types is then up to the caller, here FName and int32 as in the
	// property table.
	FMapProperty* Scores = static_cast<FMapProperty*>(Object->GetClass()->FindPropertyByName("Scores"));
	void* Map = Scores->ContainerPtrToValuePtr(Object);
	const FName Beta("Beta");
	*static_cast<int32*>(Scores->MapOps->FindOrAdd(Map, &Beta)) = 4;
	// A new object's map already has one entry, so adding Beta makes two and puts it at index 1.
	ASSERT_EQ(Object->Scores.Num(), 2);
	EXPECT_EQ(Object->Scores.GetPairAt(1).Key, Beta) << "maps keep insertion order";
	EXPECT_EQ(Object->Scores.FindRef("beta"), 4) << "name keys ignore case";
}

TEST(Reflection, FunctionsAreCalledByNameAndDispatchVirtually)
{
	UTestObject* Base = NewObject<UTestObject>();
	UTestDerived* Derived = NewObject<UTestDerived>();
	// 9 is 3 more than 2 + 4, so the result does not come from the arguments alone.
	EXPECT_EQ(CallFunctionByName<int32>(Base, "Add", 2, 4), 9);
	EXPECT_EQ(CallFunctionByName<FString>(Base, "Describe"), FString("base"));
	EXPECT_EQ(CallFunctionByName<FString>(Derived, "Describe"), FString("derived"));
	EXPECT_EQ(CallFunctionByName<int32>(Base, "Twice", 21), 42) << "static functions take a context object";

	int32 A = 0;
	FString B;
	Base->Text = "pair";
	Base->GetPair(A, B);
	EXPECT_EQ(A, 3);
	UFunction* GetPair = Base->FindFunction("GetPair");
	ASSERT_NE(GetPair, nullptr);
	EXPECT_TRUE(GetPair->HasAllFunctionFlags(FUNC_HasOutParms | FUNC_Const | FUNC_BlueprintCallable | FUNC_Native));
	// The function flag says only that some parameter is an output; the property flag tells which,
	// here the first one.
	EXPECT_TRUE(GetPair->GetOwnProperties()[0]->HasAnyPropertyFlags(CPF_OutParm));
	EXPECT_EQ(Base->FindFunction("NotReflected"), nullptr);
}

TEST(Reflection, EventsRunOverridesThenNativeImplementations)
{
	UTestObject* Object = NewObject<UTestObject>();
	UTestDerived* Derived = NewObject<UTestDerived>();
	EXPECT_EQ(Object->Poke(4), 5) << "a native event runs its _Implementation";
	EXPECT_EQ(Derived->Poke(4), 40) << "overridden _Implementation dispatches virtually";
	EXPECT_EQ(Object->Signal(), 0.f) << "an implementable event without override returns the default";

	FEventOverrides& Overrides = FEventOverrides::Get();
	// Parms holds the int32 argument followed by the int32 result, hence the offset of
	// sizeof(int32). CallNative must come first, because it writes the result that is then raised:
	// Poke(4) gives 5 natively and 105 here.
	Overrides.SetObjectOverride(Object, "Poke", [](UObject*, UFunction*, void* Parms, const std::function<void()>& CallNative)
		{
			CallNative();
			*reinterpret_cast<int32*>(static_cast<uint8*>(Parms) + sizeof(int32)) += 100;
		});
	// This override never calls CallNative, so it supplies the whole result. It finds the result's
	// address through the return property, which needs no knowledge of the parameter layout.
	Overrides.SetClassOverride(UTestObject::StaticClass(), "Signal", [](UObject*, UFunction* F, void* Parms, const std::function<void()>&)
		{
			*F->GetReturnProperty()->ContainerPtrToValuePtr<float>(Parms) = 2.5f;
		});
	EXPECT_EQ(Object->Poke(4), 105);
	EXPECT_EQ(Derived->Poke(4), 40) << "object overrides apply to that object only";
	EXPECT_EQ(Derived->Signal(), 2.5f) << "class overrides reach subclasses";
	// Object has been poked twice so far, once before and once after the override was set. The
	// calls on Derived are filtered out by the second argument.
	const int32 Calls = Overrides.CountCalls("Poke", Object);
	EXPECT_GE(Calls, 2) << "every event call is recorded";
	Overrides.ClearObjectOverrides(Object);
	// The class override is kept apart from the object's own and needs its own clearing, or it
	// would stay in force for other instances of UTestObject.
	Overrides.ClearClassOverrides(UTestObject::StaticClass());
	EXPECT_EQ(Object->Poke(4), 5);
}

TEST(Reflection, InterfacesCastToTheirNativeSide)
{
	UTestObject* Object = NewObject<UTestObject>();
	UTestPart* Part = NewObject<UTestPart>();
	ITestGreeter* Greeter = Cast<ITestGreeter>(Object);
	ASSERT_NE(Greeter, nullptr);
	EXPECT_EQ(Greeter->Greet(), 42);
	// An interface pointer need not have the same address as its object, so the way back goes
	// through _getUObject or Cast, not a reinterpreting cast.
	EXPECT_EQ(Greeter->_getUObject(), Object);
	EXPECT_EQ(Cast<UTestObject>(Greeter), Object);
	EXPECT_EQ(Cast<ITestGreeter>(Part), nullptr);
	// UTestDerived gets the interface through its base UTestObject.
	EXPECT_TRUE(UTestDerived::StaticClass()->ImplementsInterface(UTestGreeter::StaticClass()));
	EXPECT_FALSE(UTestPart::StaticClass()->ImplementsInterface(UTestGreeter::StaticClass()));
	EXPECT_EQ(Cast<UTestDerived>(Object), nullptr);
	// The static_cast gives the null pointer a type from which Cast can deduce its source; a null
	// input gives null.
	EXPECT_EQ(Cast<UTestObject>(static_cast<UObject*>(nullptr)), nullptr);
}

/*
 * Checks how objects are named, built from defaults or templates, and freed. Weak pointers and
 * plain references are followed through two stages: marking an object pending kill hides it from
 * weak pointers, and freeing its outer nulls the references that survivors hold. Construction is
 * checked by comparing a new instance with its class default object or template, including
 * subobjects that must point into the new instance and not back at the default.
 */
#include "CoreUObject.h"
#include "UObject/ObjectReferences.h"
#include "UObject/UObjectArray.h"
#include "ReflectionTestTypes.h"

#include <gtest/gtest.h>

TEST(ObjectLifetime, WeakPointersReadNullAfterDestroyAndAfterFree)
{
	UTestObject* Scope = NewObject<UTestObject>();
	// Inside gets Scope as its outer, so freeing Scope takes it along; that makes the two objects
	// counted below.
	UTestObject* Inside = NewObject<UTestObject>(Scope);
	UTestObject* Survivor = NewObject<UTestObject>();
	Survivor->Other = Inside;
	Survivor->Inners.AddDefaulted();
	Survivor->Inners[0].Target = Inside;

	TWeakObjectPtr<UTestObject> Weak(Inside);
	EXPECT_EQ(Weak.Get(), Inside);
	Inside->MarkPendingKill();
	EXPECT_FALSE(IsValid(Inside));
	EXPECT_EQ(Weak.Get(), nullptr) << "pending kill reads null";
	EXPECT_EQ(Weak.Get(true), Inside) << "but stays reachable until freed";
	EXPECT_TRUE(Weak.IsStale());

	EXPECT_EQ(FreeObjectsOfWorld(Scope), 2);
	EXPECT_EQ(Weak.Get(true), nullptr);
	EXPECT_EQ(Survivor->Other, nullptr) << "survivors' references are nulled";
	EXPECT_EQ(Survivor->Inners[0].Target, nullptr) << "also inside structures in arrays";

	// Allocated after the free so that it may take the slot Inside had; the weak pointer must not
	// resolve to it.
	UTestObject* Reused = NewObject<UTestObject>();
	EXPECT_EQ(Weak.Get(true), nullptr) << "a reused slot does not revive the weak pointer";
	(void)Reused;
}

TEST(ObjectLifetime, NamesAreUniquePerOuterAndCounted)
{
	UTestObject* Outer = NewObject<UTestObject>();
	UTestPart* A = NewObject<UTestPart>(Outer);
	UTestPart* B = NewObject<UTestPart>(Outer);
	EXPECT_NE(A->GetFName(), B->GetFName());
	// Generated names start with the class name without its U prefix.
	EXPECT_TRUE(A->GetName().StartsWith("TestPart_"));
	UTestPart* Named = NewObject<UTestPart>(Outer, "Wheel");
	// The lookup ignores case: wheel finds Wheel.
	EXPECT_EQ(FindObject<UTestPart>(Outer, "wheel"), Named);
	EXPECT_EQ(Named->GetOuter(), Outer);
	EXPECT_TRUE(Named->IsIn(Outer));
}

TEST(ObjectLifetime, PathNamesSeparateThePackagesChildrenAndTheLevelBelowWithTheirOwnMarks)
{
	UPackage* Package = CreatePackage(nullptr, TEXT("/Game/PathNames"));
	UTestObject* Top = NewObject<UTestObject>(Package, "Top");
	UTestObject* Second = NewObject<UTestObject>(Top, "Second");
	UTestObject* Third = NewObject<UTestObject>(Second, "Third");
	UTestObject* Fourth = NewObject<UTestObject>(Third, "Fourth");
	struct FCase
	{
		const UObject* Object;
		const UObject* StopOuter;
		const TCHAR* Expected;
	};
	// A dot follows the package, a colon follows the object directly inside it, and deeper levels
	// use dots again. The path leaves out StopOuter and whatever lies above it, so an object
	// stopped at itself gives an empty string. A StopOuter that is not among the object's outers
	// has no effect, as when Second is given Fourth.
	const FCase Cases[] = {
		{ Package, nullptr, "/Game/PathNames" },
		{ Top, nullptr, "/Game/PathNames.Top" },
		{ Second, nullptr, "/Game/PathNames.Top:Second" },
		{ Fourth, nullptr, "/Game/PathNames.Top:Second.Third.Fourth" },
		{ Fourth, Top, "Second.Third.Fourth" },
		{ Third, Package, "Top:Second.Third" },
		{ Second, Second, "" },
		{ Second, Fourth, "/Game/PathNames.Top:Second" },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Object->GetPathName(Case.StopOuter), FString(Case.Expected)) << Case.Expected;
	}
}

TEST(ObjectLifetime, DefaultSubobjectsCopyFromTheirArchetypeAndRedirect)
{
	UTestOwner* Default = GetMutableDefault<UTestOwner>();
	ASSERT_NE(Default->Part, nullptr);
	EXPECT_TRUE(Default->Part->IsTemplate());
	EXPECT_TRUE(Default->Part->IsDefaultSubobject());

	UTestOwner* Owner = NewObject<UTestOwner>();
	ASSERT_NE(Owner->Part, nullptr);
	EXPECT_NE(Owner->Part, Default->Part);
	EXPECT_EQ(Owner->Part->GetOuter(), Owner);
	EXPECT_EQ(Owner->Part->Back, Owner) << "references to the default object's tree point at the instance's";
	ASSERT_EQ(Owner->Parts.Num(), 1);
	// Array entries are redirected too, so this is the instance's own part and not the default's.
	EXPECT_EQ(Owner->Parts[0], Owner->Part);
	EXPECT_FALSE(Owner->Part->IsTemplate());

	UTestOwnerDerived* Derived = NewObject<UTestOwnerDerived>();
	EXPECT_EQ(Derived->Part->GetClass(), UTestBigPart::StaticClass()) << "subclass overrides the subobject's class";
	EXPECT_EQ(Derived->Part->Size, 10);
	EXPECT_EQ(Derived->Optional, nullptr) << "optional subobject suppressed";
	TArray<UObject*> Subobjects;
	Derived->GetDefaultSubobjects(Subobjects);
	// The suppressed optional subobject adds no entry, which leaves one.
	EXPECT_EQ(Subobjects.Num(), 1);
}

TEST(ObjectLifetime, NewObjectsTakeTheirTemplateValuesWithEachTypesCopy)
{
	UTestObject* Template = NewObject<UTestObject>();
	Template->Count = 77;
	Template->KeptStruct.Value = 5;
	Template->KeptStruct.Kept = 9;
	// Set to something other than the constructor's 11, so a copied value would show up in the
	// last check.
	Template->Unreflected = 99;
	// The last argument supplies the starting values in place of the class defaults.
	UTestObject* Copy = NewObject<UTestObject>(GetTransientPackage(), UTestObject::StaticClass(), NAME_None, RF_NoFlags, Template);
	EXPECT_EQ(Copy->Count, 77);
	EXPECT_EQ(Copy->KeptStruct.Value, 5);
	EXPECT_EQ(Copy->KeptStruct.Kept, 0) << "the structure's own copy rule is used";
	EXPECT_EQ(Copy->Unreflected, 11) << "unreflected members keep constructor values";
}

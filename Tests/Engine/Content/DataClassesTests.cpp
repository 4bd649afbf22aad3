/*
 * Loads classes described by JSON assets and checks the class, the instances made from it and the
 * errors of files that must fail. StaticLoadClass turns a file into a UBlueprintGeneratedClass
 * with a default object, and instances from NewObject then carry the values of the native class,
 * the parent data class and the class itself, laid over each other in that order. Some tests read
 * files that come with the project, others write their own first. A loaded or failed asset is
 * remembered under its path, so a test that needs a new load needs an unused path.
 */
#include "Assets/AssetLoader.h"
#include "Components/SceneComponent.h"
#include "Components/SphereComponent.h"
#include "ContentTestProject.h"
#include "CoreUObject.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "GameFramework/Actor.h"
#include "ReflectionTestTypes.h"

#include <gtest/gtest.h>

namespace
{
	class DataClasses : public ::testing::Test
	{
	protected:
		void SetUp() override { FContentTestProject::Get().Activate(); }

		// UObject as the base class sets no limit on which class may be loaded. A failed load is
		// recorded here and null is returned, so callers must still test the pointer before using
		// it.
		static UClass* Load(const TCHAR* Path)
		{
			FString Error;
			UClass* Class = StaticLoadClass(UObject::StaticClass(), nullptr, Path, &Error);
			EXPECT_NE(Class, nullptr) << *Error;
			return Class;
		}
	};
}

TEST_F(DataClasses, AClassIsNamedAfterItsAssetAndHasItsDefaultObjectOnceLoaded)
{
	UClass* Class = Load("/Game/Classes/BP_Values");
	ASSERT_NE(Class, nullptr);
	// The class is named after the asset plus _C, so the object path repeats the name after the
	// dot: BP_Values.BP_Values_C.
	EXPECT_EQ(Class->GetName(), FString("BP_Values_C"));
	EXPECT_EQ(Class->GetPathName(), FString("/Game/Classes/BP_Values.BP_Values_C"));
	EXPECT_TRUE(Class->IsA(UBlueprintGeneratedClass::StaticClass()));
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_CompiledFromBlueprint));
	EXPECT_FALSE(Class->IsNative());
	EXPECT_EQ(Class->GetSuperClass(), UTestObject::StaticClass());
	EXPECT_EQ(Class->GetNativeClass(), UTestObject::StaticClass());
	EXPECT_EQ(Class->GetConfigName(), UTestObject::StaticClass()->GetConfigName());
	EXPECT_TRUE(Class->ImplementsInterface(UTestGreeter::StaticClass())) << "interfaces come from the native parent";
	// Passing false asks for the default object without building it, so null here would mean the
	// load had left it out.
	EXPECT_NE(Class->GetDefaultObject(false), nullptr) << "the default object is built when the asset loads";

	// Pointers are compared, so a second class built from the same file would fail here even if
	// its values were equal.
	EXPECT_EQ(Load("/Game/Classes/BP_Values.BP_Values"), Class) << "both path forms name the asset, and it is cached";
	EXPECT_EQ(Load("/Game/Classes/BP_Values.BP_Values_C"), Class);
	EXPECT_EQ(LoadObject<UClass>(nullptr, "/Game/Classes/BP_Values"), Class);
}

TEST_F(DataClasses, InstancesCarryTheClassValuesAndNestedClassesLayerThem)
{
	UClass* Class = Load("/Game/Classes/BP_Values");
	UClass* Child = Load("/Game/Classes/BP_ValuesChild");
	ASSERT_TRUE(Class && Child);
	EXPECT_EQ(Child->GetSuperClass(), Class);

	// The template argument is the native type used in C++, while Class decides what is built,
	// which is why GetClass gives the data class.
	UTestObject* Object = NewObject<UTestObject>(GetTransientPackage(), Class);
	EXPECT_EQ(Object->GetClass(), Class);
	EXPECT_EQ(Object->Count, 12);
	EXPECT_EQ(Object->Label, FName("FromClass"));
	EXPECT_EQ(Object->Mood, ETestMood::Sleepy);
	EXPECT_FLOAT_EQ(Object->Inner.Weight, 4.25f);
	ASSERT_EQ(Object->Scores.Num(), 2);
	// Reads the first pair by position, so this also checks the order of the map; a lookup by key
	// would not.
	EXPECT_EQ(Object->Scores.GetPairAt(0).Key, FName("Zulu"));
	EXPECT_FLOAT_EQ(Object->Speed, 2.5f) << "values the class leaves out keep the native defaults";
	EXPECT_EQ(Object->Unreflected, 11);

	// Three layers meet here. Speed is 2.5 in the native class, left out by BP_Values and 7.5 in
	// the child; Count goes from 12 to 13; Label is set by BP_Values and comes through unchanged.
	UTestObject* Nested = NewObject<UTestObject>(GetTransientPackage(), Child);
	EXPECT_EQ(Nested->Count, 13) << "the child overrides";
	EXPECT_FLOAT_EQ(Nested->Speed, 7.5f);
	EXPECT_EQ(Nested->Label, FName("FromClass")) << "the parent data class's values stay";
	EXPECT_EQ(Nested->Scores.Num(), 2);
}

TEST_F(DataClasses, SubobjectsCarryTheComponentValuesAndReferencesFollowTheInstance)
{
	UClass* Class = Load("/Game/Classes/BP_Owner");
	UClass* Child = Load("/Game/Classes/BP_OwnerChild");
	ASSERT_TRUE(Class && Child);

	UTestOwner* Owner = NewObject<UTestOwner>(GetTransientPackage(), Class);
	ASSERT_NE(Owner->Part, nullptr);
	EXPECT_EQ(Owner->Part->GetOuter(), Owner);
	EXPECT_EQ(Owner->Part->Size, 5);
	ASSERT_EQ(Owner->Parts.Num(), 2);
	// Both entries must point into this Owner. Pointers copied unchanged from the default object
	// would lead to that object's subobjects, and instances would then share them.
	EXPECT_EQ(Owner->Parts[0], Owner->Part) << "a subobject named in the class points at the instance's own";
	EXPECT_EQ(Owner->Parts[1], Owner->Optional);

	UTestOwner* Nested = NewObject<UTestOwner>(GetTransientPackage(), Child);
	// Part keeps the 5 of the parent class, and Optional reads 9. The native default still reads 1
	// at the end, so loading the classes wrote to their own subobjects and not to the native ones.
	EXPECT_EQ(Nested->Part->Size, 5);
	EXPECT_EQ(Nested->Optional->Size, 9);
	EXPECT_EQ(Nested->Parts[0], Nested->Part);
	EXPECT_EQ(GetDefault<UTestOwner>()->Part->Size, 1) << "the native default object is untouched";
}

TEST_F(DataClasses, AddedComponentsExistOnInstancesAttachedAsWritten)
{
	UClass* Class = Load("/Game/Classes/BP_Prop");
	UClass* Child = Load("/Game/Classes/BP_PropChild");
	ASSERT_TRUE(Class && Child);

	AActor* Actor = NewObject<AActor>(GetTransientPackage(), Class);
	USceneComponent* Root = Cast<USceneComponent>(Actor->GetDefaultSubobjectByName("Root"));
	USphereComponent* Sphere = Cast<USphereComponent>(Actor->GetDefaultSubobjectByName("Sphere"));
	ASSERT_TRUE(Root && Sphere);
	EXPECT_EQ(Actor->GetRootComponent(), Root) << "an added scene component without a parent is the root of a class without one";
	EXPECT_EQ(Sphere->GetAttachParent(), Root);
	EXPECT_EQ(Sphere->GetAttachSocketName(), FName("Grip"));
	EXPECT_TRUE(Root->GetAttachChildren().Contains(Sphere));
	EXPECT_TRUE(Sphere->bHiddenInGame) << "an added component carries its values";
	EXPECT_EQ(Sphere->RelativeLocation, FVector(0.f, 0.f, 30.f));
	EXPECT_EQ(Actor->Tags, TArray<FName>({ FName("Prop") }));
	EXPECT_FLOAT_EQ(Actor->CustomTimeDilation, 0.5f);
	EXPECT_EQ(Actor->GetOwnedComponents().Num(), 2);

	// BP_PropChild adds Extra and changes the inherited Sphere, which is not built a second time:
	// Root, Sphere and Extra make the 3 components counted below. On that one Sphere, bVisible
	// comes from the child and bHiddenInGame from the parent.
	AActor* Nested = NewObject<AActor>(GetTransientPackage(), Child);
	USceneComponent* NestedRoot = Cast<USceneComponent>(Nested->GetDefaultSubobjectByName("Root"));
	USceneComponent* Extra = Cast<USceneComponent>(Nested->GetDefaultSubobjectByName("Extra"));
	USphereComponent* NestedSphere = Cast<USphereComponent>(Nested->GetDefaultSubobjectByName("Sphere"));
	ASSERT_TRUE(NestedRoot && Extra && NestedSphere);
	EXPECT_EQ(Nested->GetRootComponent(), NestedRoot) << "the parent's root stays the root";
	EXPECT_EQ(Extra->GetAttachParent(), NestedRoot) << "a component without a parent goes below the existing root";
	EXPECT_EQ(NestedSphere->GetAttachParent(), NestedRoot);
	EXPECT_FALSE(NestedSphere->bVisible) << "the child's values for an inherited component";
	EXPECT_TRUE(NestedSphere->bHiddenInGame) << "the parent's values for it stay";
	EXPECT_EQ(Nested->GetOwnedComponents().Num(), 3);

	// Instances never share components with the class's default object.
	AActor* Default = Class->GetDefaultObject<AActor>();
	// The outer check makes sure the default object owns its root as well, so neither side holds
	// the other's component.
	EXPECT_NE(Actor->GetRootComponent(), Default->GetRootComponent());
	EXPECT_EQ(Default->GetRootComponent()->GetOuter(), Default);
}

TEST_F(DataClasses, AddedComponentsMayBeDataClassesThemselves)
{
	UClass* Lantern = Load("/Game/Classes/BP_Lantern");
	ASSERT_NE(Lantern, nullptr);
	AActor* Actor = NewObject<AActor>(GetTransientPackage(), Lantern);
	// Values reach Glow from two assets: its own class BP_GlowSphere sets bHiddenInGame, and the
	// actor class then turns bVisible off. If the second layer replaced the first instead of
	// adding to it, bHiddenInGame would be lost.
	USceneComponent* Glow = Cast<USceneComponent>(Actor->GetDefaultSubobjectByName("Glow"));
	ASSERT_NE(Glow, nullptr);
	EXPECT_EQ(Glow->GetClass()->GetName(), FString("BP_GlowSphere_C"));
	EXPECT_TRUE(Glow->IsA(USphereComponent::StaticClass()));
	EXPECT_TRUE(Glow->bHiddenInGame) << "the component class's values";
	EXPECT_EQ(Glow->RelativeScale3D, FVector(3.f, 3.f, 3.f));
	EXPECT_FALSE(Glow->bVisible) << "the actor class's values for its component";
	EXPECT_EQ(Actor->GetRootComponent(), Glow);
}

TEST_F(DataClasses, AClassMayNameItsOwnSubclassWhicheverLoadsFirst)
{
	FContentTestProject& Project = FContentTestProject::Get();
	// Each order gets a folder of its own, FamilyBullet and FamilyHoming, because classes loaded
	// in the first pass would be found again in the second and the other order would not be tried.
	for (const char* First : { "Bullet", "Homing" })
	{
		const std::string Dir = std::string("Content/Family") + First + "/";
		const FString Prefix = FString("/Game/Family") + First + "/";
		// Bullet names its subclass in Kind and Homing names Bullet as its parent, so whichever
		// loads first needs the other before it is finished. When Homing comes first, Bullet is
		// loaded as its parent while Homing is still incomplete.
		Project.WriteFile(Dir + "BP_Bullet.json", R"({ "Type": "Class", "Parent": "/Script/ReflectionTestTypes.TestObject",
			"Properties": { "Count": 21, "Kind": ")" + Prefix.ToStdString() + R"(BP_Homing" } })");
		Project.WriteFile(Dir + "BP_Homing.json", R"({ "Type": "Class", "Parent": ")" + Prefix.ToStdString() + R"(BP_Bullet",
			"Properties": { "Speed": 9 } })");

		UClass* Loaded = Load(*(Prefix + (std::string_view(First) == "Bullet" ? "BP_Bullet" : "BP_Homing")));
		// FindObject looks up a class already in memory without loading it, so finding both shows
		// that the one load brought in its partner.
		UClass* Bullet = FindObject<UClass>(*(Prefix + "BP_Bullet.BP_Bullet_C"));
		UClass* Homing = FindObject<UClass>(*(Prefix + "BP_Homing.BP_Homing_C"));
		ASSERT_TRUE(Loaded && Bullet && Homing) << First;
		EXPECT_EQ(Homing->GetSuperClass(), Bullet);
		EXPECT_EQ(Bullet->GetDefaultObject<UTestObject>()->Kind.Get(), Homing) << First;
		// Homing's file sets only Speed. Count 21 and Kind come from Bullet's default object, so
		// that object must have its values before Homing's is built from it; an early copy would
		// miss them. The inherited Kind then points at Homing itself.
		const UTestObject* HomingDefault = Homing->GetDefaultObject<UTestObject>();
		EXPECT_EQ(HomingDefault->Count, 21) << "the subclass's default object copies the finished parent's: " << First;
		EXPECT_FLOAT_EQ(HomingDefault->Speed, 9.f);
		EXPECT_EQ(HomingDefault->Kind.Get(), Homing);
	}
}

TEST_F(DataClasses, ClassesMayReferToEachOtherButNotDescendFromEachOther)
{
	FContentTestProject& Project = FContentTestProject::Get();
	// Each class needs the other only as a value, not as a parent, so the circle can be closed
	// once both class objects exist. Only Pool is loaded here; Enemy has to come along with it.
	Project.WriteFile("Content/Cycle/BP_Pool.json", R"({ "Type": "Class", "Parent": "/Script/ReflectionTestTypes.TestObject", "Properties": { "Kind": "/Game/Cycle/BP_Enemy" } })");
	Project.WriteFile("Content/Cycle/BP_Enemy.json", R"({ "Type": "Class", "Parent": "/Script/ReflectionTestTypes.TestObject", "Properties": { "Kind": "/Game/Cycle/BP_Pool" } })");
	UClass* Pool = Load("/Game/Cycle/BP_Pool");
	UClass* Enemy = FindObject<UClass>("/Game/Cycle/BP_Enemy.BP_Enemy_C");
	ASSERT_TRUE(Pool && Enemy);
	EXPECT_EQ(Pool->GetDefaultObject<UTestObject>()->Kind.Get(), Enemy);
	EXPECT_EQ(Enemy->GetDefaultObject<UTestObject>()->Kind.Get(), Pool);

	// A circle of parents cannot be closed that way, since a class needs its parent before it can
	// be built.
	Project.WriteFile("Content/Cycle/BP_Chicken.json", R"({ "Type": "Class", "Parent": "/Game/Cycle/BP_Egg" })");
	Project.WriteFile("Content/Cycle/BP_Egg.json", R"({ "Type": "Class", "Parent": "/Game/Cycle/BP_Chicken" })");
	FString Error;
	EXPECT_EQ(StaticLoadClass(UObject::StaticClass(), nullptr, "/Game/Cycle/BP_Chicken", &Error), nullptr);
	// Each level of loading puts its own file position in front of the error below it. Column 30
	// is where the Parent value starts in both files, and the chain ends with the path it began
	// with.
	EXPECT_TRUE(Error.StartsWith("Content/Cycle/BP_Chicken.json:1:30: Parent: cannot load /Game/Cycle/BP_Egg: Content/Cycle/BP_Egg.json:1:30: Parent: cannot load /Game/Cycle/BP_Chicken: circular reference: /Game/Cycle/BP_Chicken -> /Game/Cycle/BP_Egg -> /Game/Cycle/BP_Chicken", ESearchCase::CaseSensitive)) << *Error;
}

TEST_F(DataClasses, BadFilesGiveTheirPositionAndTheLoadGivesNothing)
{
	struct FCase
	{
		const char* Name;
		const char* Json;
		// The start of the error. It may stop early and leave the rest open, as Syntax does, which
		// gives only the position 1:18, the comma before the closing brace.
		const char* Expected;
	};
	// Some cases depend on other files. MissingParent names Nowhere, which is not written, and
	// AddInherited clashes with the Sphere that BP_Prop already has. AddAttachUnknown does have a
	// component B, but it is listed after A, and AttachTo accepts only earlier ones. Unknown names
	// are reported at the key and wrong values at the value: column 88 for Colour, 97 for the true
	// given to Count.
	const FCase Cases[] = {
		{ "NotAnObject", "[]", "Content/Bad/NotAnObject.json:1:1: expected an object with a \"Type\", found an array" },
		{ "NoType", "{}", "Content/Bad/NoType.json:1:1: missing key \"Type\"" },
		{ "UnknownType", R"({ "Type": "Blueprint" })", "Content/Bad/UnknownType.json:1:11: unknown asset type \"Blueprint\" (known: " },
		{ "Syntax", R"({ "Type": "Class", })", "Content/Bad/Syntax.json:1:18:" },
		{ "UnknownKey", R"({ "Type": "Class", "Parent": "/Script/Engine.Actor", "Defaults": {} })", "Content/Bad/UnknownKey.json:1:54: unknown key \"Defaults\" in a Class asset (keys: Type, Parent, Properties, Components, AddComponents, Script, AnimationRules)" },
		{ "NoParent", R"({ "Type": "Class" })", "Content/Bad/NoParent.json:1:1: missing key \"Parent\"" },
		{ "UnknownParent", R"({ "Type": "Class", "Parent": "/Script/Engine.Nothing" })", "Content/Bad/UnknownParent.json:1:30: Parent: unknown class /Script/Engine.Nothing" },
		{ "MissingParent", R"({ "Type": "Class", "Parent": "/Game/Bad/Nowhere" })", "Content/Bad/MissingParent.json:1:30: Parent: cannot load /Game/Bad/Nowhere: asset /Game/Bad/Nowhere not found: Content/Bad/Nowhere.json does not exist" },
		{ "BrokenParent", R"({ "Type": "Class", "Parent": "/Game/Bad/UnknownProperty" })", "Content/Bad/BrokenParent.json:1:30: Parent: /Game/Bad/UnknownProperty failed to load: Content/Bad/UnknownProperty.json:1:88: unknown property" },
		{ "MapParent", R"({ "Type": "Class", "Parent": "/Game/Maps/Town" })", "Content/Bad/MapParent.json:1:30: Parent: /Game/Maps/Town is a Map asset, not a class" },
		{ "SelfParent", R"({ "Type": "Class", "Parent": "/Game/Bad/SelfParent" })", "Content/Bad/SelfParent.json:1:30: Parent: cannot load /Game/Bad/SelfParent: circular reference: /Game/Bad/SelfParent -> /Game/Bad/SelfParent" },
		{ "InterfaceParent", R"({ "Type": "Class", "Parent": "/Script/ReflectionTestTypes.TestGreeter" })", "Content/Bad/InterfaceParent.json:1:30: Parent: class /Script/ReflectionTestTypes.TestGreeter cannot be subclassed in content" },
		{ "UnknownProperty", R"({ "Type": "Class", "Parent": "/Script/ReflectionTestTypes.TestObject", "Properties": { "Colour": 1 } })", "Content/Bad/UnknownProperty.json:1:88: unknown property \"Colour\" of class UnknownProperty_C" },
		{ "WrongValue", R"({ "Type": "Class", "Parent": "/Script/ReflectionTestTypes.TestObject", "Properties": { "Count": true } })", "Content/Bad/WrongValue.json:1:97: WrongValue_C.Count: expected an integer, found a boolean" },
		{ "UnknownComponent", R"({ "Type": "Class", "Parent": "/Script/ReflectionTestTypes.TestOwner", "Components": { "Prat": {} } })", "Content/Bad/UnknownComponent.json:1:87: unknown component \"Prat\" of UnknownComponent_C (components: Part, Optional)" },
		{ "ComponentValue", R"({ "Type": "Class", "Parent": "/Script/ReflectionTestTypes.TestOwner", "Components": { "Part": { "Size": "big" } } })", "Content/Bad/ComponentValue.json:1:105: ComponentValue_C.Part.Size: expected an integer, found a string" },
		{ "SubobjectName", R"({ "Type": "Class", "Parent": "/Script/ReflectionTestTypes.TestOwner", "Properties": { "Parts": ["Prat"] } })", "Content/Bad/SubobjectName.json:1:97: SubobjectName_C.Parts[0]: no subobject of SubobjectName_C is named \"Prat\" (subobjects: Part, Optional)" },
		{ "AddToObject", R"({ "Type": "Class", "Parent": "/Script/ReflectionTestTypes.TestOwner", "AddComponents": [{}] })", "Content/Bad/AddToObject.json:1:88: AddComponents: only actor classes have components; TestOwner is not an actor" },
		{ "AddNoName", R"({ "Type": "Class", "Parent": "/Script/Engine.Actor", "AddComponents": [{ "Class": "/Script/Engine.SceneComponent" }] })", "Content/Bad/AddNoName.json:1:72: AddComponents[0]: missing key \"Name\"" },
		{ "AddBadName", R"({ "Type": "Class", "Parent": "/Script/Engine.Actor", "AddComponents": [{ "Name": "A.B", "Class": "/Script/Engine.SceneComponent" }] })", "Content/Bad/AddBadName.json:1:82: AddComponents[0].Name: \"A.B\" is no valid component name" },
		{ "AddNamedNone", R"({ "Type": "Class", "Parent": "/Script/Engine.Actor", "AddComponents": [{ "Name": "None", "Class": "/Script/Engine.SceneComponent" }] })", "Content/Bad/AddNamedNone.json:1:82: AddComponents[0].Name: \"None\" is no valid component name" },
		{ "AddAttachNone", R"({ "Type": "Class", "Parent": "/Script/Engine.Actor", "AddComponents": [{ "Name": "A", "Class": "/Script/Engine.SceneComponent", "AttachTo": "None" }] })", "Content/Bad/AddAttachNone.json:1:141: AddComponents[0].AttachTo: \"None\" names no component" },
		{ "AddTwice", R"({ "Type": "Class", "Parent": "/Script/Engine.Actor", "AddComponents": [{ "Name": "A", "Class": "/Script/Engine.SceneComponent" }, { "Name": "A", "Class": "/Script/Engine.SceneComponent" }] })", "Content/Bad/AddTwice.json:1:141: AddComponents[1].Name: the class already has a component named \"A\"" },
		{ "AddInherited", R"({ "Type": "Class", "Parent": "/Game/Classes/BP_Prop", "AddComponents": [{ "Name": "Sphere", "Class": "/Script/Engine.SceneComponent" }] })", "Content/Bad/AddInherited.json:1:83: AddComponents[0].Name: the class already has a component named \"Sphere\"" },
		{ "AddNotComponent", R"({ "Type": "Class", "Parent": "/Script/Engine.Actor", "AddComponents": [{ "Name": "A", "Class": "/Script/Engine.Actor" }] })", "Content/Bad/AddNotComponent.json:1:96: AddComponents[0].Class: class /Script/Engine.Actor is not derived from ActorComponent" },
		{ "AddAbstract", R"({ "Type": "Class", "Parent": "/Script/Engine.Actor", "AddComponents": [{ "Name": "A", "Class": "/Script/Engine.PrimitiveComponent" }] })", "Content/Bad/AddAbstract.json:1:96: AddComponents[0].Class: class PrimitiveComponent is abstract" },
		{ "AddAttachUnknown", R"({ "Type": "Class", "Parent": "/Script/Engine.Actor", "AddComponents": [{ "Name": "A", "Class": "/Script/Engine.SceneComponent", "AttachTo": "B" }, { "Name": "B", "Class": "/Script/Engine.SceneComponent" }] })", "Content/Bad/AddAttachUnknown.json:1:141: AddComponents[0].AttachTo: no scene component named B before this one" },
		{ "AddUnknownKey", R"({ "Type": "Class", "Parent": "/Script/Engine.Actor", "AddComponents": [{ "Name": "A", "Class": "/Script/Engine.SceneComponent", "Parent": "B" }] })", "Content/Bad/AddUnknownKey.json:1:129: unknown key \"Parent\" in an added component" },
		{ "AddValue", R"({ "Type": "Class", "Parent": "/Script/Engine.Actor", "AddComponents": [{ "Name": "A", "Class": "/Script/Engine.SceneComponent", "Properties": { "bVisible": 0 } }] })", "Content/Bad/AddValue.json:1:157: AddValue_C.A.bVisible: expected a boolean, found a number" },
	};
	FContentTestProject& Project = FContentTestProject::Get();
	// All files are written before the first load, because a case may load another's file:
	// BrokenParent comes earlier in the table than UnknownProperty, the parent it names.
	// UnknownProperty has therefore failed once before its own case is reached, and must still
	// give its own error.
	for (const FCase& Case : Cases)
	{
		Project.WriteFile("Content/Bad/" + std::string(Case.Name) + ".json", Case.Json);
	}
	for (const FCase& Case : Cases)
	{
		const FString Path = "/Game/Bad/" + FString(Case.Name);
		FString Error;
		EXPECT_EQ(StaticLoadClass(UObject::StaticClass(), nullptr, *Path, &Error), nullptr) << Case.Name;
		EXPECT_TRUE(Error.StartsWith(Case.Expected, ESearchCase::CaseSensitive)) << Case.Name << "\n  gave: " << *Error << "\n  want: " << Case.Expected;

		FString Again;
		EXPECT_EQ(FAssetLoader::Get().Load(Path, Again), nullptr);
		// Loads again through the loader directly. The whole text must match, not just its start,
		// so a second failure may not turn into a shorter or different message.
		EXPECT_EQ(Again, Error) << "a failed asset keeps failing with the same message";
	}
}

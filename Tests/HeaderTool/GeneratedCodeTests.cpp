// What the header tool's generated registration gives at run time: references to components carry the instancing
// flags, and pointers to constant objects pass through events, by-name bindings and by-name calls.

#include "ConstPointerTestTypes.h"
#include "CoreUObject.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "UObject/ReflectionCall.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

TEST(GeneratedCode, ReferencesToComponentsAreInstancedReferences)
{
	struct FCase
	{
		UClass* Class;
		const char* Property;
		bool bInstanced;
	};
	const FCase Cases[] = {
		{AActor::StaticClass(), "RootComponent", true},
		{USceneComponent::StaticClass(), "AttachParent", true},
		{USceneComponent::StaticClass(), "AttachChildren", true},
		{AActor::StaticClass(), "Owner", false},
		// A game component: its class is instanced by default through its engine base in another module.
		{FindObject<UClass>("/Script/Cindermarrow.Spawner"), "SpawnerComponent", true},
	};
	const EPropertyFlags Instanced = CPF_InstancedReference | CPF_ExportObject;
	for (const FCase& Case : Cases)
	{
		ASSERT_NE(Case.Class, nullptr) << Case.Property;
		const FProperty* Property = Case.Class->FindPropertyByName(FName(Case.Property));
		ASSERT_NE(Property, nullptr) << Case.Property;
		EXPECT_EQ(Property->HasAllPropertyFlags(Instanced), Case.bInstanced) << Case.Property;
		EXPECT_EQ(Property->HasAnyPropertyFlags(Instanced), Case.bInstanced) << Case.Property;
	}
	const FArrayProperty* Children = CastField<FArrayProperty>(USceneComponent::StaticClass()->FindPropertyByName(FName("AttachChildren")));
	ASSERT_NE(Children, nullptr);
	EXPECT_TRUE(Children->Inner->HasAllPropertyFlags(Instanced)) << "the array's elements are instanced references too";
}

TEST(GeneratedCode, PointersToConstantObjectsPassThroughEventsBindingsAndCalls)
{
	UTestInspector* Inspector = NewObject<UTestInspector>();
	const UObject* First = NewObject<UTestInspector>();
	const UObject* Second = NewObject<UTestInspector>();

	Inspector->Inspect(First);
	EXPECT_EQ(Inspector->Inspected, First) << "the generated event entry reaches the implementation";

	TDelegate<void(const UObject*)> ByName = TDelegate<void(const UObject*)>::CreateUFunction(Inspector, "Inspect");
	EXPECT_TRUE(ByName.ExecuteIfBound(Second));
	EXPECT_EQ(Inspector->Inspected, Second) << "a binding by name passes the parameter as the delegate declares it";

	EXPECT_EQ(CallFunctionByName<const UObject*>(Inspector, "LastInspected"), Second);
}

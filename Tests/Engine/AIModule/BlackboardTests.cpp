// Blackboards: keys with parents, typed access by name with the exact-type check, invalid values, weak object keys,
// observers called inside the write, and the asset checks content loaders run.

#include "AITestWorld.h"
#include "AITypes.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Class.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Enum.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Name.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Rotator.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_String.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"

#include <gtest/gtest.h>

namespace
{
	/** One key of every type, named after it. */
	UBlackboardData* EveryType(FAITestWorld& Test)
	{
		// Each key is named after its type, which lets the tests below address a key of a chosen
		// type, or deliberately of the wrong one, without a lookup table.
		UBlackboardData* Asset = Test.NewBlackboard();
		Asset->AddKey<UBlackboardKeyType_Object>(TEXT("Object"));
		Asset->AddKey<UBlackboardKeyType_Class>(TEXT("Class"));
		// An enum key must name its enum or Validate reports it. EBTNodeResult serves only as a
		// reflected enum that is at hand; its meaning plays no part in these tests.
		Asset->AddKey<UBlackboardKeyType_Enum>(TEXT("Enum"))->EnumType = StaticEnum<EBTNodeResult::Type>();
		Asset->AddKey<UBlackboardKeyType_Int>(TEXT("Int"));
		Asset->AddKey<UBlackboardKeyType_Float>(TEXT("Float"));
		Asset->AddKey<UBlackboardKeyType_Bool>(TEXT("Bool"));
		Asset->AddKey<UBlackboardKeyType_Vector>(TEXT("Vector"));
		Asset->AddKey<UBlackboardKeyType_Rotator>(TEXT("Rotator"));
		Asset->AddKey<UBlackboardKeyType_Name>(TEXT("Name"));
		Asset->AddKey<UBlackboardKeyType_String>(TEXT("String"));
		return Asset;
	}

	UBlackboardComponent* NewBlackboardOn(FAITestWorld& Test, UBlackboardData* Asset)
	{
		AAIController* Controller = Test.SpawnAgent();
		UBlackboardComponent* Blackboard = nullptr;
		// The component comes back through the second argument. As in any helper that returns a
		// value, the check has to be a non-fatal one.
		EXPECT_TRUE(Controller->UseBlackboard(Asset, Blackboard));
		return Blackboard;
	}
}

// The test goes through three states: never set, set and cleared. A cleared key must read the same
// as one that was never set.
TEST(Blackboard, EveryKeyTypeStoresItsValueAndStartsInvalid)
{
	FAITestWorld Test;
	UBlackboardComponent* Blackboard = NewBlackboardOn(Test, EveryType(Test));
	AActor* Actor = Test.Level.Spawn<AActor>();

	// Unset keys read their type's invalid value.
	EXPECT_EQ(Blackboard->GetValueAsObject(TEXT("Object")), nullptr);
	EXPECT_EQ(Blackboard->GetValueAsClass(TEXT("Class")), nullptr);
	EXPECT_EQ(Blackboard->GetValueAsEnum(TEXT("Enum")), 0);
	EXPECT_EQ(Blackboard->GetValueAsInt(TEXT("Int")), 0);
	EXPECT_EQ(Blackboard->GetValueAsFloat(TEXT("Float")), 0.f);
	EXPECT_FALSE(Blackboard->GetValueAsBool(TEXT("Bool")));
	// An unset vector reads as a special location and not as the zero vector, so the origin
	// remains a usable value. IsVectorValueSet tells the two states apart.
	EXPECT_EQ(Blackboard->GetValueAsVector(TEXT("Vector")), FAISystem::InvalidLocation);
	EXPECT_FALSE(Blackboard->IsVectorValueSet(TEXT("Vector")));
	EXPECT_EQ(Blackboard->GetValueAsRotator(TEXT("Rotator")), FAISystem::InvalidRotation);
	EXPECT_EQ(Blackboard->GetValueAsName(TEXT("Name")), NAME_None);
	EXPECT_TRUE(Blackboard->GetValueAsString(TEXT("String")).IsEmpty());

	// Names ignore case.
	Blackboard->SetValueAsObject(TEXT("object"), Actor);
	Blackboard->SetValueAsClass(TEXT("Class"), AActor::StaticClass());
	Blackboard->SetValueAsEnum(TEXT("Enum"), 3);
	// The write uses "INT" and the read below uses "Int", so both spellings must lead to the same
	// key.
	Blackboard->SetValueAsInt(TEXT("INT"), -7);
	Blackboard->SetValueAsFloat(TEXT("Float"), 2.5f);
	Blackboard->SetValueAsBool(TEXT("Bool"), true);
	Blackboard->SetValueAsVector(TEXT("Vector"), FVector(1.f, 2.f, 3.f));
	Blackboard->SetValueAsRotator(TEXT("Rotator"), FRotator(10.f, 20.f, 30.f));
	Blackboard->SetValueAsName(TEXT("Name"), TEXT("Graveyard"));
	Blackboard->SetValueAsString(TEXT("String"), TEXT("Hello"));
	EXPECT_EQ(Blackboard->GetValueAsObject(TEXT("Object")), Actor);
	EXPECT_EQ(Blackboard->GetValueAsClass(TEXT("Class")), AActor::StaticClass());
	EXPECT_EQ(Blackboard->GetValueAsEnum(TEXT("Enum")), 3);
	EXPECT_EQ(Blackboard->GetValueAsInt(TEXT("Int")), -7);
	EXPECT_EQ(Blackboard->GetValueAsFloat(TEXT("Float")), 2.5f);
	EXPECT_TRUE(Blackboard->GetValueAsBool(TEXT("Bool")));
	EXPECT_EQ(Blackboard->GetValueAsVector(TEXT("Vector")), FVector(1.f, 2.f, 3.f));
	EXPECT_TRUE(Blackboard->IsVectorValueSet(TEXT("Vector")));
	EXPECT_EQ(Blackboard->GetValueAsRotator(TEXT("Rotator")), FRotator(10.f, 20.f, 30.f));
	EXPECT_EQ(Blackboard->GetValueAsName(TEXT("Name")), FName(TEXT("Graveyard")));
	// Equals compares with case by default, while the == operator of FString ignores it. The
	// stricter form proves that the text is stored unaltered.
	EXPECT_TRUE(Blackboard->GetValueAsString(TEXT("String")).Equals(TEXT("Hello")));

	// The four cleared keys have different invalid values: null, the invalid location, an empty
	// string and zero.
	for (const TCHAR* Key : { TEXT("Object"), TEXT("Vector"), TEXT("String"), TEXT("Int") })
	{
		Blackboard->ClearValue(Key);
	}
	EXPECT_EQ(Blackboard->GetValueAsObject(TEXT("Object")), nullptr);
	EXPECT_FALSE(Blackboard->IsVectorValueSet(TEXT("Vector")));
	EXPECT_TRUE(Blackboard->GetValueAsString(TEXT("String")).IsEmpty());
	EXPECT_EQ(Blackboard->GetValueAsInt(TEXT("Int")), 0);
}

// Types are compared exactly and nothing is converted, not even between integers, enums and bools.
// A write that does not match is dropped silently and leaves the stored value as it was.
TEST(Blackboard, AWriteTakesEffectOnlyOnAKeyOfExactlyThatType)
{
	FAITestWorld Test;
	UBlackboardComponent* Blackboard = NewBlackboardOn(Test, EveryType(Test));
	// The starting values differ from what the cases try to write: 2 and 5 against 9, and true
	// against 0. A write that slipped through would therefore change what is read.
	Blackboard->SetValueAsEnum(TEXT("Enum"), 2);
	Blackboard->SetValueAsInt(TEXT("Int"), 5);
	Blackboard->SetValueAsBool(TEXT("Bool"), true);

	struct FCase
	{
		const char* Name;
		TFunction<void()> Write;
		TFunction<bool()> Unchanged;
	};
	// The lambdas capture the blackboard pointer by reference and run in the loop below, within
	// the same scope. The last row also checks that writing to an unknown name does not create a
	// key.
	const FCase Cases[] = {
		{ "int write to an enum key", [&] { Blackboard->SetValueAsInt(TEXT("Enum"), 9); }, [&] { return Blackboard->GetValueAsEnum(TEXT("Enum")) == 2; } },
		{ "enum write to an int key", [&] { Blackboard->SetValueAsEnum(TEXT("Int"), 9); }, [&] { return Blackboard->GetValueAsInt(TEXT("Int")) == 5; } },
		{ "int write to a bool key", [&] { Blackboard->SetValueAsInt(TEXT("Bool"), 0); }, [&] { return Blackboard->GetValueAsBool(TEXT("Bool")); } },
		{ "bool write to an int key", [&] { Blackboard->SetValueAsBool(TEXT("Int"), false); }, [&] { return Blackboard->GetValueAsInt(TEXT("Int")) == 5; } },
		{ "write to a missing key", [&] { Blackboard->SetValueAsInt(TEXT("Missing"), 1); }, [&] { return Blackboard->GetKeyID(TEXT("Missing")) == FBlackboard::InvalidKey; } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Case.Write();
		EXPECT_TRUE(Case.Unchanged());
	}
	// Reads of another type give that type's invalid value.
	EXPECT_EQ(Blackboard->GetValueAsInt(TEXT("Enum")), 0);
	// Int still holds 5, so a result of 0 shows that the getter refuses the key instead of
	// converting its value. The bool read below works the same way, as a converted 5 would be
	// true.
	EXPECT_EQ(Blackboard->GetValueAsEnum(TEXT("Int")), 0);
	EXPECT_FALSE(Blackboard->GetValueAsBool(TEXT("Int")));
	EXPECT_EQ(Blackboard->GetValueAsVector(TEXT("Object")), FAISystem::InvalidLocation);
}

// The blackboard does not keep its object alive, so a reader has to expect null even after a
// successful write. No frame passes between Destroy and the read: the key must read null at once
// and not after some later clean-up.
TEST(Blackboard, ObjectKeysAreWeakAndADestroyedObjectReadsNull)
{
	FAITestWorld Test;
	UBlackboardComponent* Blackboard = NewBlackboardOn(Test, EveryType(Test));
	AActor* Actor = Test.Level.Spawn<AActor>();
	Blackboard->SetValueAsObject(TEXT("Object"), Actor);
	Actor->Destroy();
	EXPECT_EQ(Blackboard->GetValueAsObject(TEXT("Object")), nullptr);
}

TEST(Blackboard, ParentKeysComeFirstAndChildrenAddTheirs)
{
	FAITestWorld Test;
	UBlackboardData* Base = Test.NewBlackboard();
	Base->AddKey<UBlackboardKeyType_Object>(TEXT("Player"));
	Base->AddKey<UBlackboardKeyType_Enum>(TEXT("EnemyState"))->EnumType = StaticEnum<EBTNodeResult::Type>();
	UBlackboardData* Bandit = Test.NewBlackboard();
	// The parent is linked before the child's own key is added. Key IDs run through the parent's
	// keys first: Player is 0, EnemyState is 1 and Ammo is 2.
	Bandit->Parent = Base;
	Bandit->AddKey<UBlackboardKeyType_Int>(TEXT("Ammo"));

	EXPECT_EQ(Bandit->GetNumKeys(), 3);
	EXPECT_EQ(Bandit->GetKeyID(TEXT("player")), 0);
	EXPECT_EQ(Bandit->GetKeyID(TEXT("Ammo")), 2);
	// The first ID that belongs to the child equals the number of inherited keys, here 2.
	EXPECT_EQ(Bandit->GetFirstKeyID(), 2);
	// Inheritance goes one way: a key added to the child does not appear in its parent.
	EXPECT_EQ(Base->GetKeyID(TEXT("Ammo")), FBlackboard::InvalidKey);

	UBlackboardComponent* Blackboard = NewBlackboardOn(Test, Bandit);
	// A blackboard built from the child can be used where the parent's asset is asked for, since
	// it holds all the parent's keys under the same IDs.
	EXPECT_TRUE(Blackboard->IsCompatibleWith(Base));
	// One inherited key and one of the child's own are written and both are read back afterwards,
	// so overlapping storage between the two parts would show.
	Blackboard->SetValueAsEnum(TEXT("EnemyState"), 1);
	Blackboard->SetValueAsInt(TEXT("Ammo"), 6);
	EXPECT_EQ(Blackboard->GetValueAsEnum(TEXT("EnemyState")), 1);
	EXPECT_EQ(Blackboard->GetValueAsInt(TEXT("Ammo")), 6);
}

// Observers are called synchronously, which is why the counters can be checked right after each
// write without ticking the world.
TEST(Blackboard, ObserversRunInsideTheWriteOnlyWhenTheStoredValueChanges)
{
	FAITestWorld Test;
	UBlackboardComponent* Blackboard = NewBlackboardOn(Test, EveryType(Test));
	const FBlackboard::FKey Key = Blackboard->GetKeyID(TEXT("Int"));
	UAITestObserver* Observer = NewObject<UAITestObserver>(GetTransientPackage());
	// The observer is passed twice for different purposes: as the owner by which
	// UnregisterObserversFrom finds the registration, and as the object the delegate calls.
	Blackboard->RegisterObserver(Key, Observer, FOnBlackboardChangeNotification::CreateUObject(Observer, &UAITestObserver::OnKeyChanged));

	Blackboard->SetValueAsInt(TEXT("Int"), 4);
	EXPECT_EQ(Observer->Notifications, 1);
	EXPECT_EQ(Observer->SeenValue, 4) << "the new value is stored before observers run";
	Blackboard->SetValueAsInt(TEXT("Int"), 4);
	// This write names the observed key but has the wrong type, and the next one has the right
	// type but names another key. Neither changes the stored 4.
	Blackboard->SetValueAsFloat(TEXT("Int"), 1.f);
	Blackboard->SetValueAsInt(TEXT("Float"), 1);
	EXPECT_EQ(Observer->Notifications, 1) << "same value, wrong type or another key: no call";
	// The first clear takes the value from 4 to invalid and notifies. The second finds it already
	// invalid, so the total goes from 1 to 2 and stays there.
	Blackboard->ClearValue(TEXT("Int"));
	Blackboard->ClearValue(TEXT("Int"));
	EXPECT_EQ(Observer->Notifications, 2) << "clearing is a change once";

	Blackboard->UnregisterObserversFrom(Observer);
	// The value 9 is a real change, so the unchanged count is due to the unregistration and not to
	// an equal value.
	Blackboard->SetValueAsInt(TEXT("Int"), 9);
	EXPECT_EQ(Observer->Notifications, 2);
}

// The list of observers changes while it is being notified: one observer leaves, one is already
// dead and one adds another. The notification has to cope with all three in a single pass.
TEST(Blackboard, ObserversMayLeaveOrBeGoneAndNewOnesWaitForTheNextChange)
{
	FAITestWorld Test;
	UBlackboardComponent* Blackboard = NewBlackboardOn(Test, EveryType(Test));
	const FBlackboard::FKey Key = Blackboard->GetKeyID(TEXT("Int"));

	UAITestObserver* Once = NewObject<UAITestObserver>(GetTransientPackage());
	Once->bRemoveAfterFirst = true;
	Blackboard->RegisterObserver(Key, Once, FOnBlackboardChangeNotification::CreateUObject(Once, &UAITestObserver::OnKeyChanged));
	UAITestObserver* Dead = NewObject<UAITestObserver>(GetTransientPackage());
	Blackboard->RegisterObserver(Key, Dead, FOnBlackboardChangeNotification::CreateUObject(Dead, &UAITestObserver::OnKeyChanged));
	// Marking the object leaves its memory in place, so its counter can still be read below while
	// the blackboard must already treat it as gone.
	Dead->MarkPendingKill();
	int32 LateCalls = 0;
	int32 AddingCalls = 0;
	// These observers have no owner object, so their lambdas may refer to the test's locals only
	// because no write happens after the test body ends.
	Blackboard->RegisterObserver(Key, nullptr, FOnBlackboardChangeNotification::CreateLambda([&](const UBlackboardComponent& BB, FBlackboard::FKey Changed)
		{
			++AddingCalls;
			// Without this guard each notification would register one more late observer, and the
			// counts below would no longer be fixed.
			if (AddingCalls == 1)
			{
				Blackboard->RegisterObserver(Key, nullptr, FOnBlackboardChangeNotification::CreateLambda([&](const UBlackboardComponent&, FBlackboard::FKey) { ++LateCalls; return EBlackboardNotificationResult::ContinueObserving; }));
			}
			return EBlackboardNotificationResult::ContinueObserving;
		}));
	// The dead observer is still counted, because the entry is dropped during a notification and
	// not when its object dies.
	EXPECT_EQ(Blackboard->GetNumObservers(Key), 3);

	Blackboard->SetValueAsInt(TEXT("Int"), 1);
	EXPECT_EQ(Once->Notifications, 1);
	EXPECT_EQ(Dead->Notifications, 0) << "a dead observer's object is never called";
	EXPECT_EQ(LateCalls, 0) << "an observer added during the notification waits";
	// Three observers were registered, two drop out and one was added during the call, which
	// leaves 2.
	EXPECT_EQ(Blackboard->GetNumObservers(Key), 2) << "the one that asked to leave and the dead one are gone";

	// The second change reaches the two that are left: the late observer for the first time and
	// the adding one for the second.
	Blackboard->SetValueAsInt(TEXT("Int"), 2);
	EXPECT_EQ(Once->Notifications, 1);
	EXPECT_EQ(LateCalls, 1);
	EXPECT_EQ(AddingCalls, 2);
}

TEST(Blackboard, ValidateReportsEachBadKey)
{
	struct FCase
	{
		const char* Name;
		// Build receives the asset under test and an empty second asset. The second one matters
		// only in the cases that link it as a parent.
		TFunction<void(UBlackboardData&, UBlackboardData&)> Build;
		int32 EntryIndex;
		const TCHAR* MessagePart;
	};
	// EntryIndex counts within the asset's own Keys, not in key IDs. The duplicate is reported at
	// 1, the second entry, while a clash with the parent is reported at 0 although the parent's
	// key comes first in the ID order. A looping chain belongs to no single entry and gives
	// INDEX_NONE.
	const FCase Cases[] = {
		{ "a name used twice", [](UBlackboardData& A, UBlackboardData&) { A.AddKey<UBlackboardKeyType_Int>(TEXT("Ammo")); A.AddKey<UBlackboardKeyType_Bool>(TEXT("ammo")); }, 1, TEXT("defined twice") },
		{ "a name the parent has", [](UBlackboardData& A, UBlackboardData& P) { P.AddKey<UBlackboardKeyType_Int>(TEXT("Ammo")); A.Parent = &P; A.AddKey<UBlackboardKeyType_Int>(TEXT("Ammo")); }, 0, TEXT("parent") },
		{ "no name", [](UBlackboardData& A, UBlackboardData&) { A.AddKey<UBlackboardKeyType_Int>(NAME_None); }, 0, TEXT("no name") },
		{ "no type", [](UBlackboardData& A, UBlackboardData&) { FBlackboardEntry Entry; Entry.EntryName = TEXT("Typeless"); A.Keys.Add(Entry); }, 0, TEXT("no type") },
		{ "an enum key without its enum", [](UBlackboardData& A, UBlackboardData&) { A.AddKey<UBlackboardKeyType_Enum>(TEXT("State")); }, 0, TEXT("names no enum") },
		{ "an instance-synced key", [](UBlackboardData& A, UBlackboardData&) { A.AddKey<UBlackboardKeyType_Int>(TEXT("Shared")); A.Keys[0].bInstanceSynced = true; }, 0, TEXT("instance-synced") },
		{ "a parent chain that loops", [](UBlackboardData& A, UBlackboardData& P) { A.Parent = &P; P.Parent = &A; }, INDEX_NONE, TEXT("loops") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FAITestWorld Test;
		UBlackboardData* Asset = Test.NewBlackboard();
		UBlackboardData* Parent = Test.NewBlackboard();
		Case.Build(*Asset, *Parent);
		TArray<FBlackboardDataError> Errors;
		EXPECT_FALSE(Asset->Validate(Errors));
		// Exactly one error is required, so a single mistake must not be reported repeatedly or
		// set off further messages. The check is fatal because the next lines index the first
		// element.
		ASSERT_EQ(Errors.Num(), 1);
		EXPECT_EQ(Errors[0].EntryIndex, Case.EntryIndex);
		EXPECT_TRUE(Errors[0].Message.Contains(Case.MessagePart)) << *Errors[0].Message;
	}
	// The opposite case: an asset with a key of every type passes and adds no errors, so the
	// failures above come from the defects that were built in.
	FAITestWorld Test;
	TArray<FBlackboardDataError> Errors;
	EXPECT_TRUE(EveryType(Test)->Validate(Errors));
	EXPECT_TRUE(Errors.IsEmpty());
}

/*
 * Checks how dynamic and native delegates choose which listeners to call. Dynamic ones bind
 * reflected functions by name, while native ones take lambdas, member functions or function names.
 * Handlers leave their trace in counters and last values on the test objects, and later checks
 * build on those totals, so the broadcasts inside a test must keep their order.
 */
#include "CoreUObject.h"
#include "ReflectionTestTypes.h"

#include <gtest/gtest.h>

TEST(DynamicDelegate, BindsByNameAndSkipsMissingAndDeadListeners)
{
	UTestObject* Source = NewObject<UTestObject>();
	UTestObject* Listener = NewObject<UTestObject>();
	UTestObject* Doomed = NewObject<UTestObject>();
	Source->OnSignal.AddDynamic(Listener, &UTestObject::HandleSignal);
	// Binding does not reject a function without reflection: the entry is stored and counted among
	// the three, then passed over on broadcast.
	Source->OnSignal.AddDynamic(Listener, &UTestObject::NotReflected);
	Source->OnSignal.AddDynamic(Doomed, &UTestObject::HandleSignal);
	ASSERT_EQ(Source->OnSignal.Num(), 3);
	EXPECT_EQ(Source->OnSignal.GetInvocationList()[0].GetFunctionName(), FName("HandleSignal"));

	// Marked after binding, so its entry is still in the list when the broadcast runs.
	Doomed->MarkPendingKill();
	Source->OnSignal.Broadcast();
	EXPECT_EQ(Listener->SignalCount, 1) << "the unreflected binding is skipped, the reflected one runs";
	EXPECT_EQ(Doomed->SignalCount, 0) << "a pending-kill listener is skipped";

	Source->OnValue.AddDynamic(Listener, &UTestObject::HandleValue);
	Source->OnValue.Broadcast(17);
	EXPECT_EQ(Listener->LastValue, 17);

	Source->OnSignal.RemoveDynamic(Listener, &UTestObject::HandleSignal);
	Source->OnSignal.Broadcast();
	EXPECT_EQ(Listener->SignalCount, 1);
}

TEST(DynamicDelegate, BroadcastRunsOverACopyAndClearDropsLateBindings)
{
	UTestObject* Source = NewObject<UTestObject>();
	Source->OnSignal.AddDynamic(Source, &UTestObject::RebindDuringSignal);
	Source->OnSignal.Broadcast();
	EXPECT_EQ(Source->SignalCount, 1) << "a binding made during the broadcast is not called by it";
	Source->OnSignal.Broadcast();
	// The second broadcast calls the original binding and the one added during the first, taking
	// the count from 1 to 3.
	EXPECT_EQ(Source->SignalCount, 3);

	// One-shot use: broadcast then clear, which also drops what listeners bound meanwhile.
	Source->OnSignal.Broadcast();
	Source->OnSignal.Clear();
	EXPECT_FALSE(Source->OnSignal.IsBound());
}

TEST(NativeDelegate, MulticastRunsInReverseBindOrder)
{
	TArray<int32> Order;
	TMulticastDelegate<void(int32)> Event;
	Event.AddLambda([&](int32 V) { Order.Add(V * 1); });
	FDelegateHandle Second = Event.AddLambda([&](int32 V) { Order.Add(V * 2); });
	// Being the newest, this lambda runs first. It logs 3, removes the second before its turn and
	// adds a fourth that this broadcast leaves out; the first lambda then logs 1.
	Event.AddLambda([&](int32 V) { Order.Add(V * 3); Event.Remove(Second); Event.AddLambda([&](int32 W) { Order.Add(-W); }); });
	Event.Broadcast(1);
	EXPECT_EQ(Order, (TArray<int32>{ 3, 1 })) << "removed before reached: skipped; added during: not called";

	UTestObject* Object = NewObject<UTestObject>();
	TDelegate<void()> ByName = TDelegate<void()>::CreateUFunction(Object, "HandleSignal");
	TDelegate<void(int32)> WithArg = TDelegate<void(int32)>::CreateUFunction(Object, "HandleValue");
	EXPECT_TRUE(ByName.ExecuteIfBound());
	WithArg.ExecuteIfBound(8);
	EXPECT_EQ(Object->SignalCount, 1);
	EXPECT_EQ(Object->LastValue, 8);
	Object->MarkPendingKill();
	EXPECT_FALSE(ByName.IsBound()) << "object bindings are weak";
}

TEST(NativeDelegate, MemberBindingsSurviveCopiesAndRebinding)
{
	UTestObject* Object = NewObject<UTestObject>();
	TDelegate<void(int32)> Member = TDelegate<void(int32)>::CreateUObject(Object, &UTestObject::HandleValue);
	// Taken before the lambda replaces the binding, so the two delegates must not share one.
	const TDelegate<void(int32)> Copy = Member;
	int32 FromLambda = 0;
	Member.BindLambda([&](int32 V) { FromLambda = V; });
	Member.Execute(3);
	EXPECT_EQ(FromLambda, 3) << "a lambda bound over a member binding replaces it";
	// Still zero, so Execute(3) did not reach the old member binding.
	EXPECT_EQ(Object->LastValue, 0);
	Copy.Execute(5);
	EXPECT_EQ(Object->LastValue, 5) << "the copy keeps the member binding";

	// With a payload the binding takes the general path, and still calls the member.
	TDelegate<void()> WithPayload = TDelegate<void()>::CreateUObject(Object, &UTestObject::HandleValue, 9);
	// The 9 stored at creation fills the handler's parameter, which is why this signature takes
	// none.
	WithPayload.Execute();
	EXPECT_EQ(Object->LastValue, 9);

	Member = Copy;
	Member.Unbind();
	EXPECT_FALSE(Member.IsBound());
	Object->MarkPendingKill();
	EXPECT_FALSE(Copy.IsBound()) << "member bindings stay weak";
}

/*
 * Feeds key events to a player controller and checks which bindings run, in which order, and what
 * they hide from the components below. The stack runs from pushed components, sorted by priority,
 * to the controller's own component and then the pawn's. Handlers write names into a string array,
 * either the pawn's call list or a local journal, and the tests compare that array after ticking
 * the world. Key mappings are set up before the world is created, and events are sent before the
 * tick whose result is checked.
 */
#include "Components/InputComponent.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "HMDTestTypes.h"
#include "Support/TestWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	const FKey Trigger("MotionController_Right_Trigger");
	const FKey Grip("MotionController_Right_Grip1");

	FTestWorldOptions PawnWorld()
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AHMDTestGameMode::StaticClass();
		return Options;
	}

	/** Binds a handler that writes its name into the journal. */
	FInputActionBinding& BindJournal(UInputComponent* Component, FName Action, EInputEvent Event, TArray<FString>& Journal, const FString& Name)
	{
		FInputActionBinding Binding(Action, Event);
		// The journal is captured by reference and has to outlive any call of the handler, while
		// the name is copied into it.
		Binding.ActionDelegate.BindLambda([&Journal, Name]() { Journal.Add(Name); });
		// The returned reference lets the caller change the new binding, for instance its
		// bConsumeInput flag. The callers here do so at once, before adding another binding.
		return Component->AddActionBinding(std::move(Binding));
	}

	// Registering does not put the component on the input stack. A test that wants it there calls
	// PushInputComponent itself.
	UInputComponent* NewInputComponent(APlayerController* Owner, int32 Priority)
	{
		UInputComponent* Component = NewObject<UInputComponent>(Owner, UInputComponent::StaticClass());
		Component->Priority = Priority;
		Component->RegisterComponent();
		return Component;
	}
}

TEST(InputStackTests, AMatchingBindingTakesTheKeyAndConsumptionHidesItBelow)
{
	// The pawn binds "Fire" (pressed) and reads the axis "Move"; both are mapped to the trigger. Above it, the
	// controller or a pushed component binds its own action on the same key.
	enum class EAbove { Controller, Pushed, PushedBlocking };
	struct FCase
	{
		const char* Name;
		EAbove Where;
		EInputEvent Event;
		bool bConsume;
		TArray<FString> Expected;
		// The value of the pawn's "Move" axis after the tick: 1 if the trigger reached the pawn, 0
		// if something above took it.
		float PawnMove;
	};
	// Only a press is sent. In the release case the binding above therefore does not match, and
	// its consume flag has no effect: the pawn fires and reads 1. In the blocking case nothing is
	// bound above, yet the pawn gets neither the action nor the axis, so the consume value there
	// goes unused.
	const FCase Cases[] = {
		{ "controller consumes", EAbove::Controller, IE_Pressed, true, { "Above" }, 0.f },
		{ "controller lets it through", EAbove::Controller, IE_Pressed, false, { "Above", "FirePressed" }, 1.f },
		{ "controller binds the release only", EAbove::Controller, IE_Released, true, { "FirePressed" }, 1.f },
		{ "pushed component consumes", EAbove::Pushed, IE_Pressed, true, { "Above" }, 0.f },
		{ "pushed component blocks without a binding", EAbove::PushedBlocking, IE_Pressed, true, {}, 0.f },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Declared before the world, so the mappings are in place when it starts and are destroyed
		// after it.
		FScopedInputMappings Mappings({ { "Fire", Trigger }, { "Above", Trigger } }, { { "Move", Trigger, 1.f } });
		FTestWorld World(PawnWorld());
		APlayerController* Player = World.GetPlayerController();
		AHMDTestPawn* Pawn = World.GetPawn<AHMDTestPawn>();
		ASSERT_NE(Pawn, nullptr);
		UInputComponent* Above = Player->InputComponent;
		if (Case.Where != EAbove::Controller)
		{
			Above = NewInputComponent(Player, 0);
			Above->bBlockInput = Case.Where == EAbove::PushedBlocking;
			Player->PushInputComponent(Above);
		}
		if (Case.Where != EAbove::PushedBlocking)
		{
			// The handler above writes into the pawn's own list, so a single array shows the order
			// across both components: "Above" comes before "FirePressed".
			BindJournal(Above, "Above", Case.Event, Pawn->Calls, "Above").bConsumeInput = Case.bConsume;
		}

		EXPECT_TRUE(Player->InputKey(Trigger, IE_Pressed, 1.f, true));
		World.Tick();
		EXPECT_EQ(Pawn->Calls, Case.Expected);
		EXPECT_FLOAT_EQ(Pawn->InputComponent->GetAxisValue("Move"), Case.PawnMove);
	}
}

TEST(InputStackTests, PushedComponentsStackByPriorityAboveTheControllerAndThePawn)
{
	FTestWorld World(PawnWorld());
	APlayerController* Player = World.GetPlayerController();
	UInputComponent* Low = NewInputComponent(Player, 0);
	UInputComponent* High = NewInputComponent(Player, 5);
	UInputComponent* LowLater = NewInputComponent(Player, 0);
	Player->PushInputComponent(Low);
	Player->PushInputComponent(High);
	Player->PushInputComponent(LowLater);

	TArray<UInputComponent*> Stack;
	Player->BuildInputStack(Stack);
	// Priority 5 comes first although it was pushed second. Between the two components of priority
	// 0 the later push wins, so LowLater stands above Low.
	const TArray<UInputComponent*> Expected = { High, LowLater, Low, Player->InputComponent, World.GetPawn()->InputComponent };
	EXPECT_EQ(Stack, Expected);

	EXPECT_TRUE(Player->PopInputComponent(LowLater));
	// The component has already left the stack, so a second pop reports false.
	EXPECT_FALSE(Player->PopInputComponent(LowLater));
	Player->PushInputComponent(Low);
	// The same array is passed again. It held five entries and must now hold four, so building the
	// stack replaces the old contents.
	Player->BuildInputStack(Stack);
	const TArray<UInputComponent*> AfterPop = { High, Low, Player->InputComponent, World.GetPawn()->InputComponent };
	EXPECT_EQ(Stack, AfterPop) << "pushing again moves, it does not duplicate";
}

TEST(InputStackTests, TheEventsOfOneFrameRunInOrderAndButtonsDoNotRepeat)
{
	FScopedInputMappings Mappings({ { "Fire", Trigger }, { "Grab", Grip } }, {});
	FTestWorld World(PawnWorld());
	APlayerController* Player = World.GetPlayerController();
	const AHMDTestPawn* Pawn = World.GetPawn<AHMDTestPawn>();
	ASSERT_NE(Pawn, nullptr);

	// InputKey returns true when the event changes the button's state. For the trigger, the first
	// press and the first release count, while the second press, the repeat and the second release
	// are refused.
	EXPECT_TRUE(Player->InputKey(Grip, IE_Pressed, 1.f, true));
	EXPECT_TRUE(Player->InputKey(Trigger, IE_Pressed, 1.f, true));
	EXPECT_FALSE(Player->InputKey(Trigger, IE_Pressed, 1.f, true)) << "a held button does not press again";
	EXPECT_FALSE(Player->InputKey(Trigger, IE_Repeat, 1.f, true));
	EXPECT_TRUE(Player->InputKey(Trigger, IE_Released, 1.f, true));
	EXPECT_FALSE(Player->InputKey(Trigger, IE_Released, 1.f, true));
	World.Tick();
	// The trigger was pressed and released within one frame, and both handlers still run. The
	// order is that of the events, so the grip comes first.
	EXPECT_EQ(Pawn->Calls, TArray<FString>({ "GrabPressed", "FirePressed", "FireReleased" }));
	EXPECT_TRUE(Player->PlayerInput->IsPressed(Grip));
	EXPECT_FALSE(Player->PlayerInput->IsPressed(Trigger));

	World.Tick(10);
	EXPECT_EQ(Pawn->Calls.Num(), 3) << "nothing repeats while the grip stays down";
}

TEST(InputStackTests, HandlersMayRemoveBindingsAndDestroyTheObjectsBelow)
{
	FScopedInputMappings Mappings({ { "Fire", Trigger }, { "Kill", Trigger } }, {});
	FTestWorld World(PawnWorld());
	APlayerController* Player = World.GetPlayerController();
	AHMDTestPawn* Pawn = World.GetPawn<AHMDTestPawn>();
	ASSERT_NE(Pawn, nullptr);
	UInputComponent* Controls = Player->InputComponent;
	TArray<FString> Journal;

	// The first handler removes the second binding and destroys the pawn, whose own "Fire" binding came next.
	FInputActionBinding First("Kill", IE_Pressed);
	// Neither controller binding consumes the key. Otherwise "Second" and the pawn's "Fire" would
	// stay silent because of consumption, and the test would show nothing about removal or
	// destruction.
	First.bConsumeInput = false;
	First.ActionDelegate.BindLambda([&]() {
		Journal.Add("First");
		// Index 1 is the binding added after this one. It goes away while the same key press is
		// still being handled, so dispatch must not call a binding it picked out earlier.
		Controls->RemoveActionBinding(1);
		Pawn->Destroy();
	});
	Controls->AddActionBinding(std::move(First));
	BindJournal(Controls, "Kill", IE_Pressed, Journal, "Second").bConsumeInput = false;

	Player->InputKey(Trigger, IE_Pressed, 1.f, true);
	World.Tick();
	EXPECT_EQ(Journal, TArray<FString>({ "First" }));
	EXPECT_TRUE(Pawn->Calls.IsEmpty());
	EXPECT_EQ(Controls->GetNumActionBindings(), 1);
}

TEST(InputStackTests, ActionBindingsAreAddressedByIndexAndAxesBindWithoutHandlers)
{
	FTestWorld World(PawnWorld());
	UInputComponent* Component = NewInputComponent(World.GetPlayerController(), 0);
	TArray<FString> Journal;
	// As a pooled object does: note the first index, bind, and later remove its own bindings last first.
	const int32 First = Component->GetNumActionBindings();
	BindJournal(Component, "A", IE_Pressed, Journal, "A");
	BindJournal(Component, "B", IE_Released, Journal, "B");
	BindJournal(Component, "C", IE_Pressed, Journal, "C");
	ASSERT_EQ(Component->GetNumActionBindings(), First + 3);
	EXPECT_EQ(Component->GetActionBinding(First + 1).GetActionName(), FName("B"));
	EXPECT_EQ(Component->GetActionBinding(First + 1).KeyEvent, IE_Released);
	// Consuming is the default, which is why bindings that should let a key through switch it off
	// explicitly.
	EXPECT_TRUE(Component->GetActionBinding(First).bConsumeInput);

	// One past the last binding. This index and -1 must both leave the list unchanged.
	Component->RemoveActionBinding(First + 3);
	Component->RemoveActionBinding(-1);
	EXPECT_EQ(Component->GetNumActionBindings(), First + 3) << "out of range does nothing";
	// Removing "A" moves "B" from First + 1 to First. This shift is the reason for removing last
	// first: going upwards with noted indices would hit the wrong bindings.
	Component->RemoveActionBinding(First);
	EXPECT_EQ(Component->GetActionBinding(First).GetActionName(), FName("B")) << "later bindings shift down";

	// An axis can be bound just to be read. With no mapping it gives 0, the same as an axis that
	// was not bound at all.
	Component->BindAxis("Unmapped");
	EXPECT_EQ(Component->GetAxisValue("Unmapped"), 0.f);
	EXPECT_EQ(Component->GetAxisValue("NotBound"), 0.f);
}

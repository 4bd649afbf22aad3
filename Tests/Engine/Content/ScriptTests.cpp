/*
 * Runs scripts kept as JSON content on test actors and checks what they do. Classes are loaded by
 * path, spawned into a world that has begun play, then driven through events, delegates and ticks.
 * The native test types write what happens to a static journal, which the tests compare as text in
 * exact order, so leftover entries have to be cleared before a measured step. Two further tests
 * load maps whose scripts name placed actors or the player's pawn. The last two tests write broken
 * scripts to the test project and compare the loader's error text, including line and column.
 */
#include "ContentTestProject.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Maps/MapLoader.h"
#include "ScriptTestTypes.h"
#include "Support/BareWorld.h"
#include "Support/LogCapture.h"
#include "Support/TestWorld.h"
#include "UObject/EventOverrides.h"
#include "UObject/ReflectionCall.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
	/** A world that has not begun play, so that maps can be loaded into it; classes spawn into it once begun. */
	class ContentScripts : public FBareWorldTest
	{
	protected:
		ContentScripts()
			: FBareWorldTest({ .bBeginPlay = false })
		{
		}

		// The journal is static and outlives a test. Clearing it last drops what an earlier test
		// left as well as anything written while the world was set up.
		void SetUp() override
		{
			FContentTestProject::Get().Activate();
			FBareWorldTest::SetUp();
			FScriptTestJournal::Reset();
		}

		// A failed load is reported with the loader's own message but does not end the test, so
		// callers have to handle the null class.
		static UClass* Load(const TCHAR* Path)
		{
			FString Error;
			UClass* Class = StaticLoadClass(UObject::StaticClass(), nullptr, Path, &Error);
			EXPECT_NE(Class, nullptr) << *Error;
			return Class;
		}

		/** Begins play, then spawns an actor of the data class. */
		AScriptTestActor* SpawnOf(const TCHAR* Path, FName Name = NAME_None)
		{
			UClass* Class = Load(Path);
			if (!Class)
			{
				return nullptr;
			}
			// The first spawn of a test starts play and later ones find it already started. A map
			// therefore has to be loaded before the first call, while the world is still waiting.
			if (!World->HasBegunPlay())
			{
				World->BeginPlay();
			}
			FActorSpawnParameters Parameters;
			Parameters.Name = Name;
			// The typed null picks the overload that takes a pointer to a location. The cast gives
			// null when the loaded class is not derived from AScriptTestActor, which is why the
			// tests assert on the result.
			return Cast<AScriptTestActor>(World->SpawnActor(Class, static_cast<const FVector*>(nullptr), nullptr, Parameters));
		}

		// Walks the world's list and returns the first actor of that name, skipping empty slots,
		// or null when there is none.
		AActor* FindActor(FName Name) const
		{
			for (AActor* Actor : World->GetActorList())
			{
				if (Actor && Actor->GetFName() == Name)
				{
					return Actor;
				}
			}
			return nullptr;
		}

		// Gives the entries written since the last take or reset, joined with " | ", and empties
		// the journal. With no entries it gives an empty string, which is how tests check that
		// nothing ran.
		static std::string TakeJournal() { return FScriptTestJournal::Take(); }
	};

	// Turns a time into a count of ticks, rounded to the nearest. Adding 0.5 before the cut
	// matters because float division can land just below a whole number: 29.9999 becomes 30, where
	// plain truncation would give 29. The rounding holds for times of zero or more.
	int32 FramesFor(float Seconds)
	{
		return static_cast<int32>(Seconds / FBareWorld::FrameSeconds + 0.5f);
	}
}

TEST_F(ContentScripts, BeginPlayRunsAfterTheNativeBeginPlayWithCallsAndSetsOnSelfAndItsComponents)
{
	AScriptTestActor* Actor = SpawnOf(TEXT("/Game/Scripts/BP_Scripted"), "Lamp");
	ASSERT_NE(Actor, nullptr);
	// Native code runs first, then the script's actions in list order. The set of Speed leaves no
	// journal entry, so it is checked on the property itself.
	EXPECT_EQ(TakeJournal(), "Lamp:NativeBeginPlay | Lamp:Note(begun) | Relay:Receive(2)");
	EXPECT_FLOAT_EQ(Actor->Speed, 5.f);
	EXPECT_EQ(Actor->Relay->Received, 2);

	AScriptTestActor* Child = SpawnOf(TEXT("/Game/Scripts/BP_ScriptedChild"), "Child");
	ASSERT_NE(Child, nullptr);
	EXPECT_EQ(TakeJournal(), "Child:NativeBeginPlay | Child:Note(begun) | Relay:Receive(2) | Child:Note(child)")
		<< "a content subclass runs its parent's script first, then its own";
}

// Three actors are compared: one of the scripted class, one of its content subclass, and one of
// the native class both derive from. Overriding in content must change the first two and leave the
// third alone.
TEST_F(ContentScripts, EventOverridesReadTheEventsParametersAndCallParentReachesTheNextImplementationUp)
{
	AScriptTestActor* Actor = SpawnOf(TEXT("/Game/Scripts/BP_Scripted"), "Lamp");
	AScriptTestActor* Child = SpawnOf(TEXT("/Game/Scripts/BP_ScriptedChild"), "Child");
	FActorSpawnParameters PlainName;
	PlainName.Name = "Plain";
	AScriptTestActor* Plain = Cast<AScriptTestActor>(World->SpawnActor(AScriptTestActor::StaticClass(), static_cast<const FVector*>(nullptr), nullptr, PlainName));
	ASSERT_TRUE(Actor && Child && Plain);
	// Spawning has already written BeginPlay entries for the actors; they are dropped so that the
	// expectations below hold just the events fired here.
	FScriptTestJournal::Reset();

	// The argument travels through the override: Poked(4) becomes Add(4). React(6) reaches the
	// native body through CallParent with its value intact, and the note after it shows that the
	// list goes on once the parent returns.
	Actor->Poked(4);
	Actor->React(6);
	EXPECT_EQ(TakeJournal(), "Lamp:Add(4) | Lamp:NativeReact(6) | Lamp:Note(reacted)");

	Child->React(2);
	EXPECT_EQ(TakeJournal(), "Child:Note(child first) | Child:NativeReact(2) | Child:Note(reacted)")
		<< "the child's override runs, and its CallParent runs the parent class's override, which calls the native one";
	Child->Poked(1);
	EXPECT_EQ(TakeJournal(), "Child:Add(1)") << "an event the child leaves alone keeps the parent's override";

	// Poked is a BlueprintImplementableEvent with no native body, so calling it on the plain actor
	// writes nothing. React is a BlueprintNativeEvent and falls through to its native
	// implementation.
	Plain->Poked(3);
	Plain->React(3);
	EXPECT_EQ(TakeJournal(), "Plain:NativeReact(3)") << "the native class is untouched";
}

TEST_F(ContentScripts, DelegateTriggersBindAtBeginPlayAndPassTheBroadcastsParameters)
{
	AScriptTestActor* Actor = SpawnOf(TEXT("/Game/Scripts/BP_Scripted"), "Lamp");
	AScriptTestActor* Other = SpawnOf(TEXT("/Game/Scripts/BP_Scripted"), "Other");
	ASSERT_TRUE(Actor && Other);
	FScriptTestJournal::Reset();

	// Both parameters arrive: Other as the actor met and 9 as the amount added. Other has the same
	// script, but its own relay did not broadcast, so it adds no entry; bindings belong to one
	// instance and not to the class.
	Actor->Relay->OnSignal.Broadcast(Other, 9);
	EXPECT_EQ(TakeJournal(), "Lamp:Meet(Other,1.5) | Lamp:Add(9)");
	Actor->Signal(1);
	EXPECT_EQ(TakeJournal(), "") << "the trigger is bound to the component's delegate, not the actor's";

	Actor->Destroy();
	// No tick passes between Destroy and this broadcast, so the bindings have to be dead at once
	// and not after a later cleanup.
	Actor->Relay->OnSignal.Broadcast(Other, 9);
	EXPECT_EQ(TakeJournal(), "") << "a destroyed actor's bindings run nothing";
}

TEST_F(ContentScripts, ActionsActOnTheEventsObjectParameterWhenItIsOfTheClassAsNames)
{
	AScriptTestActor* Actor = SpawnOf(TEXT("/Game/Scripts/BP_ScriptedRelay"), "Relay");
	AScriptTestActor* Other = SpawnOf(TEXT("/Game/Scripts/BP_Scripted"), "Other");
	ASSERT_TRUE(Actor && Other);
	// A bare AActor is a valid object but not of the class the script narrows to, which separates
	// the case of a wrong class from the case of no object.
	AActor* Plain = World->SpawnActor<AActor>();
	FScriptTestJournal::Reset();
	FLogCapture Log;

	// Sender is Other, so Add(9) lands on Other although the binding belongs to Actor. The rest of
	// the list waits on a delay that has to end within the 0.6 seconds ticked next.
	Actor->Relay->OnSignal.Broadcast(Other, 9);
	EXPECT_EQ(TakeJournal(), "Other:Add(9)");
	Tick(FramesFor(0.6f));
	// The set after the delay must still find Other, long after the broadcast has returned.
	// Checking Actor's Speed as well shows that the action did not fall back to Self.
	EXPECT_EQ(Other->Speed, 7.f) << "the parameter is kept across the delay";
	EXPECT_EQ(Actor->Speed, 0.f);

	Actor->Relay->OnSignal.Broadcast(Plain, 3);
	// Ticks past the delay again, so that an action after it would show up too if the wrong class
	// were let through.
	Tick(FramesFor(0.6f));
	EXPECT_EQ(TakeJournal(), "");
	// This check has to stay ahead of the null broadcast: the warning expected there also contains
	// "$Sender" and would end up in the same capture.
	EXPECT_FALSE(Log.Contains(ELogVerbosity::Warning, "$Sender")) << "an object of another class is passed over quietly";

	Actor->Relay->OnSignal.Broadcast(nullptr, 3);
	EXPECT_EQ(TakeJournal(), "");
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, "the target $Sender is not there")) << "no object at all is worth a warning";
}

// Here the target is a component of the parameter. Native has a Relay just as Scripted does, so
// finding a component by name is not enough; the owner's class decides.
TEST_F(ContentScripts, AComponentOfTheEventsObjectIsActedOnOnlyWhenTheObjectIsOfTheClassAsNames)
{
	AScriptTestActor* Actor = SpawnOf(TEXT("/Game/Scripts/BP_ScriptedComponentRelay"), "Relay");
	AScriptTestActor* Scripted = SpawnOf(TEXT("/Game/Scripts/BP_Scripted"), "Scripted");
	AScriptTestActor* Native = World->SpawnActor<AScriptTestActor>();
	ASSERT_TRUE(Actor && Scripted && Native);
	AActor* Plain = World->SpawnActor<AActor>();
	FLogCapture Log;

	// Counts are compared as differences because BeginPlay already sends to the relay. A
	// BP_Scripted actor starts with 2 received, so a broadcast of 9 leaves it at 11 and the
	// difference is 9.
	const int32 ScriptedBefore = Scripted->Relay->Received;
	const int32 NativeBefore = Native->Relay->Received;
	Actor->Relay->OnSignal.Broadcast(Scripted, 9);
	EXPECT_EQ(Scripted->Relay->Received - ScriptedBefore, 9);
	Actor->Relay->OnSignal.Broadcast(Native, 4);
	EXPECT_EQ(Native->Relay->Received, NativeBefore) << "an actor of another class with a component of that name is not acted on";
	Actor->Relay->OnSignal.Broadcast(Plain, 3);
	EXPECT_FALSE(Log.Contains(ELogVerbosity::Warning, "$Sender")) << "objects of another class are passed over quietly";
}

TEST_F(ContentScripts, AScriptThatFiresItselfStopsAtTheNestingLimitWithAnError)
{
	// Each broadcast's actions broadcast again: without a limit this nests until the stack runs out.
	FContentTestProject::Get().WriteFile("Content/Scripts/BP_Echo.json", R"({ "Type": "Class", "Parent": "/Script/EngineTestTypes.ScriptTestActor",
  "Script": [ { "On": { "Delegate": "OnSignal" }, "Do": [ { "Call": "Add", "Args": { "Amount": "$Amount" } },
                                                         { "Call": "Signal", "Args": { "Amount": "$Amount" } },
                                                         { "Call": "Note", "Args": { "Text": "after" } } ] } ] })");
	AScriptTestActor* Actor = SpawnOf(TEXT("/Game/Scripts/BP_Echo"), "Echo");
	ASSERT_NE(Actor, nullptr);
	FScriptTestJournal::Reset();
	const FLogCapture Log;

	// Each run adds, signals again and then notes. The adds are written on the way into the
	// nesting and the notes on the way out, so equal counts mean that the refused innermost signal
	// did not cut short the lists around it.
	Actor->Signal(3);
	// Reads the journal in place, since the entries are counted one by one and the joined text of
	// Take would not serve.
	const TArray<FString>& Journal = FScriptTestJournal::Get();
	const int32 Adds = static_cast<int32>(std::count(Journal.begin(), Journal.end(), FString("Echo:Add(3)")));
	const int32 Afters = static_cast<int32>(std::count(Journal.begin(), Journal.end(), FString("Echo:Note(after)")));
	// More than one add proves that the script really nested. The exact limit is left open, so
	// changing its value does not break the test.
	EXPECT_GT(Adds, 1);
	EXPECT_EQ(Afters, Adds) << "every run below the limit finishes its list";
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, "Content/Scripts/BP_Echo.json:2:15"));
	FScriptTestJournal::Reset();

	// Signalling again must reach the same depth as before. If the depth were not counted back
	// down as the runs returned, this second chain would stop sooner and give fewer adds.
	Actor->Signal(1);
	EXPECT_EQ(static_cast<int32>(std::count(FScriptTestJournal::Get().begin(), FScriptTestJournal::Get().end(), FString("Echo:Add(1)"))), Adds)
		<< "the limit is per nesting, not spent once";
}

TEST_F(ContentScripts, DelaysResumeTheRestOfTheListLaterWithTheEventsParameters)
{
	AScriptTestActor* Actor = SpawnOf(TEXT("/Game/Scripts/BP_Waiting"), "Waiter");
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(TakeJournal(), "Waiter:NativeBeginPlay | Waiter:Note(a)");
	// Brackets the half-second delay: nothing may have run two frames early, and three more
	// frames, one past the nominal end, must be enough. The margin absorbs rounding in the summed
	// frame times.
	Tick(FramesFor(0.5f) - 2);
	EXPECT_EQ(FScriptTestJournal::Get().Num(), 0);
	Tick(3);
	EXPECT_EQ(TakeJournal(), "Waiter:Note(b)");

	// Two lists wait at the same time. React's delay ends within about 0.1 seconds while Poked's
	// is still pending, so just the native React shows up at first.
	Actor->Poked(5);
	Actor->React(8);
	Tick(FramesFor(0.1f) + 1);
	EXPECT_EQ(TakeJournal(), "Waiter:NativeReact(8)") << "CallParent after a delay runs on the kept parameters";
	// Fired while the first Poked is still waiting. It neither restarts the delay nor replaces the
	// kept parameter, so Add(5) comes out and 6 is lost.
	Actor->Poked(6);
	Tick(FramesFor(0.2f));
	EXPECT_EQ(TakeJournal(), "Waiter:Add(5)") << "the list waits once: the second firing stopped at the pending delay";
	// Once the pending delay has run out the list can be fired again. Getting just Add(7) also
	// shows that the earlier 6 was not queued for later.
	Actor->Poked(7);
	Tick(FramesFor(0.2f) + 1);
	EXPECT_EQ(TakeJournal(), "Waiter:Add(7)");

	Actor->Poked(1);
	Actor->Destroy();
	// Waits as long as was enough for Add(7) above, so an empty journal means the delay was
	// dropped and not merely unfinished.
	Tick(FramesFor(0.2f) + 1);
	EXPECT_EQ(FScriptTestJournal::Get().Num(), 0) << "a destroyed actor's delays are dropped";
}

TEST_F(ContentScripts, MapsScriptPlacedActorsBesideTheirClassesAndBindTheLevelOnceEveryoneHasBegun)
{
	FString Error;
	// The map is loaded before play begins, so the placed actors and the level's bindings all take
	// part in the same BeginPlay pass.
	ASSERT_TRUE(FMapLoader::LoadMap(World, "/Game/Scripts/ScriptedTown", Error)) << *Error;
	AScriptTestActor* Lamp = Cast<AScriptTestActor>(FindActor("Lamp"));
	AScriptTestActor* Post = Cast<AScriptTestActor>(FindActor("Post"));
	ASSERT_TRUE(Lamp && Post);
	World->BeginPlay();
	// Lamp meets Post before Post's own NativeBeginPlay, so names of placed actors have to resolve
	// ahead of the pass, whatever the order of placement. The level's note and Receive(7) come
	// last, when both actors have begun.
	EXPECT_EQ(TakeJournal(), "Lamp:NativeBeginPlay | Lamp:Note(begun) | Relay:Receive(2) | Lamp:Meet(Post,2.0) | "
							 "Post:NativeBeginPlay | Post:Note(level) | Relay:Receive(7)")
		<< "the class's BeginPlay, then the placed actor's (naming an actor placed later), then the level's after the pass";
	EXPECT_EQ(Post->Partner, Lamp) << "a level Set takes a placed actor by name";

	// Three layers run in turn: the script on the placed actor, then through CallParent the
	// class's override, then the native body that override calls. The class's own note follows as
	// the calls return.
	Lamp->React(1);
	EXPECT_EQ(TakeJournal(), "Lamp:Note(placed) | Lamp:NativeReact(1) | Lamp:Note(reacted)")
		<< "the placed actor's override comes first; CallParent reaches the class's";
	// Post fires both delegates, yet the entries belong to Lamp: a level binding can listen to one
	// placed actor and act on another. The 4 is handed on from the broadcast.
	Post->OnPing.Broadcast();
	Post->Signal(4);
	EXPECT_EQ(TakeJournal(), "Lamp:Note(pinged) | Lamp:Add(4)");
}

// Uses a plain test because FTestWorld builds its own world from the map and its game mode. The
// project and the journal therefore have to be prepared here, before that world exists, or the
// BeginPlay entries would be mixed with old ones.
TEST(ContentScriptsPlayer, PlayerTargetsThePawnOfTheMapsGameModeWhenPlayBeginsAndIsPassedAsAnArgument)
{
	FContentTestProject::Get().Activate();
	FScriptTestJournal::Reset();
	FTestWorldOptions Options;
	Options.Map = "/Game/Scripts/PlayerTown";
	FTestWorld Test(Options);
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	AScriptTestPawn* Pawn = Test.GetPawn<AScriptTestPawn>();
	ASSERT_NE(Pawn, nullptr);
	// The pawn is spawned by the game mode and not named in the test, so its name is read at run
	// time to build the expected text. The pawn is used both as the target of Greet and as the
	// argument of Meet.
	EXPECT_EQ(FScriptTestJournal::Take(), "Post:NativeBeginPlay | " + std::string(Pawn->GetName().View()) + ":Greet(3) | Post:Meet(" + std::string(Pawn->GetName().View()) + ",1.0)")
		<< "\"Player\" as an argument passes the pawn";
	Pawn->OnPing.Broadcast();
	EXPECT_EQ(FScriptTestJournal::Take(), "Post:Note(player pinged)");
}

TEST_F(ContentScripts, BadScriptsGiveTheFieldAndPositionOfTheFault)
{
	// One broken script and the error it must give. The columns count the wrapper text too: it
	// fills columns 1 to 82, so a script starts at 83 and its first entry at 84. In UnknownTrigger
	// the value "Tick" then falls on column 92. Changing the wrapper shifts the expected columns
	// of the whole table.
	struct FCase
	{
		// Serves as the file name and, with _C added, as the class name in the messages, so it has
		// to be unique within the table.
		const char* Name;
		const char* Script;
		// The start of the message: path, line, column, then usually the field and what is wrong
		// with it. Text after this prefix is not compared.
		const char* Expected;
	};
	// Each script belongs to a class of ScriptTestActor; the file is {"Type":"Class","Parent":...,"Script":<Script>}.
	const FCase ClassCases[] = {
		{ "NotArray", R"({})", "Content/BadScripts/NotArray.json:1:83: NotArray_C.Script: expected an array of triggers with their actions, found an object" },
		{ "EntryKey", R"([{ "On": "BeginPlay", "Do": [], "When": 1 }])", "Content/BadScripts/EntryKey.json:1:115: unknown key \"When\" in a script entry (keys: On, Do)" },
		{ "NoOn", R"([{ "Do": [] }])", "Content/BadScripts/NoOn.json:1:84: NoOn_C.Script[0]: missing key \"On\"" },
		{ "NoDo", R"([{ "On": "BeginPlay" }])", "Content/BadScripts/NoDo.json:1:84: NoDo_C.Script[0]: missing key \"Do\"" },
		{ "UnknownTrigger", R"([{ "On": "Tick", "Do": [] }])", "Content/BadScripts/UnknownTrigger.json:1:92: UnknownTrigger_C.Script[0].On: unknown trigger \"Tick\" (a trigger is \"BeginPlay\", {\"Event\": name}, {\"Delegate\": name, \"Of\": target} or {\"Notify\": name})" },
		{ "TwoForms", R"([{ "On": { "Event": "Poked", "Notify": "N" }, "Do": [] }])", "Content/BadScripts/TwoForms.json:1:92: TwoForms_C.Script[0].On: a trigger waits for one thing: \"BeginPlay\", {\"Event\": name}, {\"Delegate\": name, \"Of\": target} or {\"Notify\": name}" },
		{ "OfAlone", R"([{ "On": { "Notify": "N", "Of": "Self" }, "Do": [] }])", "Content/BadScripts/OfAlone.json:1:92: OfAlone_C.Script[0].On: \"Of\" names whose delegate a {\"Delegate\"} trigger binds; it goes with \"Delegate\" only" },
		{ "UnknownEvent", R"([{ "On": { "Event": "Poke" }, "Do": [] }])", "Content/BadScripts/UnknownEvent.json:1:103: UnknownEvent_C.Script[0].On.Event: unknown event \"Poke\" of class UnknownEvent_C" },
		{ "NotAnEvent", R"([{ "On": { "Event": "Note" }, "Do": [] }])", "Content/BadScripts/NotAnEvent.json:1:103: NotAnEvent_C.Script[0].On.Event: Note of class NotAnEvent_C is no event content can override (a BlueprintImplementableEvent or BlueprintNativeEvent)" },
		{ "BeginPlayEvent", R"([{ "On": { "Event": "ReceiveBeginPlay" }, "Do": [] }])", "Content/BadScripts/BeginPlayEvent.json:1:103: BeginPlayEvent_C.Script[0].On.Event: the BeginPlay event is written \"On\": \"BeginPlay\"" },
		{ "EventTwice", R"([{ "On": { "Event": "Poked" }, "Do": [] }, { "On": { "Event": "Poked" }, "Do": [] }])", "Content/BadScripts/EventTwice.json:1:145: EventTwice_C.Script[1].On.Event: Poked is overridden twice in this script (also at Content/BadScripts/EventTwice.json:1:84)" },
		{ "UnknownDelegate", R"([{ "On": { "Delegate": "OnPong" }, "Do": [] }])", "Content/BadScripts/UnknownDelegate.json:1:106: UnknownDelegate_C.Script[0].On.Delegate: unknown delegate \"OnPong\" of class UnknownDelegate_C" },
		{ "NotADelegate", R"([{ "On": { "Delegate": "Speed" }, "Do": [] }])", "Content/BadScripts/NotADelegate.json:1:106: NotADelegate_C.Script[0].On.Delegate: Speed of class NotADelegate_C is no dynamic multicast delegate (it is a float)" },
		{ "DelegateOfComponent", R"([{ "On": { "Delegate": "OnPing", "Of": "Self.Relay" }, "Do": [] }])", "Content/BadScripts/DelegateOfComponent.json:1:106: DelegateOfComponent_C.Script[0].On.Delegate: unknown delegate \"OnPing\" of class ScriptTestComponent" },
		{ "UnknownComponent", R"([{ "On": { "Delegate": "OnSignal", "Of": "Self.Relais" }, "Do": [] }])", "Content/BadScripts/UnknownComponent.json:1:124: UnknownComponent_C.Script[0].On.Of: Self (UnknownComponent_C) has no component named \"Relais\" (components: Root, Relay, Mesh)" },
		{ "PlacedInClass", R"([{ "On": "BeginPlay", "Do": [{ "Call": "Note", "Target": "Post", "Args": { "Text": "x" } }] }])", "Content/BadScripts/PlacedInClass.json:1:140: PlacedInClass_C.Script[0].Do[0].Target: a class's script names no placed actors (\"Post\"); its targets are \"Self\" and \"Player\"" },
		{ "BadTarget", R"([{ "On": "BeginPlay", "Do": [{ "Call": "Note", "Target": "Self.", "Args": { "Text": "x" } }] }])", "Content/BadScripts/BadTarget.json:1:140: BadTarget_C.Script[0].Do[0].Target: \"Self.\" is no target (\"Self\", \"Player\" or a placed actor, then optionally \".Component\")" },
		{ "NoKind", R"([{ "On": "BeginPlay", "Do": [{ "Target": "Self" }] }])", "Content/BadScripts/NoKind.json:1:112: NoKind_C.Script[0].Do[0]: an action is one of {\"Call\"}, {\"Set\"}, {\"Delay\"} or {\"CallParent\"}" },
		{ "TwoKinds", R"([{ "On": "BeginPlay", "Do": [{ "Call": "Note", "Delay": 1 }] }])", "Content/BadScripts/TwoKinds.json:1:112: TwoKinds_C.Script[0].Do[0]: an action does one thing; this one has both \"Call\" and \"Delay\"" },
		{ "ActionKey", R"([{ "On": "BeginPlay", "Do": [{ "Call": "Note", "Arg": {} }] }])", "Content/BadScripts/ActionKey.json:1:130: unknown key \"Arg\" in a Call action (keys: Call, Target, As, Args)" },
		{ "UnknownFunction", R"([{ "On": "BeginPlay", "Do": [{ "Call": "Nod" }] }])", "Content/BadScripts/UnknownFunction.json:1:122: UnknownFunction_C.Script[0].Do[0].Call: unknown function \"Nod\" of class UnknownFunction_C" },
		{ "NotCallable", R"([{ "On": "BeginPlay", "Do": [{ "Call": "Hidden" }] }])", "Content/BadScripts/NotCallable.json:1:122: NotCallable_C.Script[0].Do[0].Call: Hidden of class NotCallable_C is not BlueprintCallable; content calls only BlueprintCallable functions" },
		{ "MissingArgs", R"([{ "On": "BeginPlay", "Do": [{ "Call": "Meet", "Args": { "Other": null } }] }])", "Content/BadScripts/MissingArgs.json:1:138: MissingArgs_C.Script[0].Do[0].Args: missing argument \"Strength\" of Meet (parameters: Other, Strength)" },
		{ "NoArgs", R"([{ "On": "BeginPlay", "Do": [{ "Call": "Add" }] }])", "Content/BadScripts/NoArgs.json:1:122: NoArgs_C.Script[0].Do[0].Call: missing argument \"Amount\" of Add (parameters: Amount); give them in \"Args\"" },
		{ "UnknownParameter", R"([{ "On": "BeginPlay", "Do": [{ "Call": "Add", "Args": { "Amt": 1 } }] }])", "Content/BadScripts/UnknownParameter.json:1:139: unknown parameter \"Amt\" of Add (parameters: Amount)" },
		{ "WrongValue", R"([{ "On": "BeginPlay", "Do": [{ "Call": "Add", "Args": { "Amount": 1.5 } }] }])", "Content/BadScripts/WrongValue.json:1:149: WrongValue_C.Script[0].Do[0].Args.Amount: expected an integer, found 1.5" },
		{ "NoEventParameter", R"([{ "On": { "Event": "Poked" }, "Do": [{ "Call": "Add", "Args": { "Amount": "$Count" } }] }])", "Content/BadScripts/NoEventParameter.json:1:158: NoEventParameter_C.Script[0].Do[0].Args.Amount: \"$Count\" names no parameter of the event Poked (parameters: Times)" },
		{ "BeginPlayParameter", R"([{ "On": "BeginPlay", "Do": [{ "Call": "Add", "Args": { "Amount": "$Times" } }] }])", "Content/BadScripts/BeginPlayParameter.json:1:149: BeginPlayParameter_C.Script[0].Do[0].Args.Amount: \"$Times\" names no parameter of the BeginPlay trigger (parameters: none)" },
		{ "EventParameterType", R"([{ "On": { "Delegate": "OnSignal" }, "Do": [{ "Call": "Add", "Args": { "Amount": "$Sender" } }] }])", "Content/BadScripts/EventParameterType.json:1:164: EventParameterType_C.Script[0].Do[0].Args.Amount: \"$Sender\" is a AActor*, and Add takes a int32 as Amount" },
		{ "UnknownProperty", R"([{ "On": "BeginPlay", "Do": [{ "Set": "Sped", "Value": 1 }] }])", "Content/BadScripts/UnknownProperty.json:1:121: UnknownProperty_C.Script[0].Do[0].Set: unknown property \"Sped\" of class UnknownProperty_C" },
		{ "NoValue", R"([{ "On": "BeginPlay", "Do": [{ "Set": "Speed" }] }])", "Content/BadScripts/NoValue.json:1:112: NoValue_C.Script[0].Do[0]: missing key \"Value\"" },
		{ "SetWrongType", R"([{ "On": "BeginPlay", "Do": [{ "Set": "Speed", "Value": "fast" }] }])", "Content/BadScripts/SetWrongType.json:1:139: SetWrongType_C.Script[0].Do[0].Value: expected a number, found a string" },
		{ "SetDelegate", R"([{ "On": "BeginPlay", "Do": [{ "Set": "OnPing", "Value": [] }] }])", "Content/BadScripts/SetDelegate.json:1:140: SetDelegate_C.Script[0].Do[0].Value: dynamic delegates cannot be set from content values (FScriptTestPing)" },
		{ "NegativeDelay", R"([{ "On": "BeginPlay", "Do": [{ "Delay": -1 }] }])", "Content/BadScripts/NegativeDelay.json:1:123: NegativeDelay_C.Script[0].Do[0].Delay: must not be negative (found -1)" },
		{ "ParentInBeginPlay", R"([{ "On": "BeginPlay", "Do": [{ "CallParent": true }] }])", "Content/BadScripts/ParentInBeginPlay.json:1:128: ParentInBeginPlay_C.Script[0].Do[0].CallParent: CallParent belongs in an event override ({\"Event\": name}); it runs the overridden event's parent implementation" },
		{ "ParentOfImplementable", R"([{ "On": { "Event": "Poked" }, "Do": [{ "CallParent": true }] }])", "Content/BadScripts/ParentOfImplementable.json:1:137: ParentOfImplementable_C.Script[0].Do[0].CallParent: CallParent runs the native implementation of a BlueprintNativeEvent; Poked is a BlueprintImplementableEvent" },
		{ "ParentFalse", R"([{ "On": { "Event": "React" }, "Do": [{ "CallParent": false }] }])", "Content/BadScripts/ParentFalse.json:1:137: ParentFalse_C.Script[0].Do[0].CallParent: write true, or leave the action out" },
		{ "NoSuchParameterTarget", R"([{ "On": { "Delegate": "OnSignal" }, "Do": [{ "Call": "Note", "Target": "$Receiver", "Args": { "Text": "x" } }] }])", "Content/BadScripts/NoSuchParameterTarget.json:1:155: NoSuchParameterTarget_C.Script[0].Do[0].Target: \"$Receiver\" names no parameter of the delegate OnSignal (parameters: Sender, Amount)" },
		{ "NumberTarget", R"([{ "On": { "Delegate": "OnSignal" }, "Do": [{ "Call": "Note", "Target": "$Amount", "Args": { "Text": "x" } }] }])", "Content/BadScripts/NumberTarget.json:1:155: NumberTarget_C.Script[0].Do[0].Target: \"$Amount\" is a int32; a target is an object" },
		{ "ParameterOfActorClass", R"([{ "On": { "Delegate": "OnSignal" }, "Do": [{ "Call": "Note", "Target": "$Sender", "Args": { "Text": "x" } }] }])", "Content/BadScripts/ParameterOfActorClass.json:1:137: ParameterOfActorClass_C.Script[0].Do[0].Call: unknown function \"Note\" of class Actor" },
		{ "AsOnSelf", R"([{ "On": "BeginPlay", "Do": [{ "Call": "Note", "As": "/Script/EngineTestTypes.ScriptTestActor", "Args": { "Text": "x" } }] }])", "Content/BadScripts/AsOnSelf.json:1:136: AsOnSelf_C.Script[0].Do[0].As: \"As\" narrows a target that is an event's parameter (\"$Name\"); \"Self\" is not one" },
		{ "AsOutsideParameter", R"([{ "On": { "Delegate": "OnSignal" }, "Do": [{ "Call": "Note", "Target": "$Sender", "As": "/Script/EngineTestTypes.ScriptTestComponent", "Args": { "Text": "x" } }] }])", "Content/BadScripts/AsOutsideParameter.json:1:172: AsOutsideParameter_C.Script[0].Do[0].As: class /Script/EngineTestTypes.ScriptTestComponent is not derived from Actor" },
		{ "PlayerArgumentClass", R"([{ "On": "BeginPlay", "Do": [{ "Call": "Follow", "Args": { "Leader": "Player" } }] }])", "Content/BadScripts/PlayerArgumentClass.json:1:152: PlayerArgumentClass_C.Script[0].Do[0].Args.Leader: \"Player\" is a Pawn, and Follow takes a AScriptTestActor* as Leader" },
		{ "PlayerNames", R"([{ "On": "BeginPlay", "Do": [{ "Call": "Greet", "Target": "Player", "Args": { "Times": 1 } }] }])", "Content/BadScripts/PlayerNames.json:1:122: PlayerNames_C.Script[0].Do[0].Call: unknown function \"Greet\" of class Pawn" },
	};
	FContentTestProject& Project = FContentTestProject::Get();
	for (const FCase& Case : ClassCases)
	{
		// Files go under Content/, which the loader addresses as /Game/, so
		// Content/BadScripts/NoOn.json is loaded as /Game/BadScripts/NoOn.
		Project.WriteFile("Content/BadScripts/" + std::string(Case.Name) + ".json",
			std::string(R"({ "Type": "Class", "Parent": "/Script/EngineTestTypes.ScriptTestActor", "Script": )") + Case.Script + " }");
	}
	for (const FCase& Case : ClassCases)
	{
		FString Error;
		// The load itself has to fail. No actor is spawned, so a fault that surfaced only when the
		// script ran would not pass. Expectations carry the case name and let the remaining cases
		// run.
		EXPECT_EQ(StaticLoadClass(UObject::StaticClass(), nullptr, *("/Game/BadScripts/" + FString(Case.Name)), &Error), nullptr) << Case.Name;
		EXPECT_TRUE(Error.StartsWith(Case.Expected, ESearchCase::CaseSensitive)) << Case.Name << "\n  gave: " << *Error << "\n  want: " << Case.Expected;
	}
}

// Covers what differs for maps: a level's script has no Self, no events and no mesh, while it may
// name placed actors. Scripts on a placed actor are checked against that actor's class.
TEST_F(ContentScripts, BadMapScriptsAreFoundWhenTheMapLoads)
{
	struct FCase
	{
		const char* Name;
		// One top-level key of the map with its value: either "Script" for the level, or "Actors"
		// when the fault lies in a placed actor's own script.
		const char* Json;
		const char* Expected;
	};
	// Two placed actors, "A" (scripted where the case says) and "B", of ScriptTestActor.
	const FCase Cases[] = {
		{ "LevelSelf", R"("Script": [{ "On": "BeginPlay", "Do": [{ "Call": "Note", "Args": { "Text": "x" } }] }])", "Content/BadMapScripts/LevelSelf.json:1:217: Script[0].Do[0].Call: no \"Target\": level bindings have no \"Self\"; name a placed actor or \"Player\"" },
		{ "LevelEvent", R"("Script": [{ "On": { "Event": "Poked" }, "Do": [] }])", "Content/BadMapScripts/LevelEvent.json:1:198: Script[0].On.Event: level bindings override no events; an event override belongs to a class or a placed actor" },
		{ "LevelNotify", R"("Script": [{ "On": { "Notify": "Step" }, "Do": [] }])", "Content/BadMapScripts/LevelNotify.json:1:199: Script[0].On.Notify: level bindings have no mesh to take notifies from; a {\"Notify\"} trigger belongs to a class or a placed actor" },
		{ "LevelDelegateOfSelf", R"("Script": [{ "On": { "Delegate": "OnPing" }, "Do": [] }])", "Content/BadMapScripts/LevelDelegateOfSelf.json:1:201: Script[0].On.Delegate: no \"Of\": level bindings have no \"Self\"; name a placed actor or \"Player\"" },
		{ "UnknownActor", R"("Script": [{ "On": "BeginPlay", "Do": [{ "Call": "Note", "Target": "C", "Args": { "Text": "x" } }] }])", "Content/BadMapScripts/UnknownActor.json:1:235: Script[0].Do[0].Target: no placed actor is named \"C\" (targets are \"Self\", \"Player\" or a placed actor, then optionally \".Component\")" },
		{ "UnknownActorComponent", R"("Script": [{ "On": { "Delegate": "OnSignal", "Of": "B.Relais" }, "Do": [] }])", "Content/BadMapScripts/UnknownActorComponent.json:1:219: Script[0].On.Of: B (ScriptTestActor) has no component named \"Relais\" (components: Root, Relay, Mesh)" },
		{ "ActorFunction", R"("Script": [{ "On": "BeginPlay", "Do": [{ "Call": "Greet", "Target": "B", "Args": { "Times": 1 } }] }])", "Content/BadMapScripts/ActorFunction.json:1:217: Script[0].Do[0].Call: unknown function \"Greet\" of class ScriptTestActor" },
		{ "UnknownActorArgument", R"("Script": [{ "On": "BeginPlay", "Do": [{ "Call": "Meet", "Target": "A", "Args": { "Other": "C", "Strength": 1 } }] }])", "Content/BadMapScripts/UnknownActorArgument.json:1:259: Script[0].Do[0].Args.Other: no placed actor is named \"C\"" },
		{ "PlacedScript", R"("Actors": [{ "Name": "A", "Class": "/Script/EngineTestTypes.ScriptTestActor", "Script": [{ "On": { "Event": "Pokd" }, "Do": [] }] }, { "Name": "B", "Class": "/Script/EngineTestTypes.ScriptTestActor" }])", "Content/BadMapScripts/PlacedScript.json:1:126: A.Script[0].On.Event: unknown event \"Pokd\" of class ScriptTestActor" },
		{ "PlacedScriptNotArray", R"("Actors": [{ "Name": "A", "Class": "/Script/EngineTestTypes.ScriptTestActor", "Script": {} }, { "Name": "B", "Class": "/Script/EngineTestTypes.ScriptTestActor" }])", "Content/BadMapScripts/PlacedScriptNotArray.json:1:106: A.Script: expected an array of triggers with their actions, found an object" },
	};
	FContentTestProject& Project = FContentTestProject::Get();
	for (const FCase& Case : Cases)
	{
		const std::string Json(Case.Json);
		const std::string Actors = R"("Actors": [{ "Name": "A", "Class": "/Script/EngineTestTypes.ScriptTestActor" }, { "Name": "B", "Class": "/Script/EngineTestTypes.ScriptTestActor" }])";
		// A case that brings its own "Actors" replaces the default pair, since adding both would
		// repeat the key. Otherwise the pair is written first, which puts the level's script array
		// at column 178 and its first entry at 179; the expected columns rely on that order.
		Project.WriteFile("Content/BadMapScripts/" + std::string(Case.Name) + ".json",
			R"({ "Type": "Map", )" + (Json.starts_with("\"Actors\"") ? Json : Actors + ", " + Json) + " }");
	}
	for (const FCase& Case : Cases)
	{
		// Each case gets a world of its own, so whatever a failed load leaves behind cannot affect
		// the next one. Play is not begun: the fault must be found by loading alone.
		UWorld* CaseWorld = UWorld::CreateWorld(FName(FString("BadMapScript_") + Case.Name), 1);
		FString Error;
		EXPECT_FALSE(FMapLoader::LoadMap(CaseWorld, "/Game/BadMapScripts/" + FString(Case.Name), Error)) << Case.Name;
		EXPECT_TRUE(Error.StartsWith(Case.Expected, ESearchCase::CaseSensitive)) << Case.Name << "\n  gave: " << *Error << "\n  want: " << Case.Expected;
		// The checks above do not return on failure, so this line is reached and the world
		// destroyed even when a case gives the wrong result.
		CaseWorld->DestroyWorld(EEndPlayReason::Quit);
	}
}

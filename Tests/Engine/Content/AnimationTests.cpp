/*
 * Checks animation sequences from the loaded asset, through playback on an actor's mesh, to the
 * functions their notifies call. The fixture spawns a test actor in a bare world, a test starts a
 * sequence or sets a bool that an animation rule waits on, and Tick moves the world on by a number
 * of frames. Called functions leave entries in the shared FScriptTestJournal, which the tests take
 * and compare as text. Tick counts are chosen to land just before or just after a notify, at 90
 * ticks to a second. The last test plays nothing: it writes faulty asset files and compares the
 * load errors, with their line and column.
 */
#include "Animation/AnimSequence.h"
#include "Components/SkeletalMeshComponent.h"
#include "ContentTestProject.h"
#include "Engine/World.h"
#include "ScriptTestTypes.h"
#include "Support/BareWorld.h"
#include "Support/LogCapture.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// Fixture for the playback tests. The journal is shared static state, so it is emptied in
	// SetUp and again after each spawn, and a test sees only what its own actors log from then on.
	class Animation : public FBareWorldTest
	{
	protected:
		void SetUp() override
		{
			// The content project is active before the base set-up runs. The journal is reset
			// last, so nothing logged during set-up can show up in a test's first TakeJournal.
			FContentTestProject::Get().Activate();
			FBareWorldTest::SetUp();
			FScriptTestJournal::Reset();
		}

		// Loads through the asset loader and returns null after a recorded failure. EXPECT is used
		// because gtest's ASSERT macros return without a value and cannot stand in a function that
		// returns a pointer, so callers must check the result before using it.
		static UAnimSequence* LoadSequence(const TCHAR* Path)
		{
			FString Error;
			UAnimSequence* Sequence = Cast<UAnimSequence>(FAssetLoader::Get().LoadObject(Path, UAnimSequence::StaticClass(), Error));
			EXPECT_NE(Sequence, nullptr) << *Error;
			return Sequence;
		}

		// Spawns the native AScriptTestActor when ClassPath is null, otherwise the class asset at
		// that path, which must derive from it. Name matters to the checks: it is the prefix of
		// the actor's journal entries, as in "Swinger:Note(hit)". Returns null if the class does
		// not load or the spawn fails, so callers assert on it.
		AScriptTestActor* Spawn(const TCHAR* ClassPath, FName Name)
		{
			UClass* Class = AScriptTestActor::StaticClass();
			if (ClassPath)
			{
				FString Error;
				Class = StaticLoadClass(AScriptTestActor::StaticClass(), nullptr, ClassPath, &Error);
				EXPECT_NE(Class, nullptr) << *Error;
			}
			FActorSpawnParameters Parameters;
			Parameters.Name = Name;
			// Location and rotation are passed as null pointers; the cast gives the first null its
			// pointer type. A class that failed to load skips the spawn and yields null.
			AScriptTestActor* Actor = Class ? Cast<AScriptTestActor>(World->SpawnActor(Class, static_cast<const FVector*>(nullptr), nullptr, Parameters)) : nullptr;
			// Drops what spawning logged. It also drops earlier entries that were not taken, so a
			// test that spawns a second actor must check the first one's entries before this call.
			FScriptTestJournal::Reset();
			return Actor;
		}

		// Returns the entries since the last take or reset, joined by " | ", and empties the
		// journal. Each check therefore covers only the ticks since the previous one, and an empty
		// string means that nothing was called.
		static std::string TakeJournal() { return FScriptTestJournal::Take(); }
	};
}

TEST_F(Animation, ASequenceKeepsItsLengthAndItsNotifiesInTimeOrder)
{
	UAnimSequence* Swing = LoadSequence(TEXT("/Game/Animations/A_Swing"));
	ASSERT_NE(Swing, nullptr);
	EXPECT_EQ(Swing->GetName(), FString("A_Swing"));
	EXPECT_FLOAT_EQ(Swing->GetPlayLength(), 1.f);
	// Asserted rather than expected, because the lines below index the array up to 2.
	ASSERT_EQ(Swing->Notifies.Num(), 3);
	EXPECT_FLOAT_EQ(Swing->Notifies[0].GetTriggerTime(), 0.25f);
	EXPECT_EQ(Swing->Notifies[0].NotifyName, FName("Shout"));
	// A notify has either a name for script triggers or a function to call. This one has only the
	// name, which is why an actor without a script logs nothing for it in the playback test.
	EXPECT_FALSE(Swing->Notifies[0].CallsFunction());
	EXPECT_EQ(Swing->Notifies[1].FunctionName, FName("Note"));
	EXPECT_EQ(Swing->Notifies[2].FunctionName, FName("Add"));
	// Asking again by way of the base class must give the same object, not a second copy of the
	// asset.
	EXPECT_EQ(LoadObject<UAnimSequenceBase>(nullptr, "/Game/Animations/A_Swing"), Swing);
}

TEST_F(Animation, PlaybackRunsOnTheOwnersDilatedTimeCallsTheNotifiesFunctionsOnceAndStopsAtTheEnd)
{
	UAnimSequence* Swing = LoadSequence(TEXT("/Game/Animations/A_Swing"));
	AScriptTestActor* Actor = Spawn(nullptr, "Swinger");
	ASSERT_TRUE(Swing && Actor);
	EXPECT_FALSE(Actor->Mesh->IsComponentTickEnabled()) << "a mesh with nothing to play does not tick";

	Actor->Mesh->PlayAnimation(Swing, false);
	EXPECT_TRUE(Actor->Mesh->IsPlaying());
	// 44 ticks are 44/90 = 0.489 s: past the named notify at 0.25 s but still short of the
	// function notify at 0.5 s, so the journal has to be empty.
	Tick(44);
	EXPECT_EQ(TakeJournal(), "");
	EXPECT_NEAR(Actor->Mesh->GetPosition(), 44.f / 90.f, 1e-4f);
	// Two more ticks make 46/90 = 0.511 s, which crosses 0.5 s. The margin of about one tick on
	// each side keeps the check clear of float rounding.
	Tick(2);
	EXPECT_EQ(TakeJournal(), "Swinger:Note(hit)") << "the named notify before it had no script to reach";

	Actor->Mesh->bPauseAnims = true;
	// The position has to stay at 46/90 over these 20 ticks. If paused time were counted, the tick
	// sums further down would no longer hold.
	Tick(20);
	EXPECT_NEAR(Actor->Mesh->GetPosition(), 46.f / 90.f, 1e-4f) << "paused";
	Actor->Mesh->bPauseAnims = false;
	// 46 + 43 = 89 ticks, or 0.989 s: one tick short of the end, so the play must still be
	// running.
	Tick(43);
	EXPECT_TRUE(Actor->Mesh->IsPlaying());
	// 91 ticks would be 1.011 s. The position is held at the length of 1 s, and the notify at the
	// end must fire although no later position is ever reached.
	Tick(2);
	EXPECT_EQ(TakeJournal(), "Swinger:Add(1)") << "a notify at the end fires as the play ends";
	EXPECT_FALSE(Actor->Mesh->IsPlaying());
	EXPECT_FLOAT_EQ(Actor->Mesh->GetPosition(), 1.f);
	// A finished play stays finished: further ticks must neither repeat the end notify nor start
	// the sequence again.
	Tick(10);
	EXPECT_EQ(TakeJournal(), "");

	// The dilation is set on the actor, not on the mesh, so this checks that the mesh follows its
	// owner's time. 88 ticks at half speed are 44/90 = 0.489 s of the sequence, and 4 more make
	// 46/90 = 0.511 s, the same two sides of 0.5 s as above.
	Actor->CustomTimeDilation = 0.5f;
	Actor->Mesh->PlayAnimation(Swing, false);
	Tick(88);
	EXPECT_EQ(TakeJournal(), "");
	Tick(4);
	EXPECT_EQ(TakeJournal(), "Swinger:Note(hit)") << "half speed: the notify at 0.5 s comes after about 1 s";
}

// Covers the wrap from the end of a sequence back to its start, where a notify could easily be
// lost or fired twice.
TEST_F(Animation, ALoopingSequenceFiresItsNotifiesOncePerRound)
{
	UAnimSequence* Step = LoadSequence(TEXT("/Game/Animations/A_Step"));
	AScriptTestActor* Actor = Spawn(nullptr, "Walker");
	ASSERT_TRUE(Step && Actor);
	Actor->Mesh->PlayAnimation(Step, true);
	// 135 ticks are 1.5 s of play. The journal must hold exactly three entries, so a round that
	// dropped or repeated its notify would change the text.
	Tick(135);
	EXPECT_EQ(TakeJournal(), "Walker:Note(step) | Walker:Note(step) | Walker:Note(step)");
	EXPECT_TRUE(Actor->Mesh->IsPlaying());
	EXPECT_LT(Actor->Mesh->GetPosition(), 0.5f);
	Actor->Mesh->Stop();
	// After Stop, a further second of ticks must log nothing, though the play was a looping one
	// with no end of its own.
	Tick(90);
	EXPECT_EQ(TakeJournal(), "");
}

// Here the test does not call PlayAnimation. It sets the bools that the class's animation rules
// name, and the rules start, switch and stop the mesh's play during the tick.
TEST_F(Animation, RulesPlayWhileTheirPropertyIsTrueClearItAtTheEndAndNamedNotifiesReachTheScript)
{
	AScriptTestActor* Actor = Spawn(TEXT("/Game/Animations/BP_Animated"), "Bandit");
	ASSERT_NE(Actor, nullptr);
	// With both bools false no rule applies, so the mesh must stay idle.
	Tick(5);
	EXPECT_FALSE(Actor->Mesh->IsPlaying());

	Actor->bAttacks = true;
	// 23 ticks are 0.256 s, just past the notify at 0.25 s, while 22 would be 0.244 s. The rule
	// therefore has to start the sequence and move it on within the first of these ticks.
	Tick(23);
	EXPECT_EQ(TakeJournal(), "Bandit:Note(shout)") << "the named notify fires the script's Notify trigger";
	EXPECT_EQ(Actor->Mesh->GetAnimationAsset()->GetName(), FString("A_Swing"));
	// 93 ticks in all pass the end at 90. The rule then sets bAttacks back to false, and without
	// that the sequence would start over on the ticks that are left.
	Tick(70);
	EXPECT_EQ(TakeJournal(), "Bandit:Note(hit) | Bandit:Add(1)");
	EXPECT_FALSE(Actor->bAttacks) << "ClearAtEnd";
	EXPECT_FALSE(Actor->Mesh->IsPlaying());

	Actor->bGuards = true;
	// One tick is enough, because a notify at time 0 belongs to the first step of the play and
	// must not be skipped as already passed.
	Tick(1);
	EXPECT_EQ(TakeJournal(), "Bandit:Add(10)") << "the looping rule starts, with its notify at 0";
	// bGuards stays true, so two rules now apply at once. Their order decides, and the attack rule
	// must take over from a play that is already running.
	Actor->bAttacks = true;
	Tick(1);
	EXPECT_EQ(Actor->Mesh->GetAnimationAsset()->GetName(), FString("A_Swing")) << "the first rule whose property is true plays";
	Actor->bAttacks = false;
	Tick(1);
	EXPECT_EQ(Actor->Mesh->GetAnimationAsset()->GetName(), FString("A_Step")) << "once its property is false, the next true rule plays";
	Actor->bGuards = false;
	// Looping has no end, so only the rule going false can stop this play.
	Tick(1);
	EXPECT_FALSE(Actor->Mesh->IsPlaying()) << "what a rule started stops once its property is false";
	TakeJournal();

	AScriptTestActor* Child = Spawn(TEXT("/Game/Animations/BP_AnimatedChild"), "Child");
	ASSERT_NE(Child, nullptr);
	Child->bGuards = true;
	Tick(1);
	EXPECT_EQ(Child->Mesh->GetAnimationAsset()->GetName(), FString("A_Step")) << "the parent's rules come first";
}

// Arguments and functions that do not fit the owner are found at play time here, since the
// sequence is played directly on a native actor and not by a class's rule. One bad notify must not
// hold back the others.
TEST_F(Animation, ANotifyTheOwnerCannotTakeIsSkippedWithAWarning)
{
	// The file must exist before the load below. The first two notifies cannot run on the actor:
	// Greet is no function of it, and "one" is no integer. The third, at 0.05 s, fits.
	FContentTestProject::Get().WriteFile("Content/Animations/A_Mismatch.json", R"({ "Type": "AnimSequence", "Length": 0.1, "Notifies": [
		{ "Time": 0, "Function": "Greet", "Arguments": { "Times": 1 } },
		{ "Time": 0, "Function": "Add", "Arguments": { "Amount": "one" } },
		{ "Time": 0.05, "Function": "Add", "Arguments": { "Amount": 2 } } ] })");
	UAnimSequence* Mismatch = LoadSequence(TEXT("/Game/Animations/A_Mismatch"));
	AScriptTestActor* Actor = Spawn(nullptr, "Stranger");
	ASSERT_TRUE(Mismatch && Actor);
	// Declared before PlayAnimation so that warnings are caught whether they come when the play
	// starts or during the ticks.
	const FLogCapture Log;
	Actor->Mesh->PlayAnimation(Mismatch, false);
	// 20 ticks are 0.222 s, well past the length of 0.1 s, so all three notifies have come due.
	Tick(20);
	EXPECT_EQ(TakeJournal(), "Stranger:Add(2)") << "the notifies that fit still run";
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, "calls Greet, which ScriptTestActor has not"));
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, "Notifies[1].Arguments.Amount: expected an integer, found a string"));
}

TEST_F(Animation, BadSequencesAndRulesGiveTheirPosition)
{
	struct FCase
	{
		// Serves as the file name and as the asset name. For a class asset it also gives the class
		// name in the message, such as BP_Nod_C.
		const char* Name;
		const char* Json;
		/** Null: the file loads. */
		const char* Expected;
	};
	// Messages begin with file, line and column, both counted from 1. A bad value is reported
	// where the value starts: in A_ZeroLength the 0 stands at column 37. An unknown key is
	// reported at the key, as at column 40 in A_Key, and a missing key at the opening brace of its
	// object. Editing a case's JSON shifts these columns.
	const FCase Cases[] = {
		// Sequences
		{ "A_NoLength", R"({ "Type": "AnimSequence" })", "Content/BadAnimations/A_NoLength.json:1:1: missing key \"Length\"" },
		{ "A_ZeroLength", R"({ "Type": "AnimSequence", "Length": 0 })", "Content/BadAnimations/A_ZeroLength.json:1:37: Length: must be at least 0.001 (found 0)" },
		// A looping play of this would never finish its first tick.
		{ "A_TinyLength", R"({ "Type": "AnimSequence", "Length": 1e-10 })", "Content/BadAnimations/A_TinyLength.json:1:37: Length: must be at least 0.001 (found 1e-10)" },
		{ "A_Key", R"({ "Type": "AnimSequence", "Length": 1, "Notify": [] })", "Content/BadAnimations/A_Key.json:1:40: unknown key \"Notify\" in an AnimSequence asset (keys: Type, Length, Notifies)" },
		{ "A_Late", R"({ "Type": "AnimSequence", "Length": 1, "Notifies": [{ "Time": 1.5, "Notify": "N" }] })", "Content/BadAnimations/A_Late.json:1:63: Notifies[0].Time: must be from 0 to 1 (found 1.5)" },
		{ "A_NoTime", R"({ "Type": "AnimSequence", "Length": 1, "Notifies": [{ "Notify": "N" }] })", "Content/BadAnimations/A_NoTime.json:1:53: Notifies[0]: missing key \"Time\"" },
		{ "A_Both", R"({ "Type": "AnimSequence", "Length": 1, "Notifies": [{ "Time": 0, "Notify": "N", "Function": "Note" }] })", "Content/BadAnimations/A_Both.json:1:53: Notifies[0]: a notify calls a \"Function\" or is named for script triggers (\"Notify\"), not both" },
		{ "A_Neither", R"({ "Type": "AnimSequence", "Length": 1, "Notifies": [{ "Time": 0 }] })", "Content/BadAnimations/A_Neither.json:1:53: Notifies[0]: a notify names the \"Function\" it calls, or its \"Notify\" name for script triggers" },
		{ "A_NamedArguments", R"({ "Type": "AnimSequence", "Length": 1, "Notifies": [{ "Time": 0, "Notify": "N", "Arguments": {} }] })", "Content/BadAnimations/A_NamedArguments.json:1:94: Notifies[0].Arguments: only a notify that calls a \"Function\" takes arguments" },
		{ "A_NoneName", R"({ "Type": "AnimSequence", "Length": 1, "Notifies": [{ "Time": 0, "Notify": "None" }] })", "Content/BadAnimations/A_NoneName.json:1:76: Notifies[0].Notify: a notify's name cannot be empty or \"None\"" },
		// Sequences whose function notifies are only checked by a class that plays them
		{ "A_Nod", R"({ "Type": "AnimSequence", "Length": 1, "Notifies": [{ "Time": 0, "Function": "Nod" }] })", nullptr },
		{ "A_Hidden", R"({ "Type": "AnimSequence", "Length": 1, "Notifies": [{ "Time": 0, "Function": "Hidden" }] })", nullptr },
		{ "A_AddNothing", R"({ "Type": "AnimSequence", "Length": 1, "Notifies": [{ "Time": 0, "Function": "Add" }] })", nullptr },
		{ "A_AddText", R"({ "Type": "AnimSequence", "Length": 1, "Notifies": [{ "Time": 0, "Function": "Add", "Arguments": { "Amount": "one" } }] })", nullptr },
		{ "BP_Nod", R"({ "Type": "Class", "Parent": "/Script/EngineTestTypes.ScriptTestActor", "AnimationRules": [{ "While": "bAttacks", "Play": "/Game/BadAnimations/A_Nod", "Mesh": "Mesh" }] })", "Content/BadAnimations/A_Nod.json:1:78: Notifies[0].Function: unknown function \"Nod\" of class BP_Nod_C (played by BP_Nod_C, Content/BadAnimations/BP_Nod.json:1:123: BP_Nod_C.AnimationRules[0].Play)" },
		{ "BP_Hidden", R"({ "Type": "Class", "Parent": "/Script/EngineTestTypes.ScriptTestActor", "AnimationRules": [{ "While": "bAttacks", "Play": "/Game/BadAnimations/A_Hidden", "Mesh": "Mesh" }] })", "Content/BadAnimations/A_Hidden.json:1:78: Notifies[0].Function: Hidden of class BP_Hidden_C is not BlueprintCallable; notifies call only BlueprintCallable functions (played by BP_Hidden_C, Content/BadAnimations/BP_Hidden.json:1:123: BP_Hidden_C.AnimationRules[0].Play)" },
		{ "BP_AddNothing", R"({ "Type": "Class", "Parent": "/Script/EngineTestTypes.ScriptTestActor", "AnimationRules": [{ "While": "bAttacks", "Play": "/Game/BadAnimations/A_AddNothing", "Mesh": "Mesh" }] })", "Content/BadAnimations/A_AddNothing.json:1:78: Notifies[0].Function: missing argument \"Amount\" of Add (parameters: Amount); give them in \"Arguments\" (played by BP_AddNothing_C, Content/BadAnimations/BP_AddNothing.json:1:123: BP_AddNothing_C.AnimationRules[0].Play)" },
		{ "BP_AddText", R"({ "Type": "Class", "Parent": "/Script/EngineTestTypes.ScriptTestActor", "AnimationRules": [{ "While": "bAttacks", "Play": "/Game/BadAnimations/A_AddText", "Mesh": "Mesh" }] })", "Content/BadAnimations/A_AddText.json:1:110: Notifies[0].Arguments.Amount: expected an integer, found a string (played by BP_AddText_C, Content/BadAnimations/BP_AddText.json:1:123: BP_AddText_C.AnimationRules[0].Play)" },
		// Rules
		{ "BP_NotBool", R"({ "Type": "Class", "Parent": "/Script/EngineTestTypes.ScriptTestActor", "AnimationRules": [{ "While": "Speed", "Play": "/Game/Animations/A_Swing", "Mesh": "Mesh" }] })", "Content/BadAnimations/BP_NotBool.json:1:103: BP_NotBool_C.AnimationRules[0].While: Speed of class BP_NotBool_C is a float; a rule waits on a bool property" },
		{ "BP_UnknownWhile", R"({ "Type": "Class", "Parent": "/Script/EngineTestTypes.ScriptTestActor", "AnimationRules": [{ "While": "bAttack", "Play": "/Game/Animations/A_Swing", "Mesh": "Mesh" }] })", "Content/BadAnimations/BP_UnknownWhile.json:1:103: BP_UnknownWhile_C.AnimationRules[0].While: unknown property \"bAttack\" of class BP_UnknownWhile_C" },
		{ "BP_NotSequence", R"({ "Type": "Class", "Parent": "/Script/EngineTestTypes.ScriptTestActor", "AnimationRules": [{ "While": "bAttacks", "Play": "/Game/Animations/BP_Animated", "Mesh": "Mesh" }] })", "Content/BadAnimations/BP_NotSequence.json:1:123: BP_NotSequence_C.AnimationRules[0].Play: \"/Game/Animations/BP_Animated\" is a BlueprintGeneratedClass, not a AnimSequenceBase" },
		{ "BP_UnknownMesh", R"({ "Type": "Class", "Parent": "/Script/EngineTestTypes.ScriptTestActor", "AnimationRules": [{ "While": "bAttacks", "Play": "/Game/Animations/A_Swing", "Mesh": "Body" }] })", "Content/BadAnimations/BP_UnknownMesh.json:1:159: BP_UnknownMesh_C.AnimationRules[0].Mesh: no component of BP_UnknownMesh_C is named \"Body\" (components: Root, Relay, Mesh)" },
		{ "BP_NotMesh", R"({ "Type": "Class", "Parent": "/Script/EngineTestTypes.ScriptTestActor", "AnimationRules": [{ "While": "bAttacks", "Play": "/Game/Animations/A_Swing", "Mesh": "Relay" }] })", "Content/BadAnimations/BP_NotMesh.json:1:159: BP_NotMesh_C.AnimationRules[0].Mesh: Relay is a ScriptTestComponent, not a skeletal mesh component" },
		{ "BP_NoMesh", R"({ "Type": "Class", "Parent": "/Script/EngineTestTypes.ScriptTestActor", "AnimationRules": [{ "While": "bAttacks", "Play": "/Game/Animations/A_Swing" }] })", "Content/BadAnimations/BP_NoMesh.json:1:92: BP_NoMesh_C.AnimationRules[0]: missing key \"Mesh\"" },
		{ "BP_LoopClear", R"({ "Type": "Class", "Parent": "/Script/EngineTestTypes.ScriptTestActor", "AnimationRules": [{ "While": "bAttacks", "Play": "/Game/Animations/A_Step", "Mesh": "Mesh", "Loop": true, "ClearAtEnd": true }] })", "Content/BadAnimations/BP_LoopClear.json:1:194: BP_LoopClear_C.AnimationRules[0].ClearAtEnd: a looping sequence has no end to clear bAttacks at" },
		{ "BP_RuleKey", R"({ "Type": "Class", "Parent": "/Script/EngineTestTypes.ScriptTestActor", "AnimationRules": [{ "When": "bAttacks" }] })", "Content/BadAnimations/BP_RuleKey.json:1:94: unknown key \"When\" in an animation rule (keys: While, Play, Loop, ClearAtEnd, Mesh)" },
		{ "BP_NotActor", R"({ "Type": "Class", "Parent": "/Script/Engine.SceneComponent", "AnimationRules": [] })", "Content/BadAnimations/BP_NotActor.json:1:81: BP_NotActor_C.AnimationRules: only actors have animation rules; BP_NotActor_C is not an actor" },
	};
	FContentTestProject& Project = FContentTestProject::Get();
	// All files are written before the first load because cases refer to each other: BP_Nod plays
	// A_Nod, and would otherwise report a missing asset instead of the function error.
	for (const FCase& Case : Cases)
	{
		Project.WriteFile("Content/BadAnimations/" + std::string(Case.Name) + ".json", Case.Json);
	}
	for (const FCase& Case : Cases)
	{
		FString Error;
		// No class is asked for, since the table mixes sequences with actor classes.
		UObject* Loaded = FAssetLoader::Get().LoadObject("/Game/BadAnimations/" + FString(Case.Name), nullptr, Error);
		// These sequences are well formed by themselves. Their function notifies can only be
		// judged against the class that plays them, so the error is expected from the matching BP_
		// case, which gives the positions in both files.
		if (!Case.Expected)
		{
			EXPECT_NE(Loaded, nullptr) << Case.Name << ": " << *Error;
			continue;
		}
		EXPECT_EQ(Loaded, nullptr) << Case.Name;
		// Only the start of the message is compared, so a message may go on after the expected
		// text. Case has to match.
		EXPECT_TRUE(Error.StartsWith(Case.Expected, ESearchCase::CaseSensitive)) << Case.Name << "\n  gave: " << *Error << "\n  want: " << Case.Expected;
	}
}

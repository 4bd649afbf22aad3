// The world's actor lifecycle: spawning (immediate and deferred), the begin-play pass, destroy and teardown, ticks
// and time dilation, iteration and child actors.

#include "Components/ChildActorComponent.h"
#include "EngineUtils.h"
#include "Engine/TickTaskManager.h"
#include "Engine/World.h"
#include "GameFramework/WorldSettings.h"
#include "TimerManager.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

#include "Support/BareWorld.h"
#include "Support/LogCapture.h"
#include "WorldTestTypes.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
	// Expected deltas below are written as products of this step, which keeps each dilation factor
	// readable.
	constexpr float FrameTime = FBareWorld::FrameSeconds;

	// The base fixture is told not to begin play, so each test chooses the moment itself. Actors
	// spawned before World->BeginPlay() wait for its pass, while actors spawned after it begin
	// inside the spawn call.
	class WorldTest : public FBareWorldTest
	{
	protected:
		WorldTest()
			: FBareWorldTest({ .bBeginPlay = false })
		{
		}
		void SetUp() override
		{
			// The journal is reached through static functions and outlives a test, so entries left
			// by the previous test would break the exact comparisons in this one.
			FWorldTestJournal::Reset();
			FBareWorldTest::SetUp();
		}

		// Builds the expected journal from literals, so that one EXPECT_EQ checks the entries,
		// their order and their number together.
		static TArray<FString> Strings(std::initializer_list<const char*> Items)
		{
			TArray<FString> Result;
			for (const char* Item : Items)
			{
				Result.Add(FString(Item));
			}
			return Result;
		}
	};
}

TEST_F(WorldTest, WorldSettingsIsTheFirstActor)
{
	ASSERT_GE(World->GetActorList().Num(), 1);
	// The settings actor holds slot 0, so actors spawned by a test come after it in the list.
	EXPECT_EQ(World->GetActorList()[0], World->GetWorldSettings());
	EXPECT_FLOAT_EQ(World->GetGravityZ(), -980.f);
	EXPECT_FLOAT_EQ(World->GetWorldSettings()->KillZ, -HALF_WORLD_MAX);
}

TEST_F(WorldTest, SpawnInAPlayingWorldRunsEveryStepInOrder)
{
	World->BeginPlay();
	// Cleared again so that the comparison covers the spawn alone and nothing the begin-play pass
	// may have written.
	FWorldTestJournal::Reset();
	ARecordingActor* Actor = Spawn<ARecordingActor>(FVector(1.f, 2.f, 3.f), FName("Spawned"));
	ASSERT_NE(Actor, nullptr);
	// The component registers before the actor is constructed, and its initialization falls
	// between the actor's pre and post steps. At the end the actor's entry comes before its
	// component's. All seven entries are there when Spawn returns, because the world is already
	// playing.
	EXPECT_EQ(FWorldTestJournal::Get(),
		Strings({"Recorder:OnRegister", "Spawned:Construction", "Spawned:PreInitializeComponents", "Recorder:InitializeComponent",
			"Spawned:PostInitializeComponents", "Spawned:BeginPlay", "Recorder:BeginPlay"}));
	EXPECT_TRUE(Actor->HasActorBegunPlay());
	EXPECT_EQ(Actor->GetActorLocation(), FVector(1.f, 2.f, 3.f));
	// The recorder component sits 10 along X from its actor, so 1 + 10 gives 11 while Y and Z
	// match the actor's.
	EXPECT_EQ(Actor->Recorder->GetComponentLocation(), FVector(11.f, 2.f, 3.f));
	EXPECT_EQ(World->GetActorList().Last(), Actor);
}

TEST_F(WorldTest, SpawnRefusesWhatCannotBeSpawned)
{
	FLogCapture Log;
	// The cast selects the overload that takes a transform pointer; a bare nullptr would not say
	// which pointer type is meant.
	EXPECT_EQ(World->SpawnActor(nullptr, static_cast<const FTransform*>(nullptr)), nullptr);
	EXPECT_EQ(World->SpawnActor(URecordingComponent::StaticClass(), static_cast<const FTransform*>(nullptr)), nullptr);
	EXPECT_EQ(World->SpawnActor(AAbstractTestActor::StaticClass(), static_cast<const FTransform*>(nullptr)), nullptr);
	// The first Twin has to succeed, or the null from the second would not show that the taken
	// name is the reason for the refusal.
	ASSERT_NE(Spawn<ARecordingActor>(FVector::ZeroVector, FName("Twin")), nullptr);
	EXPECT_EQ(Spawn<ARecordingActor>(FVector::ZeroVector, FName("Twin")), nullptr);
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("abstract")));
}

TEST_F(WorldTest, BeginPlayPassReachesActorsSpawnedDuringIt)
{
	ARecordingActor* First = Spawn<ARecordingActor>(FVector::ZeroVector, FName("First"));
	// First will spawn a third actor from within its own BeginPlay, which lengthens the actor list
	// while the pass is walking it.
	First->SpawnOnBeginPlay = ARecordingActor::StaticClass();
	ARecordingActor* Second = Spawn<ARecordingActor>(FVector::ZeroVector, FName("Second"));
	EXPECT_FALSE(First->HasActorBegunPlay()) << "actors wait for the pass while the world has not begun";
	FWorldTestJournal::Reset();

	World->BeginPlay();

	ASSERT_NE(First->SpawnedDuringBeginPlay, nullptr);
	// The third actor gets a generated name, so the expected entry is built from the actor instead
	// of a literal.
	const FString ThirdName = First->SpawnedDuringBeginPlay->GetName();
	TArray<FString> BeginPlays;
	for (const FString& Entry : FWorldTestJournal::Get())
	{
		// Component entries end in ":BeginPlay" too. Dropping those that start with "Recorder"
		// leaves one line per actor.
		if (Entry.EndsWith(TEXT(":BeginPlay")) && !Entry.StartsWith(TEXT("Recorder")))
		{
			BeginPlays.Add(Entry);
		}
	}
	// The third actor is spawned while First begins, yet it begins only after Second: the pass
	// keeps to list order and still reaches what was appended behind it.
	EXPECT_EQ(BeginPlays, (TArray<FString>{FString("First:BeginPlay"), FString("Second:BeginPlay"), ThirdName + TEXT(":BeginPlay")}));
	EXPECT_TRUE(World->HasBegunPlay());
	EXPECT_TRUE(Second->HasActorBegunPlay());
}

TEST_F(WorldTest, DeferredSpawnFinishesOnceWithTheTransformDifference)
{
	World->BeginPlay();
	FWorldTestJournal::Reset();
	const FTransform SpawnTransform(FRotator::ZeroRotator, FVector(100.f, 0.f, 0.f));
	ARecordingActor* Actor = World->SpawnActorDeferred<ARecordingActor>(ARecordingActor::StaticClass(), SpawnTransform);
	ASSERT_NE(Actor, nullptr);
	// For() returns one actor's entries without the name prefix, so the generated name does not
	// matter here.
	EXPECT_EQ(FWorldTestJournal::For(Actor), TArray<FString>()) << "no construction before FinishSpawning";
	EXPECT_TRUE(Actor->Recorder->IsRegistered()) << "components register at the deferred spawn";
	// Both changes fall between the deferred spawn and FinishSpawning; the checks below show that
	// finishing overwrites neither the value nor the location.
	Actor->Value = 7;
	Actor->SetActorLocation(FVector(100.f, 50.f, 0.f));

	// The same transform keeps where the actor was moved meanwhile.
	Actor->FinishSpawning(SpawnTransform);
	EXPECT_EQ(Actor->GetActorLocation(), FVector(100.f, 50.f, 0.f));
	EXPECT_EQ(FWorldTestJournal::For(Actor), Strings({"Construction", "PreInitializeComponents", "PostInitializeComponents", "BeginPlay"}));
	EXPECT_EQ(Actor->Value, 7);

	// A far-off transform is passed on purpose, although the check is on the journal: it stays at
	// the four entries of the first finish.
	Actor->FinishSpawning(FTransform(FVector(0.f, 0.f, 500.f)));
	EXPECT_EQ(FWorldTestJournal::For(Actor).Num(), 4) << "a second call does nothing";

	// A different transform applies the difference on top.
	ARecordingActor* Other = World->SpawnActorDeferred<ARecordingActor>(ARecordingActor::StaticClass(), SpawnTransform);
	Other->SetActorLocation(FVector(100.f, 50.f, 0.f));
	// The actor was spawned at (100, 0, 0) and then moved by (0, 50, 0). Finishing at (0, 0, 10)
	// swaps the spawn transform for the new one and keeps that move, which gives (0, 50, 10).
	Other->FinishSpawning(FTransform(FVector(0.f, 0.f, 10.f)));
	EXPECT_TRUE(Other->GetActorLocation().Equals(FVector(0.f, 50.f, 10.f), 1.e-3f)) << *Other->GetActorLocation().ToString();
}

TEST_F(WorldTest, DestroyEndsPlayNotifiesAndLeavesTheList)
{
	World->BeginPlay();
	ARecordingActor* Victim = Spawn<ARecordingActor>(FVector::ZeroVector, FName("Victim"));
	ARecordingActor* Listener = Spawn<ARecordingActor>(FVector::ZeroVector, FName("Listener"));
	ARecordingActor* Rider = Spawn<ARecordingActor>(FVector(0.f, 0.f, 50.f), FName("Rider"));
	Victim->OnDestroyed.AddDynamic(Listener, &ARecordingActor::HandleDestroyed);
	// KeepWorldTransform leaves the rider at height 50. Moving the victim by 10 along X then
	// carries it to (10, 0, 50), a place it can only have through the attachment, so the location
	// check after the destroy tells a kept world transform from a restored spawn location.
	Rider->AttachToActor(Victim, FAttachmentTransformRules::KeepWorldTransform);
	Victim->SetActorLocation(FVector(10.f, 0.f, 0.f));
	const TWeakObjectPtr<ARecordingActor> Weak(Victim);
	FWorldTestJournal::Reset();

	EXPECT_TRUE(Victim->Destroy());

	// All four steps happen inside Destroy(): the actor ends play before its component, and the
	// delegate's listeners hear of it last.
	EXPECT_EQ(FWorldTestJournal::Get(), Strings({"Victim:EndPlay(Destroyed)", "Recorder:EndPlay(Destroyed)", "Victim:Destroyed", "Listener:HeardDestroyed"}));
	EXPECT_FALSE(IsValid(Victim));
	EXPECT_EQ(Weak.Get(), nullptr);
	// Get() gives null for an object marked as destroyed, while Get(true) also returns such an
	// object as long as its memory is there.
	EXPECT_EQ(Weak.Get(true), Victim) << "destroyed actors stay allocated until the world goes";
	EXPECT_TRUE(IsValid(Rider)) << "attached actors survive";
	EXPECT_EQ(Rider->GetAttachParentActor(), nullptr);
	EXPECT_EQ(Rider->GetActorLocation(), FVector(10.f, 0.f, 50.f)) << "and keep their world transform";
	EXPECT_FALSE(World->GetActorList().Contains(Victim));
	EXPECT_TRUE(Victim->Destroy()) << "a second destroy does nothing";
	EXPECT_EQ(FWorldTestJournal::Get().Num(), 4);
	// Destroy() empties the victim's slot without shortening the array, so this count still
	// includes the hole. The end of the next frame removes it, hence one less.
	const int32 Before = World->GetActorList().Num();
	Tick(1);
	EXPECT_EQ(World->GetActorList().Num(), Before - 1) << "the empty slot is compacted at the end of the frame";
}

TEST_F(WorldTest, TicksRunForBegunActorsWithTheirDilation)
{
	ATickingRecordingActor* Fast = Spawn<ATickingRecordingActor>(FVector::ZeroVector, FName("Fast"));
	ATickingRecordingActor* Slow = Spawn<ATickingRecordingActor>(FVector::ZeroVector, FName("Slow"));
	AIdleRecordingActor* Idle = Spawn<AIdleRecordingActor>(FVector::ZeroVector, FName("Idle"));
	ARecordingActor* Never = Spawn<ARecordingActor>(FVector::ZeroVector, FName("Never"));
	Slow->CustomTimeDilation = 0.5f;
	// This is called on an actor whose class does not allow ticking, and IsActorTickEnabled()
	// below still answers false.
	Never->SetActorTickEnabled(true);
	World->BeginPlay();
	World->GetWorldSettings()->SetTimeDilation(0.25f);

	Tick(2);

	ASSERT_EQ(Fast->TickDeltas.Num(), 2);
	EXPECT_FLOAT_EQ(Fast->TickDeltas[0], FrameTime * 0.25f);
	ASSERT_EQ(Slow->TickDeltas.Num(), 2);
	// The global and the actor's own dilation multiply: 0.25 x 0.5 leaves an eighth of a frame.
	EXPECT_FLOAT_EQ(Slow->TickDeltas[0], FrameTime * 0.25f * 0.5f);
	ASSERT_EQ(Slow->Recorder->TickDeltas.Num(), 2);
	EXPECT_FLOAT_EQ(Slow->Recorder->TickDeltas[0], FrameTime * 0.25f * 0.5f) << "components take their owner's scaling";
	EXPECT_TRUE(Idle->TickDeltas.IsEmpty()) << "a tick that starts disabled stays off";
	EXPECT_TRUE(Never->TickDeltas.IsEmpty()) << "enabling does nothing without bCanEverTick";
	EXPECT_FALSE(Never->IsActorTickEnabled());
	// Game time follows the global dilation only, so two frames add up to half a frame. Real time
	// ignores dilation and counts both in full.
	EXPECT_NEAR(World->GetTimeSeconds(), 2.f * FrameTime * 0.25f, 1.e-6f);
	EXPECT_NEAR(World->GetRealTimeSeconds(), 2.f * FrameTime, 1.e-6f);
}

TEST_F(WorldTest, ATickObserverHearsOfEachTickThatRunsOnceAndNothingOnceCleared)
{
	// Counts runs per tick target. An actor and its component have separate tick functions and so
	// get separate counts.
	struct FCounter : FTickTaskManager::FObserver
	{
		std::map<const UObject*, int32> Runs;
		void TickRan(const FTickFunction& Function, double Seconds) override
		{
			EXPECT_GE(Seconds, 0.);
			// Indexing creates a zero entry for a target heard of for the first time, so a target
			// without an entry never ran. That is why Idle is looked up with count() below, which
			// inserts nothing.
			++Runs[Function.GetTickTarget()];
		}
	} Counter;
	ATickingRecordingActor* Ticking = Spawn<ATickingRecordingActor>(FVector::ZeroVector, FName("Ticking"));
	AIdleRecordingActor* Idle = Spawn<AIdleRecordingActor>(FVector::ZeroVector, FName("Idle"));
	World->BeginPlay();
	FTickTaskManager::SetObserver(&Counter);
	Tick(2);
	// The observer is set on the manager through a static call and points at a local, so it has to
	// be cleared before Counter goes out of scope. The frame after this still ticks the actor,
	// which explains three deltas against two counted runs.
	FTickTaskManager::SetObserver(nullptr);
	Tick(1);

	EXPECT_EQ(Counter.Runs[Ticking], 2);
	EXPECT_EQ(Counter.Runs[Ticking->Recorder], 2) << "a component's tick is its own";
	EXPECT_EQ(Counter.Runs.count(Idle), 0u) << "a tick that does not run is not heard of";
	EXPECT_EQ(Ticking->TickDeltas.Num(), 3);
}

TEST_F(WorldTest, TickSwitchedOffBeforeBeginPlayStaysOff)
{
	ATickingRecordingActor* Pooled = Spawn<ATickingRecordingActor>(FVector::ZeroVector, FName("Pooled"));
	// Switched off while the actor still waits for begin play; the pass must not turn the tick
	// back on. Enabling it later takes effect with the next frame.
	Pooled->SetActorTickEnabled(false);
	World->BeginPlay();
	Tick(2);
	EXPECT_TRUE(Pooled->TickDeltas.IsEmpty());
	Pooled->SetActorTickEnabled(true);
	Tick(1);
	EXPECT_EQ(Pooled->TickDeltas.Num(), 1);
}

TEST_F(WorldTest, ATickRegisteredDuringAFrameFirstRunsTheNextFrame)
{
	World->BeginPlay();
	ATickingRecordingActor* Late = nullptr;
	World->AddPhaseHook(EWorldPhase::Physics, [&](float) {
		// The hook runs in each frame. Without this check the second frame would replace Late with
		// a new actor that has not ticked yet, and the last expectation would fail.
		if (!Late)
		{
			Late = Spawn<ATickingRecordingActor>(FVector::ZeroVector, FName("Late"));
		}
	});
	Tick(1);
	ASSERT_NE(Late, nullptr);
	EXPECT_TRUE(Late->TickDeltas.IsEmpty()) << "spawned before the post-physics groups, still waits a frame";
	Tick(1);
	EXPECT_EQ(Late->TickDeltas.Num(), 1);
}

TEST_F(WorldTest, GlobalDilationAndFrameDeltaAreClamped)
{
	struct FCase
	{
		float Asked;
		float Stored;
	};
	// SetTimeDilation returns what it stored, which is held between 0.0001 and 20. Zero and
	// negative requests both end at the lower bound, so the world never stops or runs backwards.
	for (const FCase& Case : {FCase{0.5f, 0.5f}, FCase{0.f, 0.0001f}, FCase{100.f, 20.f}, FCase{-3.f, 0.0001f}})
	{
		EXPECT_FLOAT_EQ(World->GetWorldSettings()->SetTimeDilation(Case.Asked), Case.Stored) << Case.Asked;
	}
	// The last case left the dilation at 0.0001, which would scale the frame deltas checked next.
	World->GetWorldSettings()->SetTimeDilation(1.f);
	World->BeginPlay();
	// The frame delta is held between 0.0005 and 0.4 seconds: a 2 s frame is cut to 0.4, and a
	// zero frame still moves time on by 0.0005.
	World->Tick(2.f);
	EXPECT_FLOAT_EQ(World->GetDeltaSeconds(), 0.4f);
	World->Tick(0.f);
	EXPECT_FLOAT_EQ(World->GetDeltaSeconds(), 0.0005f);
}

TEST_F(WorldTest, IteratorFollowsListOrderAndSkipsTheDying)
{
	ARecordingActor* A = Spawn<ARecordingActor>(FVector::ZeroVector, FName("A"));
	ARecordingActor* B = Spawn<ARecordingActor>(FVector::ZeroVector, FName("B"));
	ATickingRecordingActor* C = Spawn<ATickingRecordingActor>(FVector::ZeroVector, FName("C"));
	World->BeginPlay();
	B->Destroy();
	TArray<ARecordingActor*> Seen;
	ARecordingActor* Appended = nullptr;
	for (TActorIterator<ARecordingActor> It(World); It; ++It)
	{
		Seen.Add(*It);
		// The spawn happens on the first visit, in the middle of the walk. A second attempt would
		// be refused because the name D is taken, and would overwrite Appended with null.
		if (!Appended)
		{
			Appended = Spawn<ARecordingActor>(FVector::ZeroVector, FName("D"));
		}
	}
	// B is skipped as destroyed, and D is visited because the iterator reads the live list instead
	// of a copy made at the start.
	EXPECT_EQ(Seen, (TArray<ARecordingActor*>{A, C, Appended}));
	int32 Ticking = 0;
	for (TActorIterator<ATickingRecordingActor> It(World); It; ++It)
	{
		++Ticking;
	}
	// The iterator filters by class: C is the only ticking actor, the others are of its base
	// class.
	EXPECT_EQ(Ticking, 1);
}

TEST_F(WorldTest, LifeSpanDestroysAfterItsTime)
{
	World->BeginPlay();
	ARecordingActor* Actor = Spawn<ARecordingActor>();
	Actor->SetLifeSpan(0.1f);
	// The two checks bracket the life span instead of pinning it to one frame: 0.1 s has to run
	// out after the eighth frame and by the eleventh.
	Tick(8);
	EXPECT_TRUE(IsValid(Actor));
	Tick(3);
	EXPECT_FALSE(IsValid(Actor));
}

TEST(WorldTeardown, EveryActorEndsPlayWithTheReasonInListOrder)
{
	FWorldTestJournal::Reset();
	// Uses a world of its own instead of the fixture's, since the test tears it down itself with a
	// chosen reason.
	FBareWorld World({ .bBeginPlay = false });
	FActorSpawnParameters First;
	First.Name = FName("One");
	World->SpawnActor(ARecordingActor::StaticClass(), static_cast<const FTransform*>(nullptr), First);
	FActorSpawnParameters Second;
	Second.Name = FName("Two");
	World->SpawnActor(ARecordingActor::StaticClass(), static_cast<const FTransform*>(nullptr), Second);
	World->BeginPlay();
	FWorldTestJournal::Reset();

	World.Destroy(EEndPlayReason::LevelTransition);

	TArray<FString> Expected;
	// The actors get the reason passed to Destroy, while their components report Other. This
	// differs from destroying a single actor, where both report Destroyed.
	for (const char* Entry : {"One:EndPlay(LevelTransition)", "Recorder:EndPlay(Other)", "Two:EndPlay(LevelTransition)", "Recorder:EndPlay(Other)"})
	{
		Expected.Add(FString(Entry));
	}
	EXPECT_EQ(FWorldTestJournal::Get(), Expected);
}

TEST_F(WorldTest, ChildActorBeginsAfterItsParentAndGoesWithIt)
{
	World->BeginPlay();
	FActorSpawnParameters Parameters;
	Parameters.Name = FName("Parent");
	// Deferring leaves the parent unfinished, which gives the test time to add the child component
	// before the parent begins play.
	Parameters.bDeferConstruction = true;
	const FTransform At(FVector(0.f, 0.f, 100.f));
	ARecordingActor* Parent = Cast<ARecordingActor>(World->SpawnActor(ARecordingActor::StaticClass(), &At, Parameters));
	UChildActorComponent* ChildComponent = NewObject<UChildActorComponent>(Parent, FName("ChildSlot"));
	ChildComponent->ChildActorClass = ARecordingActor::StaticClass();
	ChildComponent->SetupAttachment(Parent->GetRootComponent());
	ChildComponent->SetRelativeLocation(FVector(5.f, 0.f, 0.f));
	// Registering the component spawns the child actor, so class, attachment and offset have to be
	// set before this call.
	ChildComponent->RegisterComponent();
	AActor* Child = ChildComponent->GetChildActor();
	ASSERT_NE(Child, nullptr);
	// The world is already playing, so an ordinary spawn would have begun at once; a child is held
	// back until its parent begins.
	EXPECT_FALSE(Child->HasActorBegunPlay()) << "never before the parent";
	FWorldTestJournal::Reset();

	Parent->FinishSpawning(At);

	EXPECT_TRUE(Child->HasActorBegunPlay());
	const TArray<FString> Events = FWorldTestJournal::Get();
	EXPECT_LT(Events.Find(FString("Parent:BeginPlay")), Events.Find(Child->GetName() + TEXT(":BeginPlay")));
	EXPECT_EQ(Child->GetParentActor(), Parent);
	// The component's offset of 5 along X is added to the parent's place at height 100.
	EXPECT_EQ(Child->GetActorLocation(), FVector(5.f, 0.f, 100.f));
	TArray<AActor*> Children;
	Parent->GetAllChildActors(Children);
	EXPECT_EQ(Children, TArray<AActor*>{Child});

	Parent->Destroy();
	EXPECT_FALSE(IsValid(Child));
}

// Actor pools and the pool manager: sizes and first-in-first-out hand-out, unlimited pools, what enable restores from
// the class defaults, the one-shot pool events, exact-class lookups, end play leaving the actors in the level, sound
// pools (an actor idle in one pool only, destroyed emitters passed over), and the largest pool content may ask for.

#include "CindermarrowConstants.h"
#include "Components/CapsuleComponent.h"
#include "Core/Audio/AudioActor.h"
#include "Core/Pool/ActorPool.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/Content/ContentTestProject.h"
#include "Engine/World.h"
#include "Sound/SoundBase.h"
#include "Support/BareWorld.h"
#include "UObject/UObjectGlobals.h"

#include <string>

#include "PoolTestTypes.h"

#include <gtest/gtest.h>

namespace
{
	// The idle test compares this with EXPECT_EQ, so it has to equal the pool's parking spot to
	// the last bit; move one and the other must follow.
	const FVector Parked(1000000.f, 1000000.f, 1000000.f);

	// Fixture for the tests that need a world. The tests reach the manager through its static
	// functions and APoolManager::Instance, so each of them makes just one manager.
	class PoolTest : public FBareWorldTest
	{
	protected:
		/** A pool manager with one pool per (class, size) and per (sound, size), begun play and registered. */
		APoolManager* MakeManager(std::initializer_list<std::pair<UClass*, int32>> Pools, std::initializer_list<std::pair<USoundBase*, int32>> SoundPools = {})
		{
			const FTransform Origin;
			// Spawning is deferred because a limited pool creates its actors at begin play. An
			// ordinary spawn would get there with both maps still empty.
			APoolManager* Manager = World->SpawnActorDeferred<APoolManager>(APoolManager::StaticClass(), Origin);
			for (const auto& [Class, Size] : Pools)
			{
				FActorPool Pool;
				Pool.NumberOfActors = Size;
				// The class is the key, so listing one twice would leave a single pool with the
				// later size: TMap::Add replaces the value of a key it already holds.
				Manager->ActorPools.Add(TSubclassOf<AActor>(Class), std::move(Pool));
			}
			for (const auto& [Sound, Size] : SoundPools)
			{
				FActorPool Pool;
				Pool.NumberOfActors = Size;
				Manager->SoundActorPools.Add(Sound, std::move(Pool));
			}
			// Both maps have to be complete before this call, as begin play follows from it and
			// reads the sizes.
			Manager->FinishSpawning(Origin);
			return Manager;
		}

		// The name and the transient package together identify the object, so two sounds in use at
		// once need two names.
		USoundBase* MakeSound(const char* Name) const { return NewObject<USoundBase>(GetTransientPackage(), FName(Name)); }

		/** The world's audio actors in world order. */
		TArray<AAudioActor*> AudioActors() const
		{
			// Destroyed actors are not filtered out here, unlike in CountActorsOf, so a test that
			// destroys emitters has to take this list first.
			TArray<AAudioActor*> Result;
			for (AActor* Actor : World->GetActorList())
			{
				// Cast gives null for a null entry as well as for an actor of another class, so
				// one check covers both.
				if (AAudioActor* AudioActor = Cast<AAudioActor>(Actor))
				{
					Result.Add(AudioActor);
				}
			}
			return Result;
		}

		int32 CountActorsOf(UClass* Class) const
		{
			int32 Count = 0;
			for (const AActor* Actor : World->GetActorList())
			{
				// The class has to match exactly: an APoolTestChildActor does not count towards
				// APoolTestActor. Destroyed actors may still be in the list, hence the
				// pending-kill check.
				Count += (Actor && !Actor->IsPendingKillPending() && Actor->GetClass() == Class) ? 1 : 0;
			}
			return Count;
		}
	};
}

TEST_F(PoolTest, PoolSizesAndFirstInFirstOut)
{
	APoolManager* Manager = MakeManager({{APoolTestActor::StaticClass(), 3}, {APoolTestChildActor::StaticClass(), 0}});
	// Asserted rather than expected, since each static call below works through Instance.
	ASSERT_EQ(APoolManager::Instance, Manager);
	EXPECT_EQ(CountActorsOf(APoolTestActor::StaticClass()), 3) << "a limited pool creates its actors at begin play";

	AActor* First = APoolManager::GetFromPool(APoolTestActor::StaticClass());
	AActor* Second = APoolManager::GetFromPool(APoolTestActor::StaticClass());
	AActor* Third = APoolManager::GetFromPool(APoolTestActor::StaticClass());
	ASSERT_TRUE(First && Second && Third);
	EXPECT_NE(First, Second);
	EXPECT_EQ(APoolManager::GetFromPool(APoolTestActor::StaticClass()), nullptr) << "a limited pool never grows";
	// With all three actors out, Second is the only one in the queue, so the next request has to
	// give it back.
	APoolManager::ReturnToPool(Second);
	EXPECT_EQ(APoolManager::GetFromPool(APoolTestActor::StaticClass()), Second);

	// A pool of 0 hands out only what was returned to it.
	EXPECT_EQ(APoolManager::GetFromPool(APoolTestChildActor::StaticClass()), nullptr);
	FActorSpawnParameters Parameters;
	// The cast picks the overload that takes a transform pointer; null means that no transform is
	// given.
	AActor* Stray = World->SpawnActor(APoolTestChildActor::StaticClass(), static_cast<const FTransform*>(nullptr), Parameters);
	APoolManager::ReturnToPool(Stray);
	EXPECT_EQ(APoolManager::GetFromPool(APoolTestChildActor::StaticClass()), Stray);
	// Stray is of the child class and is not counted, so the three actors made at begin play are
	// still the whole number.
	EXPECT_EQ(CountActorsOf(APoolTestActor::StaticClass()), 3) << "hand-outs and returns spawn nothing";
}

TEST_F(PoolTest, UnlimitedPoolSpawnsOnRequestAndDestroysOnReturn)
{
	// A size of -1 asks for an unlimited pool, which creates nothing in advance: the count is 0
	// until the first request.
	MakeManager({{APoolTestActor::StaticClass(), -1}});
	EXPECT_EQ(CountActorsOf(APoolTestActor::StaticClass()), 0);
	AActor* A = APoolManager::GetFromPool(APoolTestActor::StaticClass());
	AActor* B = APoolManager::GetFromPool(APoolTestActor::StaticClass());
	ASSERT_TRUE(A && B);
	EXPECT_NE(A, B);
	APoolManager::ReturnToPool(A);
	// Destroying an actor marks it pending kill and leaves the memory to garbage collection, so
	// the pointer can still be tested here.
	EXPECT_FALSE(IsValid(A));
	// The destroyed actor must not stay in the queue either, or a later request could find it
	// there.
	EXPECT_EQ(APoolManager::Instance->ActorPools.Find(TSubclassOf<AActor>(APoolTestActor::StaticClass()))->IdleActors->IsEmpty(), true);
}

TEST_F(PoolTest, IdleActorsAreParkedFrozenAndEnabledFromTheirClassDefaults)
{
	MakeManager({{APoolTestActor::StaticClass(), 1}, {APoolTestPlainRootActor::StaticClass(), 1}});
	APoolTestActor* Idle = nullptr;
	for (AActor* Actor : World->GetActorList())
	{
		// Keeps the first match and passes over the rest of the list. The pool has size 1, so that
		// match is the pooled actor.
		Idle = Idle ? Idle : Cast<APoolTestActor>(Actor);
	}
	ASSERT_NE(Idle, nullptr);
	EXPECT_TRUE(Idle->IsHidden());
	EXPECT_FALSE(Idle->IsActorTickEnabled());
	EXPECT_FALSE(Idle->GetActorEnableCollision());
	EXPECT_FALSE(Idle->Sphere->IsComponentTickEnabled());
	EXPECT_FALSE(Idle->Sphere->IsGravityEnabled());
	EXPECT_EQ(Idle->GetActorLocation(), Parked);
	// Nothing has been handed out yet, so both calls come from filling the pool. A change to the
	// filling steps changes this number.
	EXPECT_EQ(Idle->DisableCalls, 2) << "filling disables twice";
	EXPECT_EQ(Idle->EnableCalls, 0);

	// Any value other than 1 will do. It is set while the actor waits, and the return below has to
	// bring it from 3 back to 1.
	Idle->CustomTimeDilation = 3.f;
	AActor* Out = APoolManager::GetFromPool(APoolTestActor::StaticClass());
	ASSERT_EQ(Out, Idle);
	EXPECT_FALSE(Idle->IsHidden());
	EXPECT_TRUE(Idle->IsActorTickEnabled());
	EXPECT_TRUE(Idle->GetActorEnableCollision());
	EXPECT_TRUE(Idle->Sphere->IsComponentTickEnabled());
	EXPECT_TRUE(Idle->Sphere->IsGravityEnabled());
	EXPECT_EQ(Idle->EnableCalls, 1);
	APoolManager::ReturnToPool(Idle);
	EXPECT_FLOAT_EQ(Idle->CustomTimeDilation, 1.f) << "disabling undoes slow-motion compensation";

	// The actor ticks by default, its root's class cannot: actor tick comes back, root tick stays off.
	AActor* Plain = APoolManager::GetFromPool(APoolTestPlainRootActor::StaticClass());
	ASSERT_NE(Plain, nullptr);
	EXPECT_TRUE(Plain->IsActorTickEnabled());
	EXPECT_FALSE(Plain->GetRootComponent()->IsComponentTickEnabled());
}

TEST_F(PoolTest, ACharacterWithoutAPrimitiveRootUsesItsCapsule)
{
	MakeManager({{APoolTestCharacter::StaticClass(), 1}});
	APoolTestCharacter* Character = Cast<APoolTestCharacter>(APoolManager::GetFromPool(APoolTestCharacter::StaticClass()));
	ASSERT_NE(Character, nullptr);
	EXPECT_FALSE(Character->GetCapsuleComponent()->IsGravityEnabled()) << "gravity comes back as the default capsule has it";
	// The default capsule has gravity off already, so without switching it on the last check would
	// pass even if disabling did nothing.
	Character->GetCapsuleComponent()->SetEnableGravity(true);
	APoolManager::ReturnToPool(Character);
	EXPECT_FALSE(Character->GetCapsuleComponent()->IsGravityEnabled()) << "disabling turns the capsule's gravity off";
}

TEST_F(PoolTest, PoolEventsReachTheirBindingsOnce)
{
	MakeManager({{APoolTestActor::StaticClass(), 1}});
	APoolTestActor* Actor = Cast<APoolTestActor>(APoolManager::GetFromPool(APoolTestActor::StaticClass()));
	ASSERT_NE(Actor, nullptr);
	// Bound only after the hand-out, so the disables during filling and the first enable go
	// unheard and both counters start from 0.
	Actor->GetOnActorDisabledEvent().AddDynamic(Actor, &APoolTestActor::HandleDisabled);
	Actor->GetOnActorEnabledEvent().AddDynamic(Actor, &APoolTestActor::HandleEnabled);
	APoolManager::ReturnToPool(Actor);
	EXPECT_EQ(Actor->HeardDisabled, 1);
	ASSERT_EQ(APoolManager::GetFromPool(APoolTestActor::StaticClass()), Actor);
	EXPECT_EQ(Actor->HeardEnabled, 1);
	APoolManager::ReturnToPool(Actor);
	EXPECT_EQ(Actor->HeardDisabled, 1) << "the binding was cleared after its broadcast";
	Actor->GetOnActorDisabledEvent().AddDynamic(Actor, &APoolTestActor::HandleDisabled);
	// The actor is idle at this point, and returning an idle actor does nothing. It has to be
	// handed out again before the next return can broadcast and take the count from 1 to 2.
	APoolManager::GetFromPool(APoolTestActor::StaticClass());
	APoolManager::ReturnToPool(Actor);
	EXPECT_EQ(Actor->HeardDisabled, 2) << "a binding made afterwards hears the next return";
}

TEST_F(PoolTest, AnActorAlreadyIdleIsNotQueuedTwice)
{
	MakeManager({{APoolTestActor::StaticClass(), 1}});
	APoolTestActor* Actor = Cast<APoolTestActor>(APoolManager::GetFromPool(APoolTestActor::StaticClass()));
	ASSERT_NE(Actor, nullptr);
	APoolManager::ReturnToPool(Actor);
	// Filling the pool has already added to DisableCalls, so the second return is measured against
	// this reading and not against a fixed number.
	const int32 DisablesAfterFirstReturn = Actor->DisableCalls;
	APoolManager::ReturnToPool(Actor);
	EXPECT_EQ(Actor->DisableCalls, DisablesAfterFirstReturn) << "no second disable";
	EXPECT_EQ(APoolManager::GetFromPool(APoolTestActor::StaticClass()), Actor);
	// The pool holds one actor, so a second queue entry for it would show up here as the same
	// pointer instead of null.
	EXPECT_EQ(APoolManager::GetFromPool(APoolTestActor::StaticClass()), nullptr) << "handed to one caller only";
}

TEST_F(PoolTest, LookupsTakeTheExactClassAndUnpooledActorsAreLeftAlone)
{
	// Has to run before MakeManager, while Instance is still null; the lookup must then answer
	// false and not fail.
	EXPECT_FALSE(APoolManager::HasPoolOf(APoolTestActor::StaticClass())) << "no instance yet";
	MakeManager({{APoolTestActor::StaticClass(), 2}});
	EXPECT_TRUE(APoolManager::HasPoolOf(APoolTestActor::StaticClass()));
	EXPECT_FALSE(APoolManager::HasPoolOf(APoolTestChildActor::StaticClass()));
	EXPECT_EQ(APoolManager::GetFromPool(APoolTestChildActor::StaticClass()), nullptr) << "a subclass has no pool";
	EXPECT_EQ(APoolManager::GetFromPool(nullptr), nullptr);

	FActorSpawnParameters Parameters;
	// This class has no pool in this test, so the return must neither hide the actor nor switch
	// off its collision.
	AActor* Unpooled = World->SpawnActor(APoolTestPlainRootActor::StaticClass(), static_cast<const FTransform*>(nullptr), Parameters);
	APoolManager::ReturnToPool(Unpooled);
	EXPECT_FALSE(Unpooled->IsHidden());
	EXPECT_TRUE(Unpooled->GetActorEnableCollision());
	// No check follows: the call only has to come back without crashing.
	APoolManager::ReturnToPool(nullptr);
}

TEST_F(PoolTest, EndPlayEmptiesTheQueuesAndKeepsTheActors)
{
	APoolManager* Manager = MakeManager({{APoolTestActor::StaticClass(), 2}});
	Manager->Destroy();
	EXPECT_EQ(APoolManager::Instance, nullptr);
	EXPECT_EQ(APoolManager::GetFromPool(APoolTestActor::StaticClass()), nullptr);
	EXPECT_EQ(CountActorsOf(APoolTestActor::StaticClass()), 2) << "end play destroys no pooled actor";
	// Instance is null by now, so the pool is read through the local pointer; the destroyed
	// manager stays in memory until garbage collection.
	EXPECT_TRUE(Manager->ActorPools.Find(TSubclassOf<AActor>(APoolTestActor::StaticClass()))->IdleActors->IsEmpty());
}

TEST_F(PoolTest, ACopiedPoolNeverBringsItsQueue)
{
	MakeManager({{APoolTestActor::StaticClass(), 2}});
	const FActorPool& Filled = *APoolManager::Instance->ActorPools.Find(TSubclassOf<AActor>(APoolTestActor::StaticClass()));
	// If the source queue were empty, the checks on the copies would pass without proving
	// anything.
	ASSERT_FALSE(Filled.IdleActors->IsEmpty());
	FActorPool Copy(Filled);
	EXPECT_TRUE(Copy.IdleActors->IsEmpty());
	EXPECT_EQ(Copy.NumberOfActors, 2);
	// Declared first and assigned on the next line so that the assignment operator runs; an
	// initializer would call the copy constructor again.
	FActorPool Assigned;
	Assigned = Filled;
	EXPECT_TRUE(Assigned.IdleActors->IsEmpty());
}

TEST_F(PoolTest, SoundsComeFromTheirPoolThenTheGeneralPoolThenNew)
{
	USoundBase* Pooled = MakeSound("PooledSound");
	USoundBase* Other = MakeSound("OtherSound");
	// One pool of one emitter and no general pool for AAudioActor, so the second request for
	// Pooled finds nothing waiting and gets a new actor.
	MakeManager({}, {{Pooled, 1}});

	AAudioActor* FromSoundPool = APoolManager::GetAudioActorFromPool(Pooled);
	ASSERT_NE(FromSoundPool, nullptr);
	EXPECT_EQ(FromSoundPool->AudioComponent->Sound, Pooled) << "set while the pool filled";
	AAudioActor* Fresh = APoolManager::GetAudioActorFromPool(Pooled);
	ASSERT_NE(Fresh, nullptr) << "an empty sound pool falls back to a new actor";
	EXPECT_NE(Fresh, FromSoundPool);
	AAudioActor* Unserved = APoolManager::GetAudioActorFromPool(Other);
	ASSERT_NE(Unserved, nullptr);
	EXPECT_EQ(Unserved->AudioComponent->Sound, Other);

	// Returned, a new actor joins its sound's pool: sound pools grow with use.
	APoolManager::ReturnAudioActorToPool(Fresh);
	// The queue now holds Fresh and then FromSoundPool, two emitters in a pool of size 1, and the
	// requests below must give them back in that order.
	APoolManager::ReturnAudioActorToPool(FromSoundPool);
	EXPECT_EQ(APoolManager::GetAudioActorFromPool(Pooled), Fresh);
	EXPECT_EQ(APoolManager::GetAudioActorFromPool(Pooled), FromSoundPool);
	// Without a pool for its sound or class, a returned audio actor stays where it is.
	APoolManager::ReturnAudioActorToPool(Unserved);
	EXPECT_FALSE(Unserved->IsHidden());
	EXPECT_EQ(APoolManager::GetAudioActorFromPool(nullptr), nullptr);
}

TEST_F(PoolTest, AnIdleEmitterIsNeverQueuedInASecondPool)
{
	// An emitter waits in its sound's pool; returned again through the generic return, it must not also join the
	// general audio-actor pool, from which it would go to a second caller.
	USoundBase* Sound = MakeSound("IdleSound");
	USoundBase* Other = MakeSound("IdleOtherSound");
	// The general pool has size 0 and creates nothing, so it could hand out Idle only if one of
	// the returns below had queued it there.
	MakeManager({{AAudioActor::StaticClass(), 0}}, {{Sound, 1}});
	ASSERT_EQ(AudioActors().Num(), 1);
	AAudioActor* Idle = AudioActors()[0];
	APoolManager::ReturnToPool(Idle);
	APoolManager::ReturnAudioActorToPool(Idle);
	AAudioActor* ForSound = APoolManager::GetAudioActorFromPool(Sound);
	// Other has no sound pool, so this request turns to the general pool and, finding it empty,
	// must end with a new actor.
	AAudioActor* ForOther = APoolManager::GetAudioActorFromPool(Other);
	EXPECT_EQ(ForSound, Idle);
	EXPECT_NE(ForOther, Idle) << "one actor, one caller";
	// Read after both requests, so a second hand-out that switched this emitter to Other would be
	// noticed.
	EXPECT_EQ(ForSound->AudioComponent->Sound, Sound);
}

TEST_F(PoolTest, ASoundPoolPassesOverEmittersDestroyedWhileTheyWaited)
{
	USoundBase* Sound = MakeSound("WaitingSound");
	MakeManager({}, {{Sound, 2}});
	// Taken before the first Destroy, because both pointers are needed afterwards.
	const TArray<AAudioActor*> Waiting = AudioActors();
	ASSERT_EQ(Waiting.Num(), 2);
	Waiting[0]->Destroy();
	EXPECT_EQ(APoolManager::GetAudioActorFromPool(Sound), Waiting[1]) << "the next emitter of the queue";
	// This emitter is already handed out and the queue is empty, so the next request can be served
	// only by a new actor.
	Waiting[1]->Destroy();
	AAudioActor* Fresh = APoolManager::GetAudioActorFromPool(Sound);
	ASSERT_TRUE(IsValid(Fresh)) << "an empty sound pool still serves with a new emitter";
	EXPECT_EQ(Fresh->AudioComponent->Sound, Sound);
}

TEST_F(PoolTest, AnUnlimitedSoundPoolHandsOutEmittersWithItsSound)
{
	USoundBase* Sound = MakeSound("UnlimitedSound");
	MakeManager({}, {{Sound, -1}});

	AAudioActor* First = APoolManager::GetAudioActorFromPool(Sound);
	AAudioActor* Second = APoolManager::GetAudioActorFromPool(Sound);
	ASSERT_TRUE(First && Second);
	EXPECT_NE(First, Second);
	EXPECT_EQ(First->AudioComponent->Sound, Sound) << "a new emitter of the pool plays its sound";
	APoolManager::ReturnAudioActorToPool(First);
	EXPECT_FALSE(IsValid(First)) << "an unlimited pool destroys what comes back";
}

TEST(PoolContentTest, APoolOfMoreThan65536ActorsIsALoadErrorThatNamesThePool)
{
	FContentTestProject& Project = FContentTestProject::Get();
	Project.Activate();
	// Pools is a JSON fragment that goes inside the Properties braces. A null Error means the
	// class has to load. The first two cases sit on either side of the limit: 65536 loads and
	// 65537 does not, and index 1 in the message points to the second entry, past the valid one of
	// 8.
	const struct
	{
		const char* Name;
		const char* Pools;
		const char* Error;
	} Cases[] = {
		{"BP_LargestPools", R"("ActorPools": [["/Script/Cindermarrow.AudioActor", { "NumberOfActors": 65536 }]])", nullptr},
		{"BP_HugeActorPool",
		 R"("ActorPools": [["/Script/Cindermarrow.ImpactEffect", { "NumberOfActors": 8 }], ["/Script/Cindermarrow.AudioActor", { "NumberOfActors": 65537 }]])",
		 "BP_HugeActorPool_C.ActorPools[1].Value.NumberOfActors: 65537 is above the most NumberOfActors takes, 65536"},
		{"BP_HugeSoundPool", R"("SoundActorPools": [["/Game/Pools/S_Shot", { "NumberOfActors": 100000 }]])",
		 "BP_HugeSoundPool_C.SoundActorPools[0].Value.NumberOfActors: 100000 is above the most NumberOfActors takes, 65536"},
	};
	// The sound that BP_HugeSoundPool uses as its key has to exist, so that the size is the only
	// thing wrong with that case.
	Project.WriteFile("Content/Pools/S_Shot.json", R"({ "Type": "Sound", "Duration": 0.5 })");
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Project.WriteFile("Content/Pools/" + std::string(Case.Name) + ".json",
		                  R"({ "Type": "Class", "Parent": "/Script/Cindermarrow.PoolManager", "Properties": { )" + std::string(Case.Pools) + " } }");
		FString Error;
		UClass* Class = StaticLoadClass(APoolManager::StaticClass(), nullptr, *("/Game/Pools/" + FString(Case.Name)), &Error);
		if (!Case.Error)
		{
			EXPECT_NE(Class, nullptr) << *Error;
			continue;
		}
		EXPECT_EQ(Class, nullptr);
		// Only the file and line are fixed at the start of the message; whatever stands between
		// them and the error text is left open.
		EXPECT_TRUE(Error.StartsWith("Content/Pools/" + FString(Case.Name) + ".json:1:", ESearchCase::CaseSensitive)) << *Error;
		EXPECT_TRUE(Error.Contains(Case.Error, ESearchCase::CaseSensitive)) << *Error;
	}
}

// The health component: hits charged in order, the killing hit (also on an owner already at 0), the hit and death
// feedback it places at its owner, and the damage-type vocabulary receivers compare by exact class.

#include "Core/Damage/HealthComponent.h"

#include "Components/SceneComponent.h"
#include "Core/Audio/AudioActor.h"
#include "Core/Damage/BaitDamageType.h"
#include "Core/Damage/BulletDamageType.h"
#include "Core/Damage/EnemyPunchDamageType.h"
#include "Core/Damage/ExplosionDamageType.h"
#include "Core/Damage/PunchDamageType.h"
#include "Core/Damage/StunDamageType.h"
#include "Core/Pool/PoolManager.h"
#include "DamageTestTypes.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "Engine/DamageEvents.h"
#include "Engine/GameInstance.h"
#include "EngineUtils.h"
#include "GameFramework/GameModeBase.h"
#include "Kismet/GameplayStatics.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "Sound/SoundBase.h"
#include "Support/TestWorld.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	// Drives a real health component inside a test world and reads the outcome from the health
	// value, the particle components and audio actors alive in that world, and a listener that
	// counts death events. AddHealth wires the shared listener and feedback assets into a
	// component and begins it; a test then calls TakeDamage, and Spawned and Playing find what the
	// hit left behind by matching the asset pointer. Effects stay in the world and the event count
	// keeps rising, so expected numbers within a test are cumulative. The world starts without a
	// pool manager, and a test that wants sounds spawns one.
	class HealthComponentTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FTestWorldOptions Options;
			Options.GameModeClass = AGameModeBase::StaticClass();
			Options.GameInstanceClass = UGameInstance::StaticClass();
			Test = MakeUnique<FTestWorld>(Options);
			// A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs
			// against a world that did not come up.
			ASSERT_TRUE(Test->IsReady()) << *Test->GetError();
			// The instance is static, so one left over from another test would let sounds play
			// where a test expects none.
			ASSERT_EQ(APoolManager::Instance, nullptr);
			Listener = NewObject<UDamageTestListener>(Test->GetWorld());
			DamagedParticle = NewObject<UParticleSystem>();
			DeadParticle = NewObject<UParticleSystem>();
			DamagedSound = NewObject<USoundBase>();
			DeadSound = NewObject<USoundBase>();
		}

		/** A health component begun on the owner, with all its feedback set and its death event recorded. */
		UHealthComponent* AddHealth(AActor* Owner, float MaxHealth = 100.f)
		{
			UHealthComponent* Health = NewObject<UHealthComponent>(Owner);
			// Set before RegisterComponent, because begin play fills Health from MaxHealth. A
			// maximum set afterwards would leave the component with the old amount.
			Health->MaxHealth = MaxHealth;
			Health->DamagedParticle = DamagedParticle;
			Health->DeadParticle = DeadParticle;
			Health->DamagedSoundEffect = DamagedSound;
			Health->DeadSoundEffect = DeadSound;
			Health->OnActorDeath.AddDynamic(Listener, &UDamageTestListener::RecordEvent);
			Health->RegisterComponent();
			return Health;
		}

		/** Live particle components of the world running the template, in spawn order. */
		TArray<UParticleSystemComponent*> Spawned(const UParticleSystem* Template) const
		{
			TArray<UParticleSystemComponent*> Result;
			// Free-standing effects have the world as their outer, so they are found among its
			// child objects. The lookup can give null, and the result is then empty.
			if (const std::vector<UObject*>* Children = FUObjectArray::Get().GetChildren(Test->GetWorld()))
			{
				for (UObject* Child : *Children)
				{
					UParticleSystemComponent* Component = Cast<UParticleSystemComponent>(Child);
					// Destroyed components can remain in the object array until garbage
					// collection, so validity is checked before the template.
					if (Component && IsValid(Component) && Component->Template == Template)
					{
						Result.Add(Component);
					}
				}
			}
			return Result;
		}

		/** Live audio actors of the world playing the sound. */
		TArray<AAudioActor*> Playing(const USoundBase* Sound) const
		{
			TArray<AAudioActor*> Result;
			for (TActorIterator<AAudioActor> It(Test->GetWorld()); It; ++It)
			{
				// Holding the sound is not enough: an audio actor that has stopped must not count
				// as feedback.
				if (It->AudioComponent->Sound == Sound && It->AudioComponent->IsPlaying())
				{
					Result.Add(*It);
				}
			}
			return Result;
		}

		TUniquePtr<FTestWorld> Test;
		UDamageTestListener* Listener = nullptr;
		UParticleSystem* DamagedParticle = nullptr;
		UParticleSystem* DeadParticle = nullptr;
		USoundBase* DamagedSound = nullptr;
		USoundBase* DeadSound = nullptr;
	};
}

// Each case runs a list of hits on a fresh owner with 100 health and checks health and deaths
// after each one, since totals alone would miss a kill charged to the wrong hit. Three hits of 40
// go 60, 20 and then 0 instead of -20, so the third raises the event.
TEST_F(HealthComponentTest, HitsAreChargedInOrderAndEveryHitThatLeavesZeroKills)
{
	struct FCase
	{
		const char* What;
		std::vector<float> Hits;
		// HealthAfter and DeathsAfter are read with the index of Hits, so the three need the same
		// length.
		std::vector<float> HealthAfter;
		// A running total, not a flag per hit: three killing hits read 1, 2, 3.
		std::vector<int32> DeathsAfter;
		// The number of hits that did not kill. A heal counts too: -50 and then 120 on 100 health
		// give 150 and 30, hence 2.
		int32 DamagedFeedback;
	};
	const FCase Cases[] = {
		{"three hits of 40", {40.f, 40.f, 40.f}, {60.f, 20.f, 0.f}, {0, 0, 1}, 2},
		{"exactly to 0 is a kill", {100.f}, {0.f}, {1}, 0},
		{"a hit on a dead owner kills again", {150.f, 10.f, 0.f}, {0.f, 0.f, 0.f}, {1, 2, 3}, 0},
		{"a hit of 0 on a live owner is a damaging hit", {0.f}, {100.f}, {0}, 1},
		{"a negative hit heals past the maximum", {-50.f, 120.f}, {150.f, 30.f}, {0, 0}, 2},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// Effects of earlier cases are still alive in the shared world. New templates, made before
		// AddHealth copies the pointers, keep them out of this case's counts.
		DamagedParticle = NewObject<UParticleSystem>();
		DeadParticle = NewObject<UParticleSystem>();
		Listener->EventCount = 0;
		UHealthComponent* Health = AddHealth(Test->Spawn<ADamageTestActor>());
		ASSERT_EQ(Health->Health, 100.f) << "begin play fills it";
		for (size_t Index = 0; Index < Case.Hits.size(); ++Index)
		{
			Health->TakeDamage(Case.Hits[Index]);
			EXPECT_EQ(Health->Health, Case.HealthAfter[Index]) << "after hit " << Index;
			EXPECT_EQ(Listener->EventCount, Case.DeathsAfter[Index]) << "after hit " << Index;
		}
		EXPECT_EQ(Spawned(DamagedParticle).Num(), Case.DamagedFeedback);
		EXPECT_EQ(Spawned(DeadParticle).Num(), Case.DeathsAfter.back()) << "each killing hit repeats the death effect";
	}
}

// The owner stands off the origin and is turned by 45 degrees, so feedback placed with default
// values would fail. 100 health takes 30 and then 70, which gives one damaging hit and one killing
// hit to compare.
TEST_F(HealthComponentTest, FeedbackIsPlacedAtTheOwnersRoot)
{
	ADamageTestActor* Owner = Test->Spawn<ADamageTestActor>(ADamageTestActor::StaticClass(), FVector(100.f, 200.f, 300.f), FRotator(0.f, 45.f, 0.f));
	UHealthComponent* Health = AddHealth(Owner);
	// Spawned after the component has begun, so the sounds below also show that the manager is
	// looked up when a hit lands.
	APoolManager* PoolManager = Test->Spawn<APoolManager>();
	ASSERT_EQ(APoolManager::Instance, PoolManager);

	Health->TakeDamage(30.f);
	const TArray<UParticleSystemComponent*> Hit = Spawned(DamagedParticle);
	ASSERT_EQ(Hit.Num(), 1);
	EXPECT_EQ(Hit[0]->GetOwner(), nullptr) << "free-standing, owned by the world";
	EXPECT_TRUE(Hit[0]->bAutoDestroy);
	EXPECT_TRUE(Hit[0]->IsActive());
	EXPECT_TRUE(Hit[0]->GetComponentLocation().Equals(FVector(100.f, 200.f, 300.f)));
	EXPECT_TRUE(Hit[0]->GetComponentRotation().Equals(FRotator(0.f, 45.f, 0.f)));
	const TArray<AAudioActor*> HitSounds = Playing(DamagedSound);
	ASSERT_EQ(HitSounds.Num(), 1);
	EXPECT_EQ(HitSounds[0]->GetAttachParentActor(), Owner) << "the hit sound follows the owner";
	EXPECT_TRUE(HitSounds[0]->GetActorLocation().Equals(FVector(100.f, 200.f, 300.f)));
	EXPECT_TRUE(Playing(DeadSound).IsEmpty());

	Health->TakeDamage(70.f);
	EXPECT_EQ(Listener->EventCount, 1);
	const TArray<UParticleSystemComponent*> Death = Spawned(DeadParticle);
	ASSERT_EQ(Death.Num(), 1);
	EXPECT_TRUE(Death[0]->GetComponentLocation().Equals(FVector(100.f, 200.f, 300.f)));
	const TArray<AAudioActor*> DeathSounds = Playing(DeadSound);
	ASSERT_EQ(DeathSounds.Num(), 1);
	EXPECT_EQ(DeathSounds[0]->GetAttachParentActor(), nullptr) << "the death sound stays where the owner died";
	EXPECT_TRUE(DeathSounds[0]->GetActorLocation().Equals(FVector(100.f, 200.f, 300.f)));
	// The expected yaw is 1 and not the owner's 45: the death sound takes the owner's location but
	// not its rotation.
	EXPECT_TRUE(DeathSounds[0]->GetActorRotation().Equals(FRotator(0.f, 1.f, 0.f)));
	// The one match is still the sound of the first hit.
	EXPECT_EQ(Playing(DamagedSound).Num(), 1) << "a killing hit plays no hit sound";
}

TEST_F(HealthComponentTest, MissingFeedbackIsSkippedAndTheEventStillRaised)
{
	// No pool manager: no sounds at all, but the effects and the event.
	UHealthComponent* Health = AddHealth(Test->Spawn<ADamageTestActor>());
	Health->TakeDamage(40.f);
	Health->TakeDamage(60.f);
	EXPECT_EQ(Listener->EventCount, 1);
	EXPECT_EQ(Spawned(DamagedParticle).Num(), 1);
	EXPECT_EQ(Spawned(DeadParticle).Num(), 1);
	// An actor iterator converts to false when it has nothing to visit, so this shows that no
	// audio actor exists at all.
	TActorIterator<AAudioActor> AudioActors(Test->GetWorld());
	EXPECT_FALSE(static_cast<bool>(AudioActors));

	// Unset effects and sounds, with a pool manager: nothing is spawned or played.
	Test->Spawn<APoolManager>();
	UHealthComponent* Bare = AddHealth(Test->Spawn<ADamageTestActor>());
	// Cleared after begin play, which works because the component reads these fields when it is
	// hit.
	Bare->DamagedParticle = nullptr;
	Bare->DeadParticle = nullptr;
	Bare->DamagedSoundEffect = nullptr;
	Bare->DeadSoundEffect = nullptr;
	Bare->TakeDamage(40.f);
	Bare->TakeDamage(60.f);
	// The listener is shared, so this is the first owner's death plus this one. The effect counts
	// below must stay where the first owner left them.
	EXPECT_EQ(Listener->EventCount, 2);
	EXPECT_EQ(Spawned(DamagedParticle).Num(), 1);
	EXPECT_EQ(Spawned(DeadParticle).Num(), 1);
	TActorIterator<AAudioActor> StillNone(Test->GetWorld());
	EXPECT_FALSE(static_cast<bool>(StillNone));

	// An owner without a root gets its effects at the world origin.
	UHealthComponent* Rootless = AddHealth(Test->Spawn<AActor>(AActor::StaticClass(), FVector(500.f, 0.f, 0.f)));
	// A plain AActor has no root component to hold the spawn location, so the 500 passed above is
	// lost and the effect falls back to zero.
	Rootless->TakeDamage(100.f);
	const TArray<UParticleSystemComponent*> Death = Spawned(DeadParticle);
	ASSERT_EQ(Death.Num(), 2);
	// Spawned keeps spawn order, so index 0 is the first owner's death effect and index 1 the
	// rootless one's.
	EXPECT_EQ(Death[1]->GetComponentLocation(), FVector::ZeroVector);
	EXPECT_EQ(Listener->EventCount, 3);
}

TEST_F(HealthComponentTest, WithoutAnOwnerOnlyTheHealthChanges)
{
	// The world as outer gives the component no owning actor. It is also not registered, so begin
	// play does not run and the health has to be filled by hand.
	UHealthComponent* Health = NewObject<UHealthComponent>(Test->GetWorld());
	Health->DeadParticle = DeadParticle;
	Health->OnActorDeath.AddDynamic(Listener, &UDamageTestListener::RecordEvent);
	EXPECT_EQ(Health->Health, 0.f) << "empty until begin play";
	Health->Health = 100.f;
	Health->TakeDamage(30.f);
	EXPECT_EQ(Health->Health, 70.f);
	// 70 minus 100 stops at 0, yet neither the event nor the effect follows, as there is no owner
	// to report as dead or to place the effect at.
	Health->TakeDamage(100.f);
	EXPECT_EQ(Health->Health, 0.f);
	EXPECT_EQ(Listener->EventCount, 0);
	EXPECT_TRUE(Spawned(DeadParticle).IsEmpty());
}

TEST_F(HealthComponentTest, DamageTypesAreRecognisedByTheirExactClass)
{
	UClass* const Types[] = {UBulletDamageType::StaticClass(), UPunchDamageType::StaticClass(), UEnemyPunchDamageType::StaticClass(),
		UExplosionDamageType::StaticClass(), UStunDamageType::StaticClass(), UBaitDamageType::StaticClass()};
	const UDamageType* EngineDefaults = GetDefault<UDamageType>();
	for (UClass* Type : Types)
	{
		SCOPED_TRACE(*Type->GetName());
		// Deriving directly from the engine's class keeps the types unrelated: an enemy's punch,
		// for example, is not a kind of punch.
		EXPECT_EQ(Type->GetSuperClass(), UDamageType::StaticClass());
		EXPECT_TRUE(Type->HasAnyClassFlags(CLASS_Const));
		const UDamageType* Default = GetDefault<UDamageType>(Type);
		EXPECT_EQ(Default->DamageImpulse, EngineDefaults->DamageImpulse) << "the engine's defaults stay";
		EXPECT_EQ(Default->bCausedByWorld, EngineDefaults->bCausedByWorld);
		// A damage event carries the class, and receivers get that class's default object, so the
		// object's class must be the type itself.
		EXPECT_EQ(FDamageEvent(Type).GetDamageTypeDefault()->GetClass(), Type);
	}

	// A content subclass is a bullet by inheritance, but not by the exact class receivers compare.
	static UBlueprintGeneratedClass* ContentBullet = []
	{
		// The static above runs this once per process, so a repeated test does not create a second
		// class under the same name.
		UBlueprintGeneratedClass* Class = NewObject<UBlueprintGeneratedClass>(GetTransientPackage(), UBlueprintGeneratedClass::StaticClass(), FName("BP_TestBullet_C"), RF_Public);
		Class->InitializeFromParent(UBulletDamageType::StaticClass());
		return Class;
	}();
	ADamageTestActor* Victim = Test->Spawn<ADamageTestActor>();
	Listener->Watch(Victim);
	UGameplayStatics::ApplyDamage(Victim, 10.f, nullptr, nullptr, ContentBullet);
	ASSERT_EQ(Listener->Records.Num(), 1);
	const UDamageType* Received = Listener->Records[0].DamageType;
	ASSERT_NE(Received, nullptr);
	EXPECT_TRUE(Received->IsA(UBulletDamageType::StaticClass()));
	// IsA follows the inheritance chain and accepts the subclass, while comparing GetClass does
	// not, so a receiver that compares classes does not take this hit for a bullet.
	EXPECT_NE(Received->GetClass(), UBulletDamageType::StaticClass());
}

// How an enemy is hurt and how it dies: stuns and baits that change its state for their causer's time, the hat that
// is shot off, headshots, the kill counted once, the ragdoll and its time, the removal with its death effect and the
// weapon drop, the next life of a body that died as a ragdoll, and the enemy's own melee hits.

#include "CindermarrowGameModeBase.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Damage/BaitDamageType.h"
#include "Core/Damage/BulletDamageType.h"
#include "Core/Damage/EnemyPunchDamageType.h"
#include "Core/Damage/ExplosionDamageType.h"
#include "Core/Damage/HealthComponent.h"
#include "Core/Damage/PunchDamageType.h"
#include "Core/Damage/StunDamageType.h"
#include "Core/Characters/Mariachi.h"
#include "Core/Components/ShootingComponent.h"
#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "Core/Placeables/Weapons/Revolver.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Kismet/GameplayStatics.h"
#include "Math/RandomSource.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "Placeables/Scenery/FinalDefenseAltar.h"
#include "Placeables/Throwables/ThrowableBait.h"
#include "Placeables/Throwables/ThrowableStun.h"
#include "TimerManager.h"
#include "UObject/EventOverrides.h"
#include "UObject/UObjectArray.h"

#include "Cindermarrow/Characters/PlayerTest.h"
#include "EnemyTest.h"
#include "WeaponTestTypes.h"

namespace
{
	// Hurts pooled enemies through the engine's damage calls and checks what follows in the enemy,
	// its blackboard, the game mode and the world's timeline. A typical test takes an enemy with
	// PoolAndTake, lowers its health so that one hit kills, calls Shoot or HitOn and then ticks,
	// because a shot enemy goes back to its pool on a later tick. Causer supplies the throwables
	// that set how long a stun or bait lasts, and EffectsOf counts the particles left in the
	// world. Several tests take the same enemy again, to show that its last life does not carry
	// over.
	constexpr uint8 Normal = 0;
	constexpr uint8 Stunned = 1;
	constexpr uint8 Baited = 2;
	/** The object channel bullets fly on. */
	constexpr ECollisionChannel ProjectileChannel = static_cast<ECollisionChannel>(22);

	// Adds the project's collision profiles and a game mode that counts kills to the enemy
	// fixture. Both belong to the fixture object, so each test starts with a count of 0.
	class BasicEnemyDamageTest : public FEnemyTest
	{
	protected:
		void SetUp() override
		{
			// Installed before the base sets up the world, so that profile names such as Ragdoll
			// and EnemyPunch resolve from the first spawn on.
			Collision.emplace();
			FEnemyTest::SetUp();
			GameMode = Spawn<ACindermarrowGameModeBase>();
			// Spawning the actor alone does not make it the world's game mode, and kills are
			// counted by the one set here.
			World->AuthorityGameMode = GameMode;
		}

		/** A stun charge or bait as the causer of state hits, with its time. */
		template <typename T>
		T* Causer(float Time)
		{
			T* Throwable = Spawn<T>(FVector(500.f, 0.f, 0.f));
			// Each throwable keeps its time in a field of its own, so the branch is chosen at
			// compile time; a plain if would not build. A type other than the stun charge must
			// have a BaitTime.
			if constexpr (std::is_same_v<T, AThrowableStun>)
			{
				Throwable->StunTime = Time;
			}
			else
			{
				Throwable->BaitTime = Time;
			}
			return Throwable;
		}

		/** A hit of Amount and type on the component, from 100 units in front of it. */
		static float HitOn(AActor* Victim, UPrimitiveComponent* Component, float Amount, UClass* Type, AActor* Causer = nullptr)
		{
			// The hit result is filled in by hand instead of traced, so the component passed in
			// decides which part was hit, whatever its collision currently is. This lets tests hit
			// a hat that has flown off, or a ragdoll whose capsule has no collision.
			FHitResult Hit;
			Hit.Component = Component;
			// Without a component the hit falls back to the actor's own location.
			Hit.Location = Component ? Component->GetComponentLocation() : Victim->GetActorLocation();
			Hit.ImpactPoint = Hit.Location;
			return UGameplayStatics::ApplyPointDamage(Victim, Amount, FVector(-1.f, 0.f, 0.f), Hit, nullptr, Causer, Type);
		}

		/** A bullet on the enemy's capsule. */
		static float Shoot(ABasicEnemy* Enemy, float Amount)
		{
			return HitOn(Enemy, Enemy->GetCapsuleComponent(), Amount, UBulletDamageType::StaticClass());
		}

		static uint8 StateKey(const ABasicEnemy* Enemy) { return BlackboardOf(Enemy)->GetValueAsEnum(TEXT("EnemyState")); }

		/** The world's live particle components running the template. */
		int32 EffectsOf(const UParticleSystem* Template) const
		{
			int32 Count = 0;
			if (const std::vector<UObject*>* Children = FUObjectArray::Get().GetChildren(World))
			{
				for (UObject* Child : *Children)
				{
					const UParticleSystemComponent* Component = Cast<UParticleSystemComponent>(Child);
					// Destroyed components are skipped, so the number is of effects still alive,
					// not of effects ever spawned.
					Count += Component && IsValid(Component) && Component->Template == Template ? 1 : 0;
				}
			}
			return Count;
		}

		/** An effect that outlasts the test. */
		static UParticleSystem* Effect(const TCHAR* Name)
		{
			UParticleSystem* System = NewObject<UParticleSystem>(GetTransientPackage(), FName(Name));
			// A looping system does not complete, so its component is not destroyed between the
			// hit and the count, and counts add up over a test.
			System->bLooping = true;
			return System;
		}

		/** The profiles the enemy's parts switch between. */
		std::optional<FScopedProjectCollision> Collision;
		ACindermarrowGameModeBase* GameMode = nullptr;
	};
}

// Stuns and baits

TEST_F(BasicEnemyDamageTest, AStunLastsItsChargesTimeFromTheLatestStunAndNeverCostsHealth)
{
	AEnemyTestEnemy* Enemy = PoolAndTake();
	AThrowableStun* Charge = Causer<AThrowableStun>(3.f);
	UParticleSystem* StunEffect = Effect(TEXT("Stars"));
	Enemy->StunEffect = StunEffect;

	// The call returns 5 although the enemy loses no health, so its answer does not tell whether
	// health was lost.
	EXPECT_FLOAT_EQ(UGameplayStatics::ApplyDamage(Enemy, 5.f, nullptr, Charge, UStunDamageType::StaticClass()), 5.f)
		<< "the engine's damage is answered";
	EXPECT_FLOAT_EQ(Enemy->HealthComponent->Health, Enemy->HealthComponent->MaxHealth);
	EXPECT_EQ(Enemy->EnemyState, EEnemyStateEnum::EnemyState_Stunned);
	EXPECT_EQ(StateKey(Enemy), Stunned);
	ASSERT_NE(Enemy->StunEffectReference, nullptr);
	EXPECT_EQ(Enemy->StunEffectReference->Template, StunEffect);
	EXPECT_TRUE(Enemy->StunEffectReference->GetComponentLocation().Equals(Enemy->StunSpawnPoint->GetComponentLocation()));

	// A second stun two seconds in: the state ends three seconds after it.
	TickFor(2.0);
	UGameplayStatics::ApplyDamage(Enemy, 5.f, nullptr, Charge, UStunDamageType::StaticClass());
	// The second stun came at 2.0 s, so the state should end at 5.0 s: still on at 4.9 s and gone
	// at 5.1 s. A timer left from the first stun would have ended it at 3.0 s.
	TickFor(2.9);
	EXPECT_EQ(StateKey(Enemy), Stunned);
	TickFor(0.2);
	EXPECT_EQ(StateKey(Enemy), Normal);
	EXPECT_EQ(Enemy->EnemyState, EEnemyStateEnum::EnemyState_Normal);
}

TEST_F(BasicEnemyDamageTest, ABaitLuresUnlessStunnedAndAStunOverridesABait)
{
	// Bait and stun share one state and one timer, and the stun has priority. The bait alone would
	// last until 4.0 s, but the stun at 0.5 s lasts 1 s, so the enemy is back to normal when
	// checked at 1.6 s.
	AEnemyTestEnemy* Enemy = PoolAndTake();
	AThrowableBait* Bait = Causer<AThrowableBait>(4.f);
	AThrowableStun* Charge = Causer<AThrowableStun>(1.f);
	TArray<FString> Timeline;
	const FDelegateHandle Listening = World->OnGameplayEvent.AddLambda([&Timeline](const FString& Line) { Timeline.Add(Line); });

	UGameplayStatics::ApplyDamage(Enemy, 1.f, nullptr, Bait, UBaitDamageType::StaticClass());
	EXPECT_EQ(StateKey(Enemy), Baited);
	EXPECT_EQ(BlackboardOf(Enemy)->GetValueAsObject(TEXT("BaitTarget")), Bait);
	EXPECT_FLOAT_EQ(Enemy->HealthComponent->Health, Enemy->HealthComponent->MaxHealth);

	// The stun takes over with its own, shorter time.
	TickFor(0.5);
	UGameplayStatics::ApplyDamage(Enemy, 1.f, nullptr, Charge, UStunDamageType::StaticClass());
	EXPECT_EQ(StateKey(Enemy), Stunned);
	// A bait during the stun changes nothing.
	AThrowableBait* Other = Causer<AThrowableBait>(10.f);
	UGameplayStatics::ApplyDamage(Enemy, 1.f, nullptr, Other, UBaitDamageType::StaticClass());
	EXPECT_EQ(StateKey(Enemy), Stunned);
	// The key still holds the first bait: the stun leaves it alone, and the refused bait must not
	// overwrite it.
	EXPECT_EQ(BlackboardOf(Enemy)->GetValueAsObject(TEXT("BaitTarget")), Bait);
	TickFor(1.1);
	EXPECT_EQ(StateKey(Enemy), Normal) << "the stun's time replaced the bait's";
	World->OnGameplayEvent.Remove(Listening);
	// The second bait was refused, so a line for it would report a lure that did not happen.
	EXPECT_EQ(Timeline, TArray<FString>{ Enemy->GetName() + TEXT(" is lured by ") + Bait->GetName() + TEXT(" for 4 s") }) << "only the lure that took";
}

// The engine does not start a timer with a rate of 0 or less, so passing such a time straight on
// would leave the enemy in its state for good. Here each state is entered and must be gone after
// one tick.
TEST_F(BasicEnemyDamageTest, StatesWithoutATimeEndOnTheNextTickAndCausersWithoutOneChangeNothing)
{
	AEnemyTestEnemy* Enemy = PoolAndTake();
	const struct
	{
		const char* Name;
		UClass* Type;
		float Time;
		uint8 During;
	} Cases[] = {
		{"a stun of 0 s", UStunDamageType::StaticClass(), 0.f, Stunned},
		{"a stun of -1 s", UStunDamageType::StaticClass(), -1.f, Stunned},
		{"a bait of 0 s", UBaitDamageType::StaticClass(), 0.f, Baited},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The damage type picks the throwable, because the enemy takes the time from a causer of
		// the matching class.
		AActor* Throwable = Case.Type == UStunDamageType::StaticClass() ? static_cast<AActor*>(Causer<AThrowableStun>(Case.Time))
		                                                                 : static_cast<AActor*>(Causer<AThrowableBait>(Case.Time));
		UGameplayStatics::ApplyDamage(Enemy, 1.f, nullptr, Throwable, Case.Type);
		EXPECT_EQ(StateKey(Enemy), Case.During);
		Tick();
		EXPECT_EQ(StateKey(Enemy), Normal);
	}

	// A stun or bait from anything else, or from nothing, has no time: no state, no key, no timer, no effect.
	BlackboardOf(Enemy)->SetValueAsObject(TEXT("BaitTarget"), nullptr);
	// The cases above ran without an effect. Setting one here means that a stun that got through
	// would leave an effect reference behind.
	Enemy->StunEffect = Effect(TEXT("Stars"));
	AActor* Stranger = Spawn<ATargetPoint>();
	for (AActor* Other : { Stranger, static_cast<AActor*>(nullptr) })
	{
		for (UClass* Type : { UStunDamageType::StaticClass(), UBaitDamageType::StaticClass() })
		{
			UGameplayStatics::ApplyDamage(Enemy, 1.f, nullptr, Other, Type);
			EXPECT_EQ(Enemy->EnemyState, EEnemyStateEnum::EnemyState_Normal);
			EXPECT_EQ(StateKey(Enemy), Normal);
			EXPECT_EQ(BlackboardOf(Enemy)->GetValueAsObject(TEXT("BaitTarget")), nullptr);
			EXPECT_EQ(Enemy->StunEffectReference, nullptr);
		}
	}
	// Stuns and baits use this one handle, so a single check covers both.
	EXPECT_FALSE(World->GetTimerManager().IsTimerActive(Enemy->StateTimerHandle));
}

// Hits

TEST_F(BasicEnemyDamageTest, TheHatTakesTheHitAndFliesOffWhateverTheType)
{
	AEnemyTestEnemy* Enemy = PoolAndTake();
	for (UClass* Type : { UExplosionDamageType::StaticClass(), UBulletDamageType::StaticClass(), UBulletDamageType::StaticClass() })
	{
		// The answer is 0 and not 30, since the hat takes the hit in place of the enemy. The
		// explosion goes first to show that knocking the hat off does not need a bullet.
		EXPECT_FLOAT_EQ(HitOn(Enemy, Enemy->HatMesh, 30.f, Type), 0.f);
	}
	EXPECT_FLOAT_EQ(Enemy->HealthComponent->Health, Enemy->HealthComponent->MaxHealth);
	EXPECT_EQ(Enemy->HitAnim, 0.f) << "a hat hit is not a damaging hit";
	EXPECT_EQ(Enemy->NumHatHits, 3);
	EXPECT_EQ(Enemy->HatMesh->GetCollisionProfileName(), FName(TEXT("Ragdoll")));
	EXPECT_TRUE(Enemy->HatMesh->BodyInstance.bSimulatePhysics);
	EXPECT_EQ(Enemy->HatMesh->GetAttachParent(), nullptr) << "a simulating hat leaves the head";
}

// The bonus depends on the hat's hit count being exactly 2. The first hit knocks the hat off, the
// second switches the bullet's revolver to automatic fire with BonusNumberOfShots, and a third
// does neither.
TEST_F(BasicEnemyDamageTest, TheSecondBulletOnAHatEarnsItsRevolverTheBonus)
{
	AEnemyTestEnemy* Enemy = PoolAndTake();
	ARevolver* Revolver = Spawn<ARevolver>(FVector(0.f, 500.f, 100.f));
	AWeaponTestBullet* Bullet = Spawn<AWeaponTestBullet>(FVector(0.f, 400.f, 100.f));
	// The reward travels from the bullet to its OwnerRevolver and on to that revolver's shooting
	// component, so the bullet has to be the causer of the hits.
	Bullet->OwnerRevolver = Revolver;
	UShootingComponent* Muzzle = Revolver->ShootingComponent;
	ASSERT_NE(Muzzle, nullptr);
	Muzzle->bIsAutomatic = false;

	HitOn(Enemy, Enemy->HatMesh, 10.f, UBulletDamageType::StaticClass(), Bullet);
	EXPECT_FALSE(Muzzle->bIsAutomatic) << "the first hit only knocks the hat off";
	HitOn(Enemy, Enemy->HatMesh, 10.f, UBulletDamageType::StaticClass(), Bullet);
	EXPECT_TRUE(Muzzle->bIsAutomatic);
	EXPECT_EQ(Muzzle->ShotsLeft, Revolver->BonusNumberOfShots);
	// Switched back by hand, so that a third hit granting the bonus again would be seen.
	Muzzle->bIsAutomatic = false;
	HitOn(Enemy, Enemy->HatMesh, 10.f, UBulletDamageType::StaticClass(), Bullet);
	EXPECT_FALSE(Muzzle->bIsAutomatic) << "a third hit gives nothing";

	// A bullet nobody's revolver fired, second on the next life's hat, gives nothing either.
	APoolManager::ReturnToPool(Enemy);
	// A new life starts its hat hits at 0. Without that the next two would be the fourth and fifth
	// and would say nothing about a second hit.
	ASSERT_EQ(Take(), Enemy);
	Bullet->OwnerRevolver = nullptr;
	HitOn(Enemy, Enemy->HatMesh, 10.f, UBulletDamageType::StaticClass(), Bullet);
	HitOn(Enemy, Enemy->HatMesh, 10.f, UBulletDamageType::StaticClass(), Bullet);
	// Confirms that the second hit was reached, so the missing bonus comes from the missing
	// revolver.
	EXPECT_EQ(Enemy->NumHatHits, 2);
	EXPECT_FALSE(Muzzle->bIsAutomatic);
}

// With a modifier of 2, a bullet of 10 on the head takes 20, so 50 becomes 30, and the splash
// appears. The extra needs both the bullet type and the head component; a punch on the head stays
// at 10.
TEST_F(BasicEnemyDamageTest, OnlyABulletOnTheHeadHitsHarder)
{
	AEnemyTestEnemy* Enemy = PoolAndTake();
	Enemy->HeadshotDamageModifier = 2.f;
	UParticleSystem* Splash = Effect(TEXT("Splash"));
	Enemy->HeadShotParticle = Splash;
	const struct
	{
		const char* Name;
		UClass* Type;
		bool bHead;
		float Lost;
		int32 Splashes;
	} Cases[] = {
		{"a bullet on the head", UBulletDamageType::StaticClass(), true, 20.f, 1},
		{"a punch on the head", UPunchDamageType::StaticClass(), true, 10.f, 0},
		{"a bullet on the body", UBulletDamageType::StaticClass(), false, 10.f, 0},
		{"an explosion", UExplosionDamageType::StaticClass(), false, 10.f, 0},
		{"an enemy's punch is not a type enemies take", UEnemyPunchDamageType::StaticClass(), false, 0.f, 0},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Health and HitAnim are reset for each row, so losses do not add up and an old hit cannot
		// pass for a new one.
		Enemy->HealthComponent->Health = 50.f;
		Enemy->HitAnim = 0.f;
		// The looping splashes of earlier rows stay alive, so a row is judged by the difference.
		const int32 Before = EffectsOf(Splash);
		UPrimitiveComponent* Part = Case.bHead ? static_cast<UPrimitiveComponent*>(Enemy->HeadshotComponent) : Enemy->GetCapsuleComponent();
		EXPECT_FLOAT_EQ(HitOn(Enemy, Part, 10.f, Case.Type), 10.f) << "the answer is the engine's damage";
		EXPECT_FLOAT_EQ(Enemy->HealthComponent->Health, 50.f - Case.Lost);
		// The enemy's punch type is answered with 10 like the others but takes no health, and then
		// the hit reaction must stay off as well.
		EXPECT_EQ(Enemy->HitAnim, Case.Lost > 0.f ? 1.f : 0.f);
		EXPECT_EQ(EffectsOf(Splash) - Before, Case.Splashes);
	}
}

// Death

TEST_F(BasicEnemyDamageTest, AVolleyOnOneEnemyCountsOneKill)
{
	AEnemyTestEnemy* Enemy = PoolAndTake();
	// The listener keeps its own count in KillsHeard, so the broadcast is checked apart from the
	// game mode's total.
	GameMode->OnAddEnemyCount.AddDynamic(Enemy, &AEnemyTestEnemy::HandleKill);
	UParticleSystem* Death = Effect(TEXT("Death"));
	Enemy->DeathEffect = Death;
	Enemy->HealthComponent->Health = 30.f;

	// A shotgun's 25 pellets in one frame: the fourth kills, the rest find a dead enemy.
	TArray<float> Answers;
	// 30 health goes 20, 10, 0, so the pellet at index 2 kills and still answers 10, while the one
	// at index 3 meets a dead enemy and answers 0. The health component reports a death for each
	// hit that leaves 0, so the enemy itself has to remember that it died, or each later pellet
	// would count another kill.
	for (int32 Pellet = 0; Pellet < 25; ++Pellet)
	{
		Answers.Add(Shoot(Enemy, 10.f));
	}
	EXPECT_EQ(GameMode->TotalEnemiesKilled, 1);
	EXPECT_EQ(Enemy->KillsHeard, 1);
	EXPECT_EQ(EffectsOf(Death), 1) << "one death effect";
	EXPECT_FLOAT_EQ(Answers[2], 10.f);
	EXPECT_FLOAT_EQ(Answers[3], 0.f);
	EXPECT_TRUE(Enemy->IsEnabled()) << "still in use until the next tick";

	// The return waits for this tick, which keeps the enemy out of its pool while the volley is
	// still landing.
	Tick();
	EXPECT_FALSE(Enemy->IsEnabled());
	EXPECT_TRUE(Enemy->IsHidden()) << "back in its pool";

	// The next life can die again, and counts again.
	ASSERT_EQ(Take(), Enemy);
	Enemy->HealthComponent->Health = 10.f;
	Shoot(Enemy, 10.f);
	// A death remembered across the pool would make this second life impossible to kill and leave
	// the count at 1.
	EXPECT_EQ(GameMode->TotalEnemiesKilled, 2);
}

// Listening starts before the pool is filled, so the first take is on the timeline too. Five
// pellets against 10 health must give one kill line.
TEST_F(BasicEnemyDamageTest, TheTimelineTellsEachLifeAndEachKillOnce)
{
	TArray<FString> Timeline;
	const FDelegateHandle Listening = World->OnGameplayEvent.AddLambda([&Timeline](const FString& Line) { Timeline.Add(Line); });
	AEnemyTestEnemy* Enemy = PoolAndTake();
	Enemy->HealthComponent->Health = 10.f;
	for (int32 Pellet = 0; Pellet < 5; ++Pellet)
	{
		Shoot(Enemy, 10.f);
	}
	Tick();
	ASSERT_EQ(Take(), Enemy);
	World->OnGameplayEvent.Remove(Listening);

	const FString Name = Enemy->GetName();
	// The array is compared as a whole, so an extra line or a different order fails as well.
	const TArray<FString> Expected = { Name + TEXT(" leaves its pool"), Name + TEXT(" is killed (bullet)"), Name + TEXT(" leaves its pool") };
	EXPECT_EQ(Timeline, Expected);
}

// Three kills, one per damage type, and a fourth at the end are read back through the state
// summary. A kill line names the causer when there is one, and gives the damage type in brackets
// either way.
TEST_F(BasicEnemyDamageTest, KillLinesNameTheKillerAndTheSummaryCountsKillsByKindAndPoolsOutAndIdle)
{
	AActor* Grenade = Spawn<AActor>(FVector(300.f, 0.f, 0.f));
	struct FCase
	{
		UClass* Type;
		AActor* Causer;
		FString Killed;
	};
	const TArray<FCase> Cases = {
		{ UBulletDamageType::StaticClass(), nullptr, TEXT("is killed (bullet)") },
		{ UPunchDamageType::StaticClass(), nullptr, TEXT("is killed (punch)") },
		{ UExplosionDamageType::StaticClass(), Grenade, FString::Printf(TEXT("is killed by %s (explosion)"), *Grenade->GetName()) },
	};
	AEnemyTestEnemy* Enemy = PoolAndTake();
	for (const FCase& Case : Cases)
	{
		TArray<FString> Timeline;
		// Attached for the hit alone, which keeps the lines about leaving the pool out of this
		// case's timeline.
		const FDelegateHandle Listening = World->OnGameplayEvent.AddLambda([&Timeline](const FString& Line) { Timeline.Add(Line); });
		Enemy->HealthComponent->Health = 10.f;
		HitOn(Enemy, Enemy->GetCapsuleComponent(), 10.f, Case.Type, Case.Causer);
		World->OnGameplayEvent.Remove(Listening);
		EXPECT_EQ(Timeline, TArray<FString>{ Enemy->GetName() + TEXT(" ") + Case.Killed });
		// The dead enemy reaches its pool on this tick. It is the pool's one enemy, so a take
		// before that would find none idle.
		Tick();
		ASSERT_EQ(Take(), Enemy) << "the next life";
	}
	// A hit on a dead enemy counts no kill and tells none.
	Enemy->HealthComponent->Health = 10.f;
	Shoot(Enemy, 10.f);
	Shoot(Enemy, 10.f);

	TArray<FString> Lines;
	// Listeners append their lines to this array, and the checks below rely on the order in which
	// they arrive.
	World->OnDescribeState.Broadcast(Lines);
	// Ends the test when lines are missing, since the indices used below would be out of range.
	ASSERT_GE(Lines.Num(), 3);
	EXPECT_STREQ(*Lines[0], "player: health 100/100");
	// Three kills in the loop and one after it make 4; the second shot at the dead enemy adds
	// nothing.
	EXPECT_STREQ(*Lines[1], *FString::Printf(TEXT("kills: 4 (%s 4)"), *AEnemyTestEnemy::StaticClass()->GetName()));
	EXPECT_STREQ(*Lines[2], *FString::Printf(TEXT("pool %s: 1 out, 0 idle"), *AEnemyTestEnemy::StaticClass()->GetName())) << "the dying enemy is out until the next tick";
}

// A ragdoll death has three steps: the hit turns the body into a ragdoll and shows LastHitEffect,
// the removal with DeathEffect follows after TimeAfterBeingDestroyed, and the return to the pool
// comes a tick later.
TEST_F(BasicEnemyDamageTest, ARagdollLiesForItsTimeIgnoringShotsThenGoesBackToItsPool)
{
	AEnemyTestEnemy* Enemy = PoolAndTake();
	Enemy->bMakeRagdollWhenDying = true;
	Enemy->TimeAfterBeingDestroyed = 2.f;
	UParticleSystem* LastHit = Effect(TEXT("LastHit"));
	UParticleSystem* Death = Effect(TEXT("Death"));
	Enemy->LastHitEffect = LastHit;
	Enemy->DeathEffect = Death;
	Enemy->HealthComponent->Health = 10.f;

	const double DiedAt = Now();
	Shoot(Enemy, 10.f);
	EXPECT_EQ(EffectsOf(LastHit), 1) << "the killing hit shows at once";
	EXPECT_EQ(EffectsOf(Death), 0);
	// A death without a ragdoll leaves the enemy enabled until the next tick; becoming a ragdoll
	// disables it within the hit.
	EXPECT_FALSE(Enemy->IsEnabled()) << "the ragdoll has no AI";
	EXPECT_FALSE(Enemy->IsHidden()) << "it lies where it fell";
	EXPECT_TRUE(Enemy->GetMesh()->BodyInstance.bSimulatePhysics);
	EXPECT_TRUE(Enemy->GetMesh()->bBlendPhysics);
	EXPECT_EQ(Enemy->GetMesh()->GetCollisionProfileName(), FName(TEXT("Ragdoll")));
	EXPECT_EQ(Enemy->GetCapsuleComponent()->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	// With no collision and the bullet channel ignored, the capsule cannot stop shots at the place
	// where the enemy died.
	EXPECT_EQ(Enemy->GetCapsuleComponent()->GetCollisionResponseToChannel(ProjectileChannel), ECR_Ignore);
	// Fists, weapon and head would otherwise go on hitting or being hit while the body lies there.
	for (UPrimitiveComponent* Part : { static_cast<UPrimitiveComponent*>(Enemy->RPunch), static_cast<UPrimitiveComponent*>(Enemy->LPunch),
			 static_cast<UPrimitiveComponent*>(Enemy->WeaponMesh), static_cast<UPrimitiveComponent*>(Enemy->HeadshotComponent) })
	{
		EXPECT_EQ(Part->GetCollisionProfileName(), FName(TEXT("NoCollision"))) << Part->GetName().ToStdString();
	}

	TickFor(1.0);
	EXPECT_FLOAT_EQ(Shoot(Enemy, 10.f), 0.f) << "shots at the ragdoll do nothing";
	EXPECT_EQ(GameMode->TotalEnemiesKilled, 1);
	// This makes 1.95 s since the death, just short of the 2 s.
	TickFor(0.95);
	EXPECT_EQ(EffectsOf(Death), 0);
	// Ticks frame by frame to find the moment of removal. The limit of 3 s keeps the loop from
	// running forever if the removal does not come.
	while (EffectsOf(Death) == 0 && Now() < DiedAt + 3.0)
	{
		Tick();
	}
	EXPECT_NEAR(Now() - DiedAt, 2.0, 0.02) << "the removal after the ragdoll time";
	EXPECT_FALSE(Enemy->IsHidden());
	Tick();
	EXPECT_TRUE(Enemy->IsHidden()) << "then back to the pool on the next tick";

	// Without a ragdoll time the removal comes on the next tick instead of never.
	ASSERT_EQ(Take(), Enemy);
	// The engine would not start a timer of 0 s, so this time needs a path of its own. The removal
	// takes one tick and the return to the pool another.
	Enemy->TimeAfterBeingDestroyed = 0.f;
	Enemy->HealthComponent->Health = 10.f;
	Shoot(Enemy, 10.f);
	Tick();
	// The first life's looping effect is still alive, so the second removal makes 2.
	EXPECT_EQ(EffectsOf(Death), 2);
	Tick();
	EXPECT_TRUE(Enemy->IsHidden());
	EXPECT_EQ(Take(), Enemy) << "not lost to its pool";
}

// The ragdoll time of 1 s is still running when the fall sends the enemy back to its pool at once.
// The next life is watched for 1.5 s, past that moment, so a timer left pending would remove an
// enemy in use.
TEST_F(BasicEnemyDamageTest, ARagdollThatFellOutOfTheLevelIsNotRemovedAgainInItsNextLife)
{
	AEnemyTestEnemy* Enemy = PoolAndTake();
	UParticleSystem* Death = Effect(TEXT("Death"));
	Enemy->DeathEffect = Death;
	Enemy->bMakeRagdollWhenDying = true;
	Enemy->TimeAfterBeingDestroyed = 1.f;
	Enemy->HealthComponent->Health = 1.f;
	Shoot(Enemy, 1.f);
	Enemy->OnFellBelowKillZ();
	ASSERT_TRUE(Enemy->IsHidden());

	ASSERT_EQ(Take(), Enemy);
	TickFor(1.5);
	EXPECT_TRUE(Enemy->IsEnabled()) << "the last life's ragdoll time does not end this one";
	EXPECT_FALSE(Enemy->IsHidden());
	// The death effect comes with the removal, and neither life has reached one.
	EXPECT_EQ(EffectsOf(Death), 0);
}

// Content can replace OnEnemyDestroyed. Two ways to it are covered, the ragdoll's timer in the
// first half and the direct death in the second, and each must go through the override.
TEST_F(BasicEnemyDamageTest, ContentsRemovalReplacesTheNativeOneForEveryCaller)
{
	AEnemyTestEnemy* Enemy = PoolAndTake();
	UParticleSystem* Death = Effect(TEXT("Death"));
	Enemy->DeathEffect = Death;
	int32 Overrides = 0;
	// Captured by reference, so changing it later makes the override already installed call the
	// native code.
	bool bCallParent = false;
	FEventOverrides::Get().SetObjectOverride(Enemy, TEXT("OnEnemyDestroyed"),
		[&](UObject*, UFunction*, void*, const std::function<void()>& CallNative) {
			++Overrides;
			if (bCallParent)
			{
				CallNative();
			}
		});

	// Without the parent call the enemy stays where it died, also after a ragdoll's time.
	Enemy->bMakeRagdollWhenDying = true;
	Enemy->TimeAfterBeingDestroyed = 0.1f;
	Enemy->HealthComponent->Health = 1.f;
	Shoot(Enemy, 1.f);
	// Longer than the 0.1 s ragdoll time, so the removal has been asked for and the override has
	// answered it by doing nothing.
	TickFor(0.5);
	EXPECT_EQ(Overrides, 1);
	EXPECT_EQ(EffectsOf(Death), 0);
	EXPECT_FALSE(Enemy->IsHidden());

	// With it, the native removal runs after content's part.
	APoolManager::ReturnToPool(Enemy);
	// The enemy had to be returned by hand above, because the override without its parent call
	// kept it from getting back by itself.
	ASSERT_EQ(Take(), Enemy);
	bCallParent = true;
	Enemy->bMakeRagdollWhenDying = false;
	Enemy->HealthComponent->Health = 1.f;
	Shoot(Enemy, 1.f);
	EXPECT_EQ(Overrides, 2);
	EXPECT_EQ(EffectsOf(Death), 1);
	Tick();
	EXPECT_TRUE(Enemy->IsHidden());
	// The override table is shared and the lambda refers to locals of this test, so it must be
	// taken out before they go.
	FEventOverrides::Get().ClearObjectOverrides(Enemy);
}

// Dying as a ragdoll changes collision, physics and attachment in many parts. After checking that
// these are restored, the test makes the enemy walk, be traced and be hurt, since right settings
// alone do not prove a working enemy.
TEST_F(BasicEnemyDamageTest, ABodyKilledIntoARagdollIsWholeAgainInItsNextLife)
{
	AEnemyTestEnemy* Enemy = PoolAndTake();
	const AEnemyTestEnemy* Defaults = GetDefault<AEnemyTestEnemy>();
	Enemy->bMakeRagdollWhenDying = true;
	Enemy->TimeAfterBeingDestroyed = 0.5f;
	// Knocks the hat off first, so the next life has to put it back as well as the parts the
	// ragdoll changed.
	HitOn(Enemy, Enemy->HatMesh, 10.f, UBulletDamageType::StaticClass());
	Enemy->HealthComponent->Health = 10.f;
	Shoot(Enemy, 10.f);
	// Covers the 0.5 s on the ground and the extra tick back to the pool.
	TickFor(1.0);
	ASSERT_TRUE(Enemy->IsHidden());

	SpawnFloor();
	ASSERT_EQ(Take(), Enemy);
	Enemy->SetActorLocation(FVector(300.f, 0.f, 150.f));
	// Gives the enemy, placed above the floor, time to drop and land before its state is read.
	Tick(45);
	UCapsuleComponent* Capsule = Enemy->GetCapsuleComponent();
	EXPECT_EQ(Capsule->GetCollisionProfileName(), FName(TEXT("Enemy")));
	EXPECT_EQ(Capsule->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
	USkeletalMeshComponent* Body = Enemy->GetMesh();
	EXPECT_FALSE(Body->BodyInstance.bSimulatePhysics);
	EXPECT_FALSE(Body->bBlendPhysics);
	EXPECT_EQ(Body->GetAttachParent(), Capsule);
	// Being attached to the capsule again is not enough: a body that simulated has moved, so its
	// offset has to be restored too.
	EXPECT_TRUE(Body->GetRelativeTransform().Equals(Defaults->GetMesh()->GetRelativeTransform()));
	EXPECT_EQ(Body->GetCollisionProfileName(), Defaults->GetMesh()->GetCollisionProfileName());
	EXPECT_EQ(Enemy->RPunch->GetCollisionProfileName(), FName(TEXT("EnemyPunch")));
	EXPECT_EQ(Enemy->LPunch->GetCollisionProfileName(), FName(TEXT("EnemyPunch")));
	EXPECT_EQ(Enemy->HeadshotComponent->GetCollisionProfileName(), FName(TEXT("Enemy")));
	EXPECT_EQ(Enemy->WeaponMesh->GetCollisionProfileName(), FName(TEXT("CharacterMesh")));
	EXPECT_TRUE(Enemy->WeaponMesh->IsVisible());
	EXPECT_FALSE(Enemy->HatMesh->BodyInstance.bSimulatePhysics);
	EXPECT_EQ(Enemy->HatMesh->GetAttachParent(), Body);
	EXPECT_EQ(Enemy->HatMesh->GetAttachSocketName(), Enemy->HatSocketName);
	EXPECT_EQ(Enemy->NumHatHits, 0);

	// It stands on the floor and walks.
	UCharacterMovementComponent* Movement = Enemy->GetCharacterMovement();
	EXPECT_TRUE(Movement->IsMovingOnGround());
	const FVector Standing = Enemy->GetActorLocation();
	for (int32 Frame = 0; Frame < 45; ++Frame)
	{
		// A direct move request drives the movement component without pathfinding, and it is
		// repeated each frame to keep the enemy walking.
		Movement->HandleDirectMoveRequest(FVector(300.f, 0.f, 0.f), false);
		Tick();
	}
	EXPECT_GT(Enemy->GetActorLocation().X, Standing.X + 50.f);
	// Sinking into the floor or being pushed up would show a capsule that does not collide as it
	// should.
	EXPECT_NEAR(Enemy->GetActorLocation().Z, Standing.Z, 0.5f);
	EXPECT_TRUE(Movement->IsMovingOnGround());

	// A bullet's line finds the capsule again, and the hit hurts.
	const float Height = Enemy->GetActorLocation().Z;
	FHitResult Hit;
	// Unlike HitOn, a trace depends on the capsule's collision, so it shows that bullets can reach
	// the enemy again. The line runs along X at the capsule's own height.
	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(150.f, 0.f, Height), FVector(1000.f, 0.f, Height), ProjectileChannel));
	EXPECT_EQ(Hit.GetActor(), Enemy);
	EXPECT_EQ(Hit.GetComponent(), Capsule);
	EXPECT_FLOAT_EQ(Shoot(Enemy, 10.f), 10.f);
	EXPECT_FLOAT_EQ(Enemy->HealthComponent->Health, Enemy->HealthComponent->MaxHealth - 10.f);
}

// The weapon drops when the random draw is strictly above DropWeaponChance, so a higher value
// means fewer drops: 0.6 beats 0.5 and drops, while a draw of 1 does not beat a chance of 1. A
// mesh on the weapon and a drop class are needed too.
TEST_F(BasicEnemyDamageTest, TheWeaponDropsAsAPooledPickupByChance)
{
	SpawnPools({ { AMariachi::StaticClass(), 1 }, { APickupableObject::StaticClass(), 2 } });
	UStaticMesh* Guitar = NewObject<UStaticMesh>(GetTransientPackage());
	const struct
	{
		const char* Name;
		float Chance;
		bool bMesh;
		bool bClass;
		// The FRand value to script. The last two rows use 1 against a chance of 0, so the missing
		// mesh or class is what prevents the drop.
		float Draw;
		bool bDrops;
	} Cases[] = {
		{"chance 0 drops", 0.f, true, true, 0.001f, true},
		{"chance 1 never drops", 1.f, true, true, 1.f, false},
		{"a draw above the chance drops", 0.5f, true, true, 0.6f, true},
		{"a draw at the chance keeps it", 0.5f, true, true, 0.5f, false},
		{"a weapon without a mesh keeps it", 0.f, false, true, 1.f, false},
		{"no drop class keeps it", 0.f, true, false, 1.f, false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AMariachi* Enemy = nullptr;
		// The enemy is set up while idle, because leaving the pool is what gives it its controller
		// and starts its life.
		ForEachEnemy<AMariachi>([&](AMariachi& Idle) {
			Idle.AIControllerClass = AEnemyAIController::StaticClass();
			Idle.MyBT = Tree;
			// The pool holds one enemy, so this is the one Take must return.
			Enemy = &Idle;
		});
		ASSERT_EQ(Take<AMariachi>(), Enemy);
		Enemy->DropWeaponChance = Case.Chance;
		Enemy->DropActorClass = Case.bClass ? APickupableObject::StaticClass() : nullptr;
		Enemy->WeaponMesh->SetStaticMesh(Case.bMesh ? Guitar : nullptr);
		Enemy->bMakeRagdollWhenDying = false;
		Enemy->SetActorLocation(FVector(200.f, 50.f, 100.f));
		Enemy->HealthComponent->Health = 1.f;

		FScriptedRandom Scripted;
		// The cast rounds down: 0.5 becomes 16383, which is just under the chance of 0.5.
		Scripted.Push(static_cast<int32>(Case.Draw * CM_RAND_MAX));
		World->SetRandomSource(&Scripted);
		// Read before the shot, so the expected place does not depend on what the death does to
		// the weapon.
		const FTransform WeaponPlace = Enemy->WeaponMesh->GetComponentTransform();
		TArray<FString> Timeline;
		const FDelegateHandle Listening = World->OnGameplayEvent.AddLambda([&Timeline](const FString& Line) { Timeline.Add(Line); });
		Shoot(Enemy, 1.f);
		World->OnGameplayEvent.Remove(Listening);
		World->SetRandomSource(nullptr);

		APickupableObject* Dropped = nullptr;
		for (TActorIterator<APickupableObject> It(World); It; ++It)
		{
			// Pickups waiting in the pool are hidden, so a visible one is the drop.
			Dropped = !It->IsHidden() ? *It : Dropped;
		}
		EXPECT_EQ(Dropped != nullptr, Case.bDrops);
		EXPECT_EQ(Enemy->WeaponMesh->IsVisible(), !Case.bDrops);
		if (Dropped)
		{
			EXPECT_TRUE(Dropped->GetActorLocation().Equals(WeaponPlace.GetLocation(), 0.01f)) << "in the weapon's place";
			// Handed back, so it is not taken for a drop in the next row.
			APoolManager::ReturnToPool(Dropped);
		}
		const FString DropLine = Enemy->GetName() + TEXT(" drops its weapon as ") + (Dropped ? Dropped->GetName() : FString());
		EXPECT_EQ(Timeline.Contains(DropLine), Case.bDrops) << "the timeline tells the drop and which pickup it is";
		// Brings the enemy back into its pool, where the next row sets it up again.
		Tick();
		EXPECT_TRUE(Enemy->IsHidden()) << "removed either way";
	}
}

// Attacks

TEST_F(BasicEnemyDamageTest, APunchWithinReachLandsOnTheTarget)
{
	AEnemyTestEnemy* Enemy = PoolAndTake();
	// The altar stands far from the player, so the damage shows both whose distance counts and who
	// is hurt.
	AFinalDefenseAltar* Altar = Spawn<AFinalDefenseAltar>(FVector(2000.f, 0.f, 0.f));
	Tick();
	const float AltarHealth = Altar->HealthComponent->Health;
	Enemy->SetTargetReference(Altar);
	Enemy->PunchDamageAmount = 20.f;

	// Out of reach of the player and the altar: nothing.
	Enemy->SetActorLocation(FVector(800.f, 0.f, 100.f));
	Tick();
	Enemy->AttackPlayer();
	EXPECT_FLOAT_EQ(Altar->HealthComponent->Health, AltarHealth);

	// The player within reach: the altar, the target, takes the punch.
	Enemy->SetActorLocation(PlayerLocation);
	Tick();
	// The enemy stands at the player while the altar stays where it was. Being near the player
	// allows the punch, but the damage goes to the target reference.
	Enemy->AttackPlayer();
	EXPECT_FLOAT_EQ(Altar->HealthComponent->Health, AltarHealth - 20.f);

	// The weapon touching the player hits the target for 30, whatever the punch does.
	Enemy->OnWeaponBeginOverlap(Enemy->WeaponMesh, Player, nullptr, 0, false, FHitResult());
	// 20 from the punch and a fixed 30 from the weapon make 50; PunchDamageAmount has no part in
	// the weapon's hit.
	EXPECT_FLOAT_EQ(Altar->HealthComponent->Health, AltarHealth - 50.f);
	// The altar is the target and still takes nothing from its own touch: what counts is who was
	// touched, not who would be hurt.
	Enemy->OnWeaponBeginOverlap(Enemy->WeaponMesh, Altar, nullptr, 0, false, FHitResult());
	EXPECT_FLOAT_EQ(Altar->HealthComponent->Health, AltarHealth - 50.f) << "only the player's touch counts";

	Enemy->DoAttackAnim();
	EXPECT_TRUE(Enemy->bAttacks);
}

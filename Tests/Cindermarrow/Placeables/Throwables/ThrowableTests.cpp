// The throwables: armed once picked up (the bait from the start when placed), exploding on hard impacts with radial
// damage and going back to their pool, the stun's and the bait's explosions, the bait lingering and being eaten, and
// the enemies' skull that only bullets wear down.

#include "Placeables/Throwables/ThrowableBait.h"
#include "Placeables/Throwables/ThrowableGrenade.h"
#include "Placeables/Throwables/ThrowableObject.h"
#include "Placeables/Throwables/ThrowableSkull.h"
#include "Placeables/Throwables/ThrowableStun.h"

#include "AudioDevice.h"
#include "Camera/PlayerCameraManager.h"
#include "CharacterTestTypes.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentModule.h"
#include "Core/Characters/MotionControllerPawn.h"
#include "Core/Damage/BaitDamageType.h"
#include "Core/Damage/BulletDamageType.h"
#include "Core/Damage/ExplosionDamageType.h"
#include "Core/Damage/HealthComponent.h"
#include "Core/Damage/PunchDamageType.h"
#include "Core/Damage/StunDamageType.h"
#include "Core/Pool/PoolManager.h"
#include "DamageTestTypes.h"
#include "Engine/DamageEvents.h"
#include "Engine/HitResult.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/PlayerController.h"
#include "Haptics/HapticFeedbackEffect_Base.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundBase.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "Cindermarrow/Characters/PlayerTest.h"
#include "Cindermarrow/GameFramework/Spawning/SpawningTest.h"

namespace
{
	/** A hit on the other actor's root. */
	FHitResult HitOn(AActor* Other)
	{
		// With a null actor the hit stays blocking but has no component and a zero impact point.
		// With an actor whose root is not a primitive component, the cast leaves the component
		// null.
		FHitResult Hit;
		Hit.bBlockingHit = true;
		Hit.Actor = Other;
		Hit.Component = Other ? Cast<UPrimitiveComponent>(Other->GetRootComponent()) : nullptr;
		Hit.ImpactPoint = Other ? Other->GetActorLocation() : FVector::ZeroVector;
		return Hit;
	}

	/** The spawner tests' world, for its pools, with the project's collision and a victim that records its damage. */
	class ThrowableTest : public FSpawningTest
	{
	protected:
		void SetUp() override
		{
			FSpawningTest::SetUp();
			// The victim stands 100 units from the origin, where the throwables are placed. That
			// is inside their blasts but off the centre, so a blast with falloff deals it less
			// than the full damage.
			Victim = Spawn<ADamageTestActor>(FVector(100.f, 0.f, 0.f));
			Damage = NewObject<UDamageTestListener>(GetTransientPackage());
			Damage->Watch(Victim);
		}

		/** A throwable of the class from a pool of one, or placed in the level. */
		AThrowableObject* Make(UClass* Class, bool bPooled)
		{
			if (!bPooled)
			{
				// A placed throwable belongs to no pool and begins play straight away. The bait
				// depends on this difference, being armed from the start only when placed.
				return Cast<AThrowableObject>(World->SpawnActor(Class, &Origin));
			}
			// With a pool of one, the next take after a return has to give the same actor again,
			// which the tests on reuse rely on.
			SpawnPools({ { Class, 1 } });
			return TakeFromPool(Class);
		}

		/** The next throwable of the class out of its pool, placed at the origin as its user would. */
		AThrowableObject* TakeFromPool(UClass* Class) const
		{
			AThrowableObject* Throwable = Cast<AThrowableObject>(APoolManager::GetFromPool(Class));
			if (Throwable)
			{
				Throwable->SetActorLocation(Origin);
			}
			return Throwable;
		}

		/** A hand of the player, far from the blast, picks the throwable up and lets it go again. */
		void PickUpAndThrow(AThrowableObject* Throwable) const
		{
			// Being picked up is what arms a throwable, and letting go leaves it armed. The hand
			// is spawned 5000 units below so that it takes no part in the blast.
			Throwable->OnPickedUp(Spawn<ACharacterTestHand>(FVector(0.f, 0.f, -5000.f)));
			Throwable->OnDropped();
		}

		/** An impact on the victim with an impulse of that length. */
		void Strike(AThrowableObject* Throwable, float Impulse) const
		{
			// The hit handler is called directly, without simulating a collision, so the impulse
			// has exactly the given length and the outcome is known as soon as the call returns.
			Throwable->HitActor(Throwable->MeshComponent, Victim, Victim->Sphere, FVector(0.f, 0.f, Impulse), HitOn(Victim));
		}

		/** A pooled bait with that BaitTime, picked up, thrown and exploded on the victim. */
		AThrowableBait* ThrowBait(float BaitTime)
		{
			AThrowableBait* Bait = Cast<AThrowableBait>(Make(AThrowableBait::StaticClass(), true));
			if (Bait)
			{
				// BaitTime has to be set before the strike, because the explosion starts the wait
				// with it.
				Bait->BaitTime = BaitTime;
				PickUpAndThrow(Bait);
				Strike(Bait, 5000.f);
			}
			return Bait;
		}

		/** How often the sound started playing. */
		int32 PlaysOf(const USoundBase* Sound) const
		{
			int32 Plays = 0;
			for (const FAudioRecord& Record : World->GetAudioDevice()->GetRecorder().GetRecords())
			{
				// The && binds tighter than the conditional, so a record adds 1 only when both its
				// kind and its sound match.
				Plays += Record.Kind == EAudioRecordKind::Play && Record.Sound.Get() == Sound ? 1 : 0;
			}
			return Plays;
		}

		// The listener also records the any-damage event that accompanies each radial or point
		// damage, so tests count by kind to avoid counting a hit twice. The array is returned by
		// value, so an element needed later has to be copied out of it.
		TArray<FDamageTestRecord> Radial() const { return Damage->OfKind(FName("Radial")); }
		TArray<FDamageTestRecord> Point() const { return Damage->OfKind(FName("Point")); }

		// As a member, this is in force before SetUp creates the world and lasts until the fixture
		// is destroyed.
		FScopedProjectCollision Collision;
		const FVector Origin = FVector::ZeroVector;
		ADamageTestActor* Victim = nullptr;
		UDamageTestListener* Damage = nullptr;
	};
}

TEST_F(ThrowableTest, OnlyAnArmedThrowableReactsAndAHardEnoughImpactExplodesIt)
{
	// Explosion and point damage are expected separately, because an armed throwable hurts what it
	// touches even when the impact is too weak to explode it. An unarmed one does neither.
	struct FCase
	{
		const char* Name;
		UClass* Class;
		bool bPooled;
		bool bPickedUp;
		/** Impulse length as a multiple of MinImpulseToExplode. */
		float Impulse;
		bool bExplodes;
		bool bPointDamage;
	};
	// The grenade rows at 1 and 0.999 times the minimum pin the threshold as inclusive. The two
	// bait rows differ only in being placed or pooled, and only the placed one reacts without
	// having been picked up.
	const FCase Cases[] = {
		{ "a pooled grenade never picked up", AThrowableGrenade::StaticClass(), true, false, 2.f, false, false },
		{ "a placed explosive never picked up", AThrowableObject::StaticClass(), false, false, 2.f, false, false },
		{ "a grenade once picked up, at exactly the impulse", AThrowableGrenade::StaticClass(), true, true, 1.f, true, true },
		{ "a grenade once picked up, just below it", AThrowableGrenade::StaticClass(), true, true, 0.999f, false, true },
		{ "a stun once picked up, gently", AThrowableStun::StaticClass(), true, true, 0.5f, false, true },
		{ "a placed bait never picked up", AThrowableBait::StaticClass(), false, false, 1.f, true, true },
		{ "a pooled bait never picked up", AThrowableBait::StaticClass(), true, false, 1.f, false, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The counts below are absolute, so each case has to start without the damage recorded in
		// the one before.
		ResetWorld();
		AThrowableObject* Throwable = Make(Case.Class, Case.bPooled);
		ASSERT_NE(Throwable, nullptr);
		if (Case.bPickedUp)
		{
			PickUpAndThrow(Throwable);
		}
		Strike(Throwable, Throwable->MinImpulseToExplode * Case.Impulse);
		EXPECT_EQ(Radial().Num(), Case.bExplodes ? 1 : 0);
		EXPECT_EQ(Point().Num(), Case.bPointDamage ? 1 : 0);
	}
}

TEST_F(ThrowableTest, AGrenadeBlastsThenStrikesAndGoesBackToItsPool)
{
	AThrowableObject* Grenade = Make(AThrowableGrenade::StaticClass(), true);
	ASSERT_NE(Grenade, nullptr);
	// The native class leaves this type unset, which would give plain damage, so the test sets it
	// before the strike.
	Grenade->ThrowableDamageType = UExplosionDamageType::StaticClass();
	PickUpAndThrow(Grenade);
	Strike(Grenade, 5000.f);

	// The order is part of the check: the blast is dealt first, in records 0 and 1, and the direct
	// hit follows, in records 2 and 3.
	ASSERT_EQ(Damage->Records.Num(), 4) << "radial and its any-damage, then point and its any-damage";
	EXPECT_EQ(Damage->Records[0].Kind, FName("Radial"));
	EXPECT_EQ(Damage->Records[2].Kind, FName("Point"));
	const FDamageTestRecord Blast = Radial()[0];
	EXPECT_EQ(Blast.DamageCauser, Grenade);
	EXPECT_TRUE(Blast.DamageType && Blast.DamageType->IsA<UExplosionDamageType>());
	EXPECT_GT(Blast.Damage, 0.f);
	EXPECT_LT(Blast.Damage, Grenade->ThrowableDamage) << "the engine's falloff";
	// From here on this local hides the fixture's Strike method, so another impact in this test
	// would have to be placed above it.
	const FDamageTestRecord Strike = Point()[0];
	// The direct hit deals Damage while the blast is based on ThrowableDamage, two separate values
	// of the same throwable.
	EXPECT_EQ(Strike.Damage, Grenade->Damage);
	EXPECT_TRUE(Strike.DamageType && Strike.DamageType->IsA<UExplosionDamageType>());
	EXPECT_FALSE(Grenade->IsEnabled()) << "back in its pool";
}

TEST_F(ThrowableTest, AnUnsetExplosionTypeIsTheEnginesPlainDamage)
{
	AThrowableObject* Explosive = Make(AThrowableObject::StaticClass(), true);
	ASSERT_NE(Explosive, nullptr);
	PickUpAndThrow(Explosive);
	Strike(Explosive, 5000.f);
	ASSERT_EQ(Radial().Num(), 1);
	// The exact class is compared because an IsA check against UDamageType would pass for every
	// damage type.
	EXPECT_EQ(Radial()[0].DamageType->GetClass(), UDamageType::StaticClass());
}

TEST_F(ThrowableTest, AThrowableExplodesOncePerLifeHoweverManyHardContactsItsStepReports)
{
	for (UClass* Class : { AThrowableGrenade::StaticClass(), AThrowableStun::StaticClass() })
	{
		SCOPED_TRACE(*Class->GetName());
		ResetWorld();
		AThrowableObject* Throwable = Make(Class, true);
		ASSERT_NE(Throwable, nullptr);
		USoundBase* Bang = NewObject<USoundBase>(GetTransientPackage(), FName("Bang"));
		Bang->Duration = 0.1f;
		// The sound is counted along with the damage, so a second explosion that happened to hurt
		// nobody would still be heard.
		Throwable->HitSound = Bang;
		PickUpAndThrow(Throwable);
		Strike(Throwable, 5000.f);
		Strike(Throwable, 5000.f); // the second contact reaches the throwable already back in its pool
		EXPECT_EQ(Radial().Num(), 1);
		EXPECT_EQ(PlaysOf(Bang), 1) << "one bang in the step";

		// Its next life explodes again.
		AThrowableObject* Again = TakeFromPool(Class);
		// Getting the same actor back shows that the once-per-life state is reset through the pool
		// and does not merely belong to a fresh object.
		ASSERT_EQ(Again, Throwable);
		PickUpAndThrow(Again);
		Strike(Again, 5000.f);
		// The total covers both lives since the world was reset: one blast from the first and one
		// from the second.
		EXPECT_EQ(Radial().Num(), 2);
		EXPECT_EQ(PlaysOf(Bang), 2);
	}
}

TEST_F(ThrowableTest, TheStunBlastsAtFullDamageAndItsGentleImpactsStillStun)
{
	AThrowableObject* Stun = Make(AThrowableStun::StaticClass(), true);
	ASSERT_NE(Stun, nullptr);
	Stun->ThrowableDamageType = UStunDamageType::StaticClass();
	PickUpAndThrow(Stun);
	// An impulse of 10 is too weak to explode the stun, so it deals only its point damage and
	// stays in play for the hard strike below.
	Strike(Stun, 10.f);
	ASSERT_EQ(Point().Num(), 1);
	EXPECT_EQ(Point()[0].Damage, 5.f);
	EXPECT_EQ(Point()[0].DamageCauser, Stun);
	EXPECT_TRUE(Point()[0].DamageType && Point()[0].DamageType->IsA<UStunDamageType>());
	EXPECT_TRUE(Stun->IsEnabled());

	Strike(Stun, 5000.f);
	ASSERT_EQ(Radial().Num(), 1);
	// The victim is at the same 100 units where the grenade's blast has already fallen off, so
	// equality with the full value shows that distance does not count here.
	EXPECT_EQ(Radial()[0].Damage, Stun->ThrowableDamage) << "no falloff";
	EXPECT_EQ(Radial()[0].DamageCauser, Stun);
	EXPECT_FALSE(Stun->IsEnabled());
}

TEST_F(ThrowableTest, AnExplodedBaitLingersArmedForBaitTimeAndAFurtherBlastRestartsIt)
{
	AThrowableBait* Bait = ThrowBait(1.f);
	ASSERT_NE(Bait, nullptr);
	ASSERT_EQ(Radial().Num(), 1);
	EXPECT_EQ(Radial()[0].Damage, Bait->ThrowableDamage) << "no falloff";
	EXPECT_EQ(Radial()[0].DamageCauser, Bait);

	// The bait's time is 1 second. The second blast comes at 0.5, so at 1.3 only 0.8 of the new
	// wait has passed and the bait is still out. At 1.6 the new wait has run for 1.1 and the bait
	// is gone. Without the restart it would already have left at 1.0.
	TickFor(0.5);
	EXPECT_TRUE(Bait->IsEnabled());
	Strike(Bait, 5000.f);
	EXPECT_EQ(Radial().Num(), 2) << "still armed";
	TickFor(0.8);
	EXPECT_TRUE(Bait->IsEnabled()) << "the second blast restarted the wait";
	TickFor(0.3);
	EXPECT_FALSE(Bait->IsEnabled());
}

TEST_F(ThrowableTest, ABaitWithNoTimeGoesBackOnTheNextTick)
{
	AThrowableBait* Bait = ThrowBait(0.f);
	ASSERT_NE(Bait, nullptr);
	// Even a wait of zero is not served inside the strike. Code that still handles the bait after
	// the explosion finds it in play until the next tick.
	EXPECT_TRUE(Bait->IsEnabled()) << "not inside the explosion";
	Tick();
	EXPECT_FALSE(Bait->IsEnabled());
}

TEST_F(ThrowableTest, ABaitThatLeftPlayAnotherWayIsNotTakenFromItsNextUser)
{
	AThrowableBait* Bait = ThrowBait(1.f);
	ASSERT_NE(Bait, nullptr);
	// This sends the bait back to its pool while the wait of 1 second from its explosion is still
	// pending.
	Bait->OnFellBelowKillZ();
	ASSERT_FALSE(Bait->IsEnabled());
	ASSERT_EQ(APoolManager::GetFromPool(AThrowableBait::StaticClass()), Bait);
	// The 1.5 seconds run past the moment of the old return. The new user has not exploded the
	// bait, so only a leftover wait could take it away.
	TickFor(1.5);
	EXPECT_TRUE(Bait->IsEnabled()) << "the old return was cancelled";
}

TEST_F(ThrowableTest, TheSkullLosesHealthOnlyToBulletsAndIsNeverHeld)
{
	SpawnPools({ { AThrowableSkull::StaticClass(), 1 } });
	AThrowableSkull* Skull = Cast<AThrowableSkull>(APoolManager::GetFromPool(AThrowableSkull::StaticClass()));
	ASSERT_NE(Skull, nullptr);
	// The skull reports being picked up straight out of its pool, with no hand and no OnPickedUp
	// call involved.
	EXPECT_TRUE(Skull->GetIsPickedUp());
	const float Full = Skull->HealthComponent->MaxHealth;
	const FHitResult Hit = HitOn(Skull);
	for (UClass* Type : { UPunchDamageType::StaticClass(), UExplosionDamageType::StaticClass(), UDamageType::StaticClass() })
	{
		// The call returns the full amount although the health does not change, so the return
		// value does not tell whether the skull was hurt. Each hit would be enough to empty its
		// health if it counted.
		EXPECT_EQ(UGameplayStatics::ApplyPointDamage(Skull, Full, FVector(1.f, 0.f, 0.f), Hit, nullptr, nullptr, Type), Full);
	}
	EXPECT_EQ(Skull->HealthComponent->Health, Full);
	EXPECT_TRUE(Skull->IsEnabled());
	EXPECT_EQ(UGameplayStatics::ApplyPointDamage(Skull, Full, FVector(1.f, 0.f, 0.f), Hit, nullptr, nullptr, UBulletDamageType::StaticClass()), Full);
	EXPECT_FALSE(Skull->IsEnabled()) << "worn down and back in its pool";
}

namespace
{
	/** The player's level, with a pool of baits and the player's pawn and right hand, for bites. */
	class BaitBiteTest : public ::testing::Test
	{
	protected:
		// The pawn comes first because the hand below is tied to it. A failed assertion in here
		// makes the framework skip the test body, so the tests use these pointers without checking
		// them again.
		void SetUp() override
		{
			Pawn = Level.SpawnPawnAt(FVector(0.f, 0.f, 0.f));
			ASSERT_NE(Pawn, nullptr);
			const FTransform Origin;
			APoolManager* Manager = Level.World()->SpawnActorDeferred<APoolManager>(APoolManager::StaticClass(), Origin);
			FActorPool Pool;
			Pool.NumberOfActors = 1;
			// The pool is entered before FinishSpawning, so that the manager already has it when
			// it begins play. Pool has been moved from after this line and must not be used again.
			Manager->ActorPools.Add(TSubclassOf<AActor>(AThrowableBait::StaticClass()), std::move(Pool));
			Manager->FinishSpawning(Origin);
			Level.Tick(2);
			Camera = UGameplayStatics::GetPlayerCameraManager(Level.World(), 0);
			ASSERT_NE(Camera, nullptr);
			Hand = Level.World()->SpawnActor<ACharacterTestHand>();
			Hand->Hand = EControllerHand::Right;
			Hand->MotionControllerPawn = Pawn;
		}

		/** The pooled bait in the hand with its eat point Distance in front of the camera. */
		AThrowableBait* HoldBait(float Distance)
		{
			AThrowableBait* Bait = Cast<AThrowableBait>(APoolManager::GetFromPool(AThrowableBait::StaticClass()));
			if (Bait)
			{
				Bait->OnPickedUp(Hand);
				// The offset is measured after the pickup, in the pose the bait has in the hand.
				// Moving the actor keeps its rotation, so subtracting the offset puts the eat
				// point exactly Distance along X from the camera: 20 units for a Distance of 20.
				const FVector EatOffset = Bait->EatPoint->GetComponentLocation() - Bait->GetActorLocation();
				Bait->SetActorLocation(Camera->GetCameraLocation() + FVector(Distance, 0.f, 0.f) - EatOffset);
			}
			return Bait;
		}

		FPlayerLevel Level;
		AMotionControllerPawn* Pawn = nullptr;
		APlayerCameraManager* Camera = nullptr;
		ACharacterTestHand* Hand = nullptr;
	};
}

TEST_F(BaitBiteTest, EachBiteHealsAThirdUpToFullAndTheLastConsumesTheBaitOnce)
{
	AThrowableBait* Bait = HoldBait(20.f);
	ASSERT_NE(Bait, nullptr);
	UDamageTestListener* Eaten = NewObject<UDamageTestListener>(GetTransientPackage());
	Bait->OnEatenMordelo.AddDynamic(Eaten, &UDamageTestListener::RecordEvent);
	Bait->EatHapticFeedbackEffect = NewObject<UHapticFeedbackEffect_Base>(GetTransientPackage());
	UHealthComponent* Health = Pawn->HealthComponent;
	Health->MaxHealth = 100.f;
	Health->Health = 50.f;
	// A third of the maximum of 100 is 33.3, so the first bite gives 83.3. The second would give
	// 116.7 and is capped at 100. The third heals nothing but still uses up the bait.
	const float Expected[] = { 50.f + 100.f / 3.f, 100.f, 100.f };
	for (int32 Bite = 0; Bite < 3; ++Bite)
	{
		SCOPED_TRACE(Bite + 1);
		EXPECT_TRUE(Bait->IsEnabled());
		Bait->OnShoot();
		EXPECT_NEAR(Health->Health, Expected[Bite], 1e-3f);
	}
	EXPECT_EQ(Eaten->EventCount, 1);
	const TArray<FHapticFeedbackCall>& Felt = UGameplayStatics::GetPlayerController(Level.World(), 0)->GetHapticCalls();
	// Each bite is felt once, including the last one, which also sends the bait back to its pool.
	ASSERT_EQ(Felt.Num(), 3);
	EXPECT_EQ(Felt[0].Effect, Bait->EatHapticFeedbackEffect);
	EXPECT_EQ(Felt[0].Hand, EControllerHand::Right) << "on the holding hand";
	EXPECT_FALSE(Bait->IsEnabled()) << "consumed and back in its pool";
	EXPECT_EQ(Hand->AttachedObject, nullptr);
	// A pooled bait is used again, so a binding left on it would report the next user's meal to
	// this listener.
	EXPECT_FALSE(Bait->OnEatenMordelo.IsBound()) << "its bindings are dropped";
}

TEST_F(BaitBiteTest, ABiteNeedsTheBaitInAHandWithinThirtyUnitsOfTheFace)
{
	struct FCase
	{
		const char* Name;
		float Distance;
		bool bHeld;
		bool bBites;
	};
	// The first two rows lie on either side of the limit and leave the exact value of 30 open. The
	// last has the eat point at the camera itself, so only the missing hand can prevent the bite.
	const FCase Cases[] = {
		{ "just inside 30 units", 29.9f, true, true },
		{ "31 units away", 31.f, true, false },
		{ "dropped at the mouth", 0.f, false, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AThrowableBait* Bait = HoldBait(Case.Distance);
		ASSERT_NE(Bait, nullptr);
		if (!Case.bHeld)
		{
			Bait->OnDropped();
		}
		// The health is set low again for each case, so that a bite has room to heal and shows as
		// an increase.
		Pawn->HealthComponent->Health = 10.f;
		Bait->OnShoot();
		EXPECT_EQ(Pawn->HealthComponent->Health > 10.f, Case.bBites);
		// The pool holds a single bait, so the next case could not take one unless this one went
		// back.
		APoolManager::ReturnToPool(Bait);
	}
}

TEST_F(BaitBiteTest, ABaitPlacedWithItsOwnNumberOfBitesStartsWithThem)
{
	const FTransform Transform(FRotator::ZeroRotator, Camera->GetCameraLocation() + FVector(10.f, 0.f, 0.f));
	AThrowableBait* Bait = Level.World()->SpawnActorDeferred<AThrowableBait>(AThrowableBait::StaticClass(), Transform);
	// The number is written before FinishSpawning so that it is in place when the bait begins
	// play, just as a value saved with a level would be.
	Bait->TotalBites = 2; // as a placed actor's content value
	Bait->FinishSpawning(Transform);
	Bait->OnPickedUp(Hand);
	Bait->OnShoot();
	// Validity is checked first, so a bait destroyed too early fails the expectation and IsEnabled
	// is not called on it.
	EXPECT_TRUE(IsValid(Bait) && Bait->IsEnabled());
	UDamageTestListener* Eaten = NewObject<UDamageTestListener>(GetTransientPackage());
	// The listener is bound only after the first bite, so its single event can come only from the
	// second.
	Bait->OnEatenMordelo.AddDynamic(Eaten, &UDamageTestListener::RecordEvent);
	Bait->OnShoot();
	EXPECT_EQ(Eaten->EventCount, 1) << "eaten at its second bite";
}

TEST(ThrowableContentTest, TheProjectsThrowablesLoadWithTheirExplosionTypes)
{
	FString Error;
	ASSERT_TRUE(FContentModule::Startup(FString(CM_PROJECT_DIR), Error)) << *Error;
	const struct
	{
		const char* Path;
		UClass* Parent;
		UClass* ExplosionType;
	} Cases[] = {
		{ "/Game/Blueprints/BP_Explosive", AThrowableObject::StaticClass(), UExplosionDamageType::StaticClass() },
		{ "/Game/Blueprints/BP_Grenade", AThrowableGrenade::StaticClass(), UExplosionDamageType::StaticClass() },
		{ "/Game/Blueprints/BP_StunCharge", AThrowableStun::StaticClass(), UStunDamageType::StaticClass() },
		{ "/Game/Blueprints/BP_Bait", AThrowableBait::StaticClass(), UBaitDamageType::StaticClass() },
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Path);
		UClass* Class = StaticLoadClass(AThrowableObject::StaticClass(), nullptr, Case.Path, &Error);
		ASSERT_NE(Class, nullptr) << *Error;
		// The direct parent is compared, so a Blueprint that derived from the right class through
		// another one in between would fail.
		EXPECT_EQ(Class->GetSuperClass(), Case.Parent);
		// The values are read from the class's default object, so nothing has to be spawned and
		// the test needs no world.
		const AThrowableObject* Defaults = Cast<AThrowableObject>(Class->GetDefaultObject());
		ASSERT_NE(Defaults, nullptr);
		EXPECT_EQ(Defaults->ThrowableDamageType.Get(), Case.ExplosionType);
		EXPECT_NE(Defaults->MeshComponent->GetStaticMesh(), nullptr) << "a body to throw";
	}
}

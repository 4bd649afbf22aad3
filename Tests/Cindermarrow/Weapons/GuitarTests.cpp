// The guitar: every touch is the base impact; a held swing into an enemy adds damage and knock-back by its momentum
// and wears the guitar down, bullets wear it down too, and a worn-out guitar breaks back into its pool, whole again
// when it comes out.

#include "Core/Placeables/Weapons/Guitar.h"

#include "Components/CapsuleComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Audio/AudioActor.h"
#include "Core/Damage/PunchDamageType.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/HitResult.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Haptics/HapticFeedbackEffect_Base.h"
#include "Sound/SoundWave.h"
#include "Support/PlayingSounds.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "Cindermarrow/Characters/HandTest.h"
#include "PlaceablesTestTypes.h"
#include "WeaponTestTypes.h"

namespace
{
	// The default enemy spot in SpawnEnemy lies 60 cm further along X at the same height, so the
	// fixed normal of -X in Touch points from that enemy back at the guitar.
	const FVector GuitarAt(100.f, 0.f, 100.f);

	USoundWave* NewSound()
	{
		USoundWave* Sound = NewObject<USoundWave>(GetTransientPackage());
		Sound->Duration = 1.f;
		return Sound;
	}

	/** A begin overlap of the guitar's mesh with the actor, the sweep's normal pointing back at the guitar. */
	void Touch(AGuitar* Guitar, AActor* Other)
	{
		FHitResult Sweep;
		Sweep.Actor = Other;
		Sweep.ImpactNormal = FVector(-1.f, 0.f, 0.f);
		// Calls the handler directly, so a test decides exactly when and how often a touch
		// happens. A null actor also gets a null component, which the lying-guitar test relies on.
		Guitar->OnOverlap(Guitar->MeshComponent, Other, Other ? Cast<UPrimitiveComponent>(Other->GetRootComponent()) : nullptr, 0, true, Sweep);
	}

	/** A level with the player's hands and a pool manager that plays the guitar's sounds. */
	struct FGuitarLevel
	{
		FGuitarLevel()
			: Level(HandSession({ { .Time = 0.f, .Location = FVector(20.f, 25.f, 110.f) } }))
		{
			// With one guitar in the pool, a second Pooled call can only succeed once the first
			// guitar has gone back, and it must then return that same guitar.
			Level.SpawnPools({ { AGuitar::StaticClass(), 1 } });
			Level.Tick();
		}

		AGuitar* Pooled() const { return Cast<AGuitar>(APoolManager::GetFromPool(AGuitar::StaticClass())); }

		APlaceablesTestEnemy* SpawnEnemy(const FVector& Location = FVector(160.f, 0.f, 100.f)) const
		{
			return Cast<APlaceablesTestEnemy>(Level.World()->SpawnActor(APlaceablesTestEnemy::StaticClass(), &Location));
		}

		FHandLevel Level;
	};
}

TEST(GuitarTests, ItHitsAsAPunchOf3AndLastsTenHits)
{
	const AGuitar* Guitar = GetDefault<AGuitar>();
	EXPECT_FLOAT_EQ(Guitar->Damage, 3.f);
	EXPECT_EQ(Guitar->DamageType, UPunchDamageType::StaticClass());
	EXPECT_EQ(Guitar->Durability, 10);
	EXPECT_FLOAT_EQ(Guitar->KnockBackFactor, 1.f);
}

TEST(GuitarTests, AHeldSwingDealsDamageAndKnockBackByItsMomentumAndCostsAHit)
{
	// Speed 0 is the edge case: the hit still counts for durability, sound and haptics but adds no
	// second damage entry. Each speed gets its own level, so damage entries and sounds don't add
	// up across rounds.
	for (const float Speed : { 0.f, 100.f, 250.f })
	{
		SCOPED_TRACE(::testing::Message() << "swung at " << Speed);
		FGuitarLevel Test;
		AGuitar* Guitar = Test.Level.SpawnPickup<AGuitar>(GuitarAt);
		// Differs from the default of 1, so the expected velocity shows that the factor scales the
		// knock-back, while the expected damage shows that it leaves the damage alone.
		Guitar->KnockBackFactor = 0.5f;
		Guitar->HitEnemySound = NewSound();
		Guitar->HapticFeedbackEffect = NewObject<UHapticFeedbackEffect_Base>(GetTransientPackage());
		Guitar->OnPickedUp(Test.Level.Right);
		// Set after the grab, so the grab can't alter the speed under test. The swing runs along Y
		// while the enemy stands along X, which keeps the knock-back direction apart from the shot
		// direction checked below.
		Guitar->MeshComponent->SetPhysicsLinearVelocity(FVector(0.f, Speed, 0.f));
		const float Mass = Guitar->MeshComponent->GetMass();
		ASSERT_GT(Mass, 0.f);
		APlaceablesTestEnemy* Enemy = Test.SpawnEnemy();
		const FVector EnemyVelocity = Enemy->GetCharacterMovement()->Velocity;

		Touch(Guitar, Enemy);
		ASSERT_GE(Enemy->Damages.Num(), 1);
		EXPECT_FLOAT_EQ(Enemy->Damages[0].Amount, 3.f) << "the base impact first";
		if (Speed > 0.f)
		{
			ASSERT_EQ(Enemy->Damages.Num(), 2);
			// Momentum times the guitar's Damage: at speed 100 a mass of 2 would give 2 * 100 * 3
			// = 600, and the knock-back below would be 0.5 * 2 * 100 = 100 along Y.
			EXPECT_NEAR(Enemy->Damages[1].Amount, Mass * Speed * 3.f, 1.e-2f);
			EXPECT_EQ(Enemy->Damages[1].DamageType, UPunchDamageType::StaticClass());
			EXPECT_EQ(Enemy->Damages[1].Causer, Guitar);
			EXPECT_TRUE(Enemy->Damages[1].ShotDirection.Equals((Enemy->GetActorLocation() - Test.Level.Right->GetActorLocation()).GetSafeNormal(), 1.e-4f)) << "from the hand to the enemy";
		}
		else
		{
			EXPECT_EQ(Enemy->Damages.Num(), 1) << "no momentum, no damage";
		}
		EXPECT_TRUE(Enemy->GetCharacterMovement()->Velocity.Equals(EnemyVelocity + FVector(0.f, 0.5f * Mass * Speed, 0.f), 1.e-2f));
		EXPECT_EQ(Guitar->Durability, 9) << "a hit costs durability even without momentum";
		EXPECT_EQ(AudioActorsPlaying(Test.Level.World(), Guitar->HitEnemySound).Num(), 1);
		EXPECT_EQ(Test.Level.HapticPlays(Guitar->HapticFeedbackEffect, EControllerHand::Right), 1);
	}
}

TEST(GuitarTests, ALyingGuitarDealsOnlyItsBaseDamageToAnEnemyButABulletStillWearsItDown)
{
	FGuitarLevel Test;
	AGuitar* Guitar = Test.Level.SpawnPickup<AGuitar>(GuitarAt);
	// The guitar moves fast but nobody holds it, so the missing second damage and knock-back
	// depend on the hold and not on a lack of momentum.
	Guitar->MeshComponent->SetPhysicsLinearVelocity(FVector(300.f, 0.f, 0.f));
	Guitar->HitBulletSound = NewSound();
	APlaceablesTestEnemy* Enemy = Test.SpawnEnemy();
	const FVector EnemyVelocity = Enemy->GetCharacterMovement()->Velocity;

	Touch(Guitar, Enemy);
	ASSERT_EQ(Enemy->Damages.Num(), 1);
	EXPECT_FLOAT_EQ(Enemy->Damages[0].Amount, 3.f);
	EXPECT_TRUE(Enemy->GetCharacterMovement()->Velocity.Equals(EnemyVelocity)) << "no knock-back";
	EXPECT_EQ(Guitar->Durability, 10);

	const FVector BulletAt(500.f, 0.f, 100.f);
	AActor* Bullet = Test.Level.World()->SpawnActor(AWeaponTestBullet::StaticClass(), &BulletAt);
	Touch(Guitar, Bullet);
	EXPECT_EQ(Guitar->Durability, 9);
	const TArray<AAudioActor*> Sounds = AudioActorsPlaying(Test.Level.World(), Guitar->HitBulletSound);
	ASSERT_EQ(Sounds.Num(), 1);
	EXPECT_TRUE(Sounds[0]->GetActorLocation().Equals(Guitar->GetActorLocation(), 0.01f));
	EXPECT_TRUE(Sounds[0]->GetActorRotation().Equals(FRotator(0.f, 1.f, 0.f), 0.01f));
	EXPECT_EQ(Sounds[0]->GetAttachParentActor(), nullptr) << "placed, not attached";

	// Durability is 9 from the bullet by now, so a touch wrongly counted here would show as 8 or
	// 7.
	Touch(Guitar, nullptr);
	Touch(Guitar, Guitar);
	EXPECT_EQ(Guitar->Durability, 9) << "nothing and itself cost nothing";
}

TEST(GuitarTests, AWornOutGuitarBreaksIntoItsPoolAndComesBackWithTenHitsWhateverContentSet)
{
	FGuitarLevel Test;
	AGuitar* Guitar = Test.Pooled();
	ASSERT_NE(Guitar, nullptr);
	Guitar->DestroyedSound = NewSound();
	// Two bullets are needed: the first takes 2 to 1 and must leave the guitar visible and the
	// breaking sound silent, the second takes 1 to 0 and breaks it.
	Guitar->Durability = 2;
	const FVector BulletAt(500.f, 0.f, 100.f);
	AActor* Bullet = Test.Level.World()->SpawnActor(AWeaponTestBullet::StaticClass(), &BulletAt);

	Touch(Guitar, Bullet);
	EXPECT_FALSE(Guitar->IsHidden());
	EXPECT_TRUE(AudioActorsPlaying(Test.Level.World(), Guitar->DestroyedSound).IsEmpty());
	Touch(Guitar, Bullet);
	EXPECT_EQ(Guitar->Durability, 0);
	EXPECT_TRUE(Guitar->IsHidden()) << "back in its pool";
	EXPECT_EQ(AudioActorsPlaying(Test.Level.World(), Guitar->DestroyedSound).Num(), 1);

	// Written while the guitar lies in the pool. Taking it out must overwrite the 4 with 10;
	// without that reset a broken guitar would come back with 0 hits left.
	Guitar->Durability = 4;
	ASSERT_EQ(Test.Pooled(), Guitar);
	EXPECT_EQ(Guitar->Durability, 10);
}

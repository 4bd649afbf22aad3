// Fire weapons in a hand: a trigger pull fires with its smoke, flash, haptic pulse, counter and recoil; the trigger
// and the hand ease back; an automatic gun stops firing when it is dropped; leaving the pool reloads; a held gun
// striking an enemy pulses the hand; a bullet knocks a held rifle or shotgun out of the hand; the shotgun's hammers.

#include "Core/Placeables/Weapons/FireWeapon.h"

#include "Core/Characters/BasicEnemy.h"
#include "Core/Damage/HealthComponent.h"
#include "Core/Damage/PunchDamageType.h"
#include "Core/Placeables/Weapons/Bullets/BulletCounter.h"
#include "Core/Placeables/Weapons/Rifle.h"
#include "Core/Placeables/Weapons/Shotgun.h"
#include "Components/ChildActorComponent.h"
#include "Particles/ParticleRecorder.h"
#include "PoolTestTypes.h"

#include "Cindermarrow/Weapons/FireWeaponTest.h"

namespace
{
	// Counts what a gun has sent out, bullets from the pool and particle activations, on top of
	// the base fixture's guns, hands and haptic records. A test usually configures a gun before it
	// begins play, puts it in a hand with Hold, and then pulls and releases the trigger through
	// OnShoot and OnStopShoot. Ticks in between let the cadence run and the moving parts ease
	// back.
	class FireWeaponTest : public FFireWeaponTest
	{
	protected:
		/** Test bullets out of their pool. */
		int32 BulletsOut() const
		{
			int32 Count = 0;
			for (TActorIterator<AWeaponTestBullet> It(World); It; ++It)
			{
				// The pool's bullets exist in the world from the start, so the actors alone say
				// nothing; only those not in the pool count as fired.
				Count += IsPooled(*It) ? 0 : 1;
			}
			return Count;
		}

		/** The particle activations of the template, in order. */
		TArray<FParticleRecord> Activations(const UParticleSystem* Template) const
		{
			TArray<FParticleRecord> Result;
			for (const FParticleRecord& Record : World->GetParticleRecorder()->GetRecords())
			{
				if (Record.Kind == EParticleRecordKind::Activated && Record.Template.Get() == Template)
				{
					Result.Add(Record);
				}
			}
			return Result;
		}
	};
}

TEST_F(FireWeaponTest, ATriggerPullFiresWithSmokeFlashPulseCounterAndRecoilAndTheTriggerAndHandEaseBack)
{
	UParticleSystem* Smoke = NewEffect();
	UParticleSystem* LastSmoke = NewEffect();
	UParticleSystem* Flash = NewEffect();
	UHapticFeedbackEffect_Base* Pulse = NewHaptic();
	ARifle* Rifle = SpawnWeapon<ARifle>(FVector(0.f, 0.f, 100.f), [&](ARifle& R)
	{
		R.ParticleSmoke = Smoke;
		R.ParticleSmokeOutBullets = LastSmoke;
		R.ParticleShoot = Flash;
		R.HapticFeedbackEffect = Pulse;
		// Two shots make the second pull the last one, which takes the other smoke and empties the
		// gun.
		R.ShootingComponent->NumberOfShots = 2;
		R.ShootingComponent->Cadence = 0.1f;
		// This offset moves the muzzle to (20, 0, 100), where the flash is expected below.
		R.ShootingComponent->SetRelativeLocation(FVector(20.f, 0.f, 0.f));
		R.BulletCounter->SetChildActorClass(ABulletCounter::StaticClass());
	});
	ACharacterTestHand* Hand = Hold(Rifle, EControllerHand::Left);
	ABulletCounter* Counter = Cast<ABulletCounter>(Rifle->BulletCounter->GetChildActor());
	ASSERT_NE(Counter, nullptr);
	TArray<FString> Timeline;
	// Listening starts once the gun is set up and in the hand, so the timeline holds only what the
	// pulls report.
	const FDelegateHandle Listening = World->OnGameplayEvent.AddLambda([&Timeline](const FString& Line) { Timeline.Add(Line); });

	Rifle->OnShoot();
	EXPECT_EQ(Timeline, TArray<FString>({ Rifle->GetName() + TEXT(" fires (1 left)") }));
	EXPECT_EQ(Rifle->ShootingComponent->ShotsLeft, 1);
	EXPECT_EQ(BulletsOut(), 1);
	ASSERT_EQ(Activations(Smoke).Num(), 1);
	EXPECT_EQ(Activations(Smoke)[0].Component->GetAttachParent(), Rifle->ShootingComponent) << "smoke rides on the muzzle";
	EXPECT_TRUE(Activations(Smoke)[0].bAutoDestroy);
	ASSERT_EQ(Activations(Flash).Num(), 1);
	EXPECT_TRUE(Activations(Flash)[0].Transform.GetLocation().Equals(FVector(20.f, 0.f, 100.f), 0.01f)) << "the flash stands at the muzzle";
	EXPECT_EQ(HapticPlays(Pulse, EControllerHand::Left), 1);
	EXPECT_EQ(Counter->Count, 1) << "the counter shows the shots left";
	EXPECT_FLOAT_EQ(MaterialParameter(Rifle, TEXT("OutOfBullets")), 0.f);
	EXPECT_TRUE(Hand->bWantsToShoot);
	EXPECT_TRUE(Hand->bWantsToRecoil);
	EXPECT_FLOAT_EQ(Rifle->DesiredRecoilAngle, 15.f);
	EXPECT_EQ(Rifle->Trigger->RelativeRotation, FRotator(-45.f, 0.f, 0.f));

	// While the trigger is held it stays pulled; the hand kicks up toward the recoil angle and then comes back.
	Tick(3);
	EXPECT_EQ(Rifle->Trigger->RelativeRotation, FRotator(-45.f, 0.f, 0.f));
	EXPECT_GT(Hand->HandMeshHolder->RelativeRotation.Pitch, 5.f);
	Rifle->OnStopShoot();
	EXPECT_FALSE(Hand->bWantsToShoot);
	// Long enough for the hand and trigger to settle, and also well over the cadence of 0.1
	// seconds, so the next pull is free to fire.
	TickFor(0.5);
	EXPECT_FALSE(Hand->bWantsToRecoil);
	EXPECT_FLOAT_EQ(Rifle->DesiredRecoilAngle, 0.f);
	EXPECT_NEAR(Rifle->Trigger->RelativeRotation.Pitch, 0.f, 1.f);

	// The last shot: the other smoke, and the gun shows it is empty.
	Rifle->OnShoot();
	EXPECT_EQ(Rifle->ShootingComponent->ShotsLeft, 0);
	EXPECT_EQ(Activations(LastSmoke).Num(), 1);
	EXPECT_EQ(Activations(Smoke).Num(), 1);
	EXPECT_FLOAT_EQ(MaterialParameter(Rifle, TEXT("OutOfBullets")), 1.f);
	EXPECT_EQ(Rifle->Trigger->GetMaterial(0), Rifle->MeshComponent->GetMaterial(0)) << "the trigger shares the gun's material";

	// A pull on the empty gun fires nothing and shows nothing.
	Rifle->OnStopShoot();
	// Waiting past the cadence leaves the empty gun as the only reason for the next pull to fire
	// nothing.
	TickFor(0.2);
	Rifle->OnShoot();
	// Three pulls, two shots: the bullets, flashes and pulses all stay at two.
	EXPECT_EQ(BulletsOut(), 2);
	EXPECT_EQ(Activations(Flash).Num(), 2);
	EXPECT_EQ(HapticPlays(Pulse, EControllerHand::Left), 2);
	EXPECT_EQ(Timeline.Num(), 2) << "one line per shot that fired";
	// The listener writes to the local Timeline, so it is removed while that array still exists.
	World->OnGameplayEvent.Remove(Listening);
}

TEST_F(FireWeaponTest, ADroppedAutomaticGunStopsFiring)
{
	ARifle* Rifle = SpawnWeapon<ARifle>(FVector(0.f, 0.f, 100.f), [](ARifle& R)
	{
		R.ShootingComponent->bIsAutomatic = true;
		R.ShootingComponent->Cadence = 0.1f;
		R.ShootingComponent->NumberOfShots = 30;
	});
	ACharacterTestHand* Hand = Hold(Rifle);
	Rifle->OnShoot();
	// At one shot every 0.1 seconds, shots at 0, 0.1 and 0.2 would leave 27 of 30. Allowing 28
	// tolerates the third coming a little late, but still needs more than the single shot of the
	// pull.
	TickFor(0.25);
	const int32 Left = Rifle->ShootingComponent->ShotsLeft;
	EXPECT_LE(Left, 28) << "automatic fire at its cadence";

	// Let go with the trigger still held: the hand never passes the release on.
	Hand->DropActor();
	EXPECT_FALSE(Hand->bWantsToShoot);
	TickFor(0.5);
	// Half a second is five times the cadence, so a gun that kept firing would have fewer shots
	// left by now.
	EXPECT_EQ(Rifle->ShootingComponent->ShotsLeft, Left);
}

TEST_F(FireWeaponTest, LeavingThePoolReloadsAndReadiesTheGun)
{
	ARifle* Rifle = SpawnWeapon<ARifle>(FVector(0.f, 0.f, 100.f), [](ARifle& R)
	{
		R.ShootingComponent->NumberOfShots = 12;
		// The long cadence keeps the gun unable to shoot after its one shot. No time passes before
		// Enable, so that call has to restore it.
		R.ShootingComponent->Cadence = 5.f;
		R.BulletCounter->SetChildActorClass(ABulletCounter::StaticClass());
	});
	Rifle->Shoot();
	Rifle->HealthComponent->Health = 1.f;
	ASSERT_FALSE(Rifle->ShootingComponent->bCanShoot);

	Rifle->Enable();
	EXPECT_EQ(Rifle->ShootingComponent->ShotsLeft, 12);
	EXPECT_TRUE(Rifle->ShootingComponent->bCanShoot);
	EXPECT_FALSE(Rifle->ShootingComponent->bTriggerHeld);
	EXPECT_FLOAT_EQ(Rifle->HealthComponent->Health, Rifle->HealthComponent->MaxHealth);
	const ABulletCounter* Counter = Cast<ABulletCounter>(Rifle->BulletCounter->GetChildActor());
	EXPECT_EQ(Counter->Count, 12);
	// A full count of 12 has a units digit of 2, hence 72 degrees, and a tens digit of 1, hence
	// 36. No tick has run, so the wheels cannot have turned there gradually.
	EXPECT_FLOAT_EQ(Counter->UnitsDigitAngle, 2 * 36.f) << "the wheels jump to the full count";
	EXPECT_FLOAT_EQ(Counter->TensDigitAngle, 36.f);
}

TEST_F(FireWeaponTest, AHeldGunStrikingAnEnemyPulsesTheHand)
{
	UHapticFeedbackEffect_Base* Punch = NewHaptic();
	ABasicEnemy* Enemy = Spawn<ABasicEnemy>(FVector(500.f, 0.f, 0.f));
	AActor* Crate = Spawn<APoolTestActor>(FVector(-500.f, 0.f, 0.f));
	const struct
	{
		const char* What;
		bool bHeld;
		AActor* Other;
		int32 Pulses;
	} Cases[] = {
		{ "held, on an enemy", true, Enemy, 1 },
		{ "held, on anything else", true, Crate, 0 },
		{ "lying free, on an enemy", false, Enemy, 0 },
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		ARifle* Rifle = SpawnWeapon<ARifle>();
		if (Case.bHeld)
		{
			// The pulse effect belongs to the hand, not to the gun, so a gun lying free has none
			// to play.
			Hold(Rifle)->OnPunchHapticEffect = Punch;
		}
		// The controller keeps its haptic calls from case to case, so each case is judged by the
		// increase.
		const int32 Before = HapticPlays(Punch);
		// The contact is handed over directly, which is why the enemy and the crate can stand 500
		// units away.
		Rifle->HitActor(Rifle->MeshComponent, Case.Other, nullptr, FVector::ZeroVector, FHitResult());
		EXPECT_EQ(HapticPlays(Punch) - Before, Case.Pulses);
		Rifle->Destroy();
	}
}

TEST_F(FireWeaponTest, ABulletKnocksAHeldRifleOrShotgunOutOfTheHandAndNothingElseDoes)
{
	USoundWave* DropSound = NewSound();
	const struct
	{
		const char* What;
		UClass* Class;
		bool bHeld;
		UClass* DamageType;
		bool bDropped;
	} Cases[] = {
		{ "a held rifle, a bullet", ARifle::StaticClass(), true, UBulletDamageType::StaticClass(), true },
		{ "a held shotgun, a bullet", AShotgun::StaticClass(), true, UBulletDamageType::StaticClass(), true },
		{ "a held rifle, a punch", ARifle::StaticClass(), true, UPunchDamageType::StaticClass(), false },
		{ "a rifle lying in the level, a bullet", ARifle::StaticClass(), false, UBulletDamageType::StaticClass(), false },
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// The cast gives both branches the common type AFireWeapon*, as the conditional needs; the
		// settings are made per class because SpawnWeapon passes the concrete type to its
		// callback.
		AFireWeapon* Weapon = Case.Class == ARifle::StaticClass()
			? static_cast<AFireWeapon*>(SpawnWeapon<ARifle>(FVector(0.f, 0.f, 100.f), [&](ARifle& W) { W.DropObjectSound = DropSound; }))
			: SpawnWeapon<AShotgun>(FVector(0.f, 0.f, 100.f), [&](AShotgun& W) { W.DropObjectSound = DropSound; });
		ACharacterTestHand* Hand = Case.bHeld ? Hold(Weapon) : nullptr;
		// Hit applies 5 points of damage, and the weapon reports the same 5 whether or not it is
		// knocked loose.
		EXPECT_FLOAT_EQ(Hit(Weapon, Case.DamageType), 5.f) << "the amount comes back unchanged";
		EXPECT_EQ(Weapon->GetIsPickedUp(), Case.bHeld && !Case.bDropped);
		if (Hand)
		{
			EXPECT_EQ(Hand->HasActorInHand(), !Case.bDropped);
		}
		EXPECT_EQ(Playing(DropSound).Num(), Case.bDropped ? 1 : 0);
		EXPECT_FLOAT_EQ(Weapon->HealthComponent->Health, Weapon->HealthComponent->MaxHealth) << "weapons take no health";
		Weapon->Destroy();
		// Lets the drop sound run out, since the punch case that follows a dropped shotgun expects
		// none to be playing.
		TickFor(1.1);
	}
}

TEST_F(FireWeaponTest, TheShotgunCocksBothHammersOnAPullAndTheyEaseBack)
{
	AShotgun* Shotgun = SpawnWeapon<AShotgun>();
	EXPECT_EQ(Shotgun->HammerR->GetAttachSocketName(), FName("hammer_r"));
	EXPECT_EQ(Shotgun->HammerL->GetAttachSocketName(), FName("hammer_l"));
	Hold(Shotgun);
	Shotgun->OnShoot();
	EXPECT_EQ(Shotgun->HammerL->RelativeRotation, FRotator(-50.f, 0.f, 0.f));
	EXPECT_EQ(Shotgun->HammerR->RelativeRotation, FRotator(-50.f, 0.f, 0.f));
	Tick();
	// The trigger is never released in this test, so the hammers ease back even while it is held,
	// unlike the rifle's trigger.
	EXPECT_GT(Shotgun->HammerR->RelativeRotation.Pitch, -50.f);
	TickFor(1.0);
	EXPECT_NEAR(Shotgun->HammerL->RelativeRotation.Pitch, 0.f, 0.5f);
	EXPECT_NEAR(Shotgun->HammerR->RelativeRotation.Pitch, 0.f, 0.5f);
}

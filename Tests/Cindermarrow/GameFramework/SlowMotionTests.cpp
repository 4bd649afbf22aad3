// Slow motion: the easing of the world's dilation, which activations are taken and how their timers end the effect,
// the player's actors kept in real time, the low-health effect, and the trigger sphere.

#include "Core/GameFramework/SlowMotionActorEnabler.h"
#include "Core/GameFramework/SlowMotionManager.h"

#include "../Characters/PlayerTest.h"
#include "Components/SphereComponent.h"
#include "Core/Characters/MotionControllerProjectilePath.h"
#include "Core/Characters/RollingSkull.h"
#include "Core/Damage/HealthComponent.h"
#include "Core/Placeables/Weapons/Bullets/Bullet.h"
#include "Core/Placeables/Weapons/Revolver.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Support/BareWorld.h"
#include "WeaponTestTypes.h"

#include <gtest/gtest.h>

namespace
{
	// Drives the slow-motion manager in two ways: direct updates with a chosen time step, where
	// exact easing values matter, and world ticks, where its timers matter. Settings reach it
	// through the static activation call, which finds the manager by its static instance, so the
	// fixture spawns one before each test. A setting built here without speeds never moves the
	// dilation from 1, which lets the timer tests count plain game time. The last test needs a
	// whole player level and spawns its own manager there.
	FSlowMotionSetting Setting(float Duration, float Target, float SlowdownSpeed = 0.f, float SpeedupSpeed = 0.f)
	{
		FSlowMotionSetting Result;
		Result.TimeDilationDuration = Duration;
		Result.TimeDilationSlowdownTarget = Target;
		Result.TimeDilationSlowdownSpeed = SlowdownSpeed;
		Result.TimeDilationSpeedupSpeed = SpeedupSpeed;
		return Result;
	}

	class SlowMotionTest : public FBareWorldTest
	{
	protected:
		// The base class has to run first, as the manager is spawned into the world it prepares.
		void SetUp() override
		{
			FBareWorldTest::SetUp();
			Manager = Spawn<ASlowMotionManager>();
			ASSERT_EQ(ASlowMotionManager::Instance, Manager);
		}

		float Dilation() const { return UGameplayStatics::GetGlobalTimeDilation(Manager); }

		ASlowMotionManager* Manager = nullptr;
	};
}

TEST_F(SlowMotionTest, DilationStepsTowardTheTargetSnapsWithinAStepAndEasesBackAfterTheEffect)
{
	FSlowMotionSetting Slow = Setting(100.f, 0.2f, 2.f, 3.f);
	ASlowMotionManager::ActivateSlowMotionEffect(Slow);
	// Each step may move 2 * 0.1 = 0.2, so the value goes 1, 0.8, 0.6, 0.4, 0.2 and then stays at
	// the target instead of passing it.
	const float Expected[] = { 0.8f, 0.6f, 0.4f, 0.2f, 0.2f };
	for (const float Value : Expected)
	{
		// Called directly, so the step is exactly 0.1; a world tick would bring its own step and
		// could also fire the end timer.
		Manager->UpdateSlowMotionEffect(0.1f);
		EXPECT_NEAR(Dilation(), Value, 1e-5f);
		EXPECT_NEAR(Manager->EffectValue, Value, 1e-5f);
	}

	// Back up at the last setting's speed-up rate; the last step snaps onto 1.
	Manager->DeactivateSlowMotionEffect();
	// Each step may now move 3 * 0.1 = 0.3: 0.2, 0.5, 0.8, and then 1 rather than 1.1.
	Manager->UpdateSlowMotionEffect(0.1f);
	EXPECT_NEAR(Dilation(), 0.5f, 1e-5f);
	Manager->UpdateSlowMotionEffect(0.1f);
	EXPECT_NEAR(Dilation(), 0.8f, 1e-5f);
	Manager->UpdateSlowMotionEffect(0.1f);
	EXPECT_FLOAT_EQ(Dilation(), 1.f);
}

TEST_F(SlowMotionTest, OnlyADeeperSettingReplacesARunningOneAndTheFirstTimerEndsTheEffect)
{
	// Speeds of 0 keep the dilation at 1, so the timers run on undilated game time.
	FSlowMotionSetting First = Setting(10.f, 0.2f);  // ends after 2 s
	// If this were taken, its timer of 1 * 0.5 = 0.5 s would end the effect long before the 170
	// ticks are over.
	FSlowMotionSetting Shallower = Setting(1.f, 0.5f);
	FSlowMotionSetting Deeper = Setting(100.f, 0.1f);  // would end after 10 s
	ASlowMotionManager::ActivateSlowMotionEffect(First);
	ASlowMotionManager::ActivateSlowMotionEffect(Shallower);
	EXPECT_FLOAT_EQ(Manager->CurrentSetting.TimeDilationSlowdownTarget, 0.2f) << "a shallower setting is ignored";
	ASlowMotionManager::ActivateSlowMotionEffect(Deeper);
	EXPECT_FLOAT_EQ(Manager->CurrentSetting.TimeDilationSlowdownTarget, 0.1f);

	// These ticks stay just short of the first setting's 2 s, and the 20 that follow pass it,
	// still far from the deeper setting's 10 s.
	Tick(170);
	EXPECT_TRUE(Manager->bIsActive);
	Tick(20);
	EXPECT_FALSE(Manager->bIsActive) << "the first setting's timer ends the deeper one too";
	EXPECT_FLOAT_EQ(Manager->CurrentSetting.TimeDilationSlowdownTarget, 0.1f) << "the last setting is kept";
}

TEST_F(SlowMotionTest, AnEffectWithoutLengthRunsUntilAnotherTimerFiresAndTargetsOfZeroAreRefused)
{
	// A duration of 0 gives a length of 0 * 0.5 = 0, for which no end timer is set; it does not
	// end the effect at once.
	FSlowMotionSetting Endless = Setting(0.f, 0.5f);
	ASlowMotionManager::ActivateSlowMotionEffect(Endless);
	Tick(900);
	EXPECT_TRUE(Manager->bIsActive);

	// The target has to be below the running 0.5 or the setting would be ignored, and its timer
	// with it.
	FSlowMotionSetting Short = Setting(2.f, 0.25f);  // ends after 0.5 s
	ASlowMotionManager::ActivateSlowMotionEffect(Short);
	Tick(50);
	EXPECT_FALSE(Manager->bIsActive);

	// By depth alone both targets would beat any valid setting, so they need their own refusal.
	// The high speeds make a wrongly accepted one show in the dilation at the next update.
	for (const float Target : { 0.f, -0.5f })
	{
		FSlowMotionSetting Bad = Setting(10.f, Target, 10.f, 10.f);
		ASlowMotionManager::ActivateSlowMotionEffect(Bad);
		EXPECT_FALSE(Manager->bIsActive) << Target;
	}
	Manager->UpdateSlowMotionEffect(0.1f);
	EXPECT_FLOAT_EQ(Dilation(), 1.f);
}

TEST_F(SlowMotionTest, WithoutAManagerNothingStartsAndTheEnablerIgnoresOtherActors)
{
	// Set up before the enabler is spawned, as the enabler's sphere refers to a collision profile
	// by name.
	FScopedProjectCollision Collision;
	ASlowMotionActorEnabler* Enabler = Spawn<ASlowMotionActorEnabler>(FVector(0.f, 0.f, 500.f));
	EXPECT_EQ(Enabler->GetRootComponent(), Enabler->SlowMotionDetectionSphere);
	EXPECT_EQ(Enabler->SlowMotionDetectionSphere->GetCollisionProfileName(), FName("SlowMotion"));

	AActor* Other = Spawn<AActor>();
	// The handler is called directly, with a plain actor and then with none. The manager is
	// present, so a wrong activation would show.
	Enabler->OnSlowMotionSphereOverlap(Enabler->SlowMotionDetectionSphere, Other, nullptr, 0, false, FHitResult());
	Enabler->OnSlowMotionSphereOverlap(Enabler->SlowMotionDetectionSphere, nullptr, nullptr, 0, false, FHitResult());
	EXPECT_FALSE(Manager->bIsActive);

	Manager->Destroy();
	EXPECT_EQ(ASlowMotionManager::Instance, nullptr);
	FSlowMotionSetting Slow = Setting(10.f, 0.5f);
	ASlowMotionManager::ActivateSlowMotionEffect(Slow);
	AWeaponTestBullet* Bullet = Spawn<AWeaponTestBullet>();
	ASSERT_NE(Bullet, nullptr);
	// A valid setting on an accepted kind of actor, so that the missing manager is the one reason
	// for nothing to start.
	Bullet->BulletSlowMotionSetting = Slow;
	Enabler->OnSlowMotionSphereOverlap(Enabler->SlowMotionDetectionSphere, Bullet, nullptr, 0, false, FHitResult());
	EXPECT_FALSE(Manager->bIsActive);
}

TEST_F(SlowMotionTest, ABulletOrASkullEnteringTheSphereStartsItsOwnSetting)
{
	FScopedProjectCollision Collision;
	ASlowMotionActorEnabler* Enabler = Spawn<ASlowMotionActorEnabler>(FVector(0.f, 0.f, 500.f));
	Enabler->SlowMotionDetectionSphere->SetSphereRadius(100.f);

	AWeaponTestBullet* Bullet = Spawn<AWeaponTestBullet>(FVector(0.f, 0.f, 2000.f));
	ASSERT_NE(Bullet, nullptr);
	Bullet->BulletSlowMotionSetting = Setting(10.f, 0.4f);
	// The bullet starts 1500 above the sphere's centre, well outside its radius of 100. The move
	// is swept, so the overlap comes from the engine and not from a direct call.
	Bullet->SetActorLocation(FVector(0.f, 0.f, 500.f), true);
	Tick();
	ASSERT_TRUE(Manager->bIsActive) << "the bullet's move into the sphere overlaps it";
	EXPECT_FLOAT_EQ(Manager->CurrentSetting.TimeDilationSlowdownTarget, 0.4f);

	ARollingSkull* Skull = Spawn<ARollingSkull>(FVector(0.f, 0.f, 3000.f));
	ASSERT_NE(Skull, nullptr);
	Skull->SkullSlowMotionSetting = Setting(10.f, 0.3f);
	// The skull stands far away, so only this call can start its setting. Its 0.3 must be deeper
	// than the bullet's running 0.4 to replace it.
	Enabler->OnSlowMotionSphereOverlap(Enabler->SlowMotionDetectionSphere, Skull, nullptr, 0, false, FHitResult());
	EXPECT_FLOAT_EQ(Manager->CurrentSetting.TimeDilationSlowdownTarget, 0.3f);
}

TEST(SlowMotionPlayerTests, ThePlayersActorsKeepRealTimeAndTheLowHealthEffectFadesInAndOut)
{
	// Away from the level's opening starts, the pawn begins with a revolver in each holster.
	FPlayerLevel Level(FInputSession(), FName("Town"));
	UMaterial* PostProcess = NewObject<UMaterial>(GetTransientPackage());
	AMotionControllerPawn* Pawn = Level.SpawnPawn([&](AMotionControllerPawn& P)
	{
		P.MotionControllerClass = ACharacterTestHand::StaticClass();
		P.RevolverClass = ARevolver::StaticClass();
		P.TeleportProjectilePathClass = AMotionControllerProjectilePath::StaticClass();
		P.PostProcessMaterial = PostProcess;
		P.DamageUntilLowHealthEffect = 25.f;
	});
	ASSERT_NE(Pawn, nullptr);
	ASSERT_NE(Pawn->LeftController, nullptr);
	ASSERT_NE(Pawn->RightController, nullptr);
	// Assigned by hand so that both hands have a throw path to check; the list of player actors
	// below must hold no null.
	Pawn->LeftController->ThrowProjectilePath = Level.World()->SpawnActor<AMotionControllerProjectilePath>();
	Pawn->RightController->ThrowProjectilePath = Level.World()->SpawnActor<AMotionControllerProjectilePath>();
	ASlowMotionManager* Manager = Level.World()->SpawnActor<ASlowMotionManager>();
	ASSERT_NE(Manager, nullptr);

	// At a speed of 100 one update of 0.1 s may move by 10, far more than the 0.75 needed, so a
	// single update reaches 0.25.
	FSlowMotionSetting Quarter = Setting(100.f, 0.25f, 100.f, 100.f);
	ASlowMotionManager::ActivateSlowMotionEffect(Quarter);
	Manager->UpdateSlowMotionEffect(0.1f);
	const AActor* PlayerActors[] = { Pawn, Pawn->LeftController, Pawn->LeftController->ThrowProjectilePath, Pawn->LeftRevolver,
		Pawn->RightController, Pawn->RightController->ThrowProjectilePath, Pawn->RightRevolver, Pawn->TeleportProjectilePath };
	for (int32 Index = 0; Index < int32(std::size(PlayerActors)); ++Index)
	{
		const AActor* Actor = PlayerActors[Index];
		ASSERT_NE(Actor, nullptr) << "player actor " << Index;
		// An actor's time runs at the world's dilation times its own: 0.25 * 4 = 1, which is real
		// time.
		EXPECT_FLOAT_EQ(Actor->CustomTimeDilation, 4.f) << *Actor->GetName();
	}
	UMaterialInstanceDynamic* Material = Pawn->DynamicPostProcessMaterial;
	ASSERT_NE(Material, nullptr);
	EXPECT_FLOAT_EQ(Material->K2_GetScalarParameterValue(TEXT("TimeDilation")), 0.25f);
	EXPECT_FLOAT_EQ(Material->K2_GetScalarParameterValue(TEXT("DamageAmount")), 0.f);

	// Health at the threshold: the effect reaches 1 in 2/3 of a second of the manager's time, and falls as fast.
	Pawn->HealthComponent->Health = 25.f;
	// The effect moves 1.5 per second, so a third of a second adds 0.5. The step counts in full
	// and is not scaled by the dilation of 0.25.
	Manager->UpdateSlowMotionEffect(1.f / 3.f);
	EXPECT_NEAR(Pawn->CurrentLowHealthEffect, 0.5f, 1e-5f);
	Manager->UpdateSlowMotionEffect(1.f / 3.f);
	EXPECT_FLOAT_EQ(Pawn->CurrentLowHealthEffect, 1.f);
	EXPECT_FLOAT_EQ(Material->K2_GetScalarParameterValue(TEXT("DamageAmount")), 1.f);
	// One point above the threshold is enough to turn the effect around, while exactly 25 still
	// counted as low: 1 falls by 0.5 to 0.5.
	Pawn->HealthComponent->Health = 26.f;
	Manager->UpdateSlowMotionEffect(1.f / 3.f);
	EXPECT_NEAR(Pawn->CurrentLowHealthEffect, 0.5f, 1e-5f);
}

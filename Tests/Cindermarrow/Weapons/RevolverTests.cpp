// The revolver and its holster: a revolver grabbed in the level joins the player's holster; binding sets the drive up and reloads; the drive's strength held, dropped, snapped
// and in slow motion; a drop at the holster snaps at once, elsewhere after a second, and a catch in between cancels
// that snap; pushing the revolver into a holster reloads it; bullet hits wear its durability down in the holster too
// and knock it out of the hand; the automatic bonus; the moving parts; grab listeners hearing one grab; and
// a revolver without its dynamic material yet.

#include "Core/Placeables/Weapons/Revolver.h"

#include "Core/Damage/PunchDamageType.h"
#include "Particles/ParticleSystemComponent.h"

#include "Cindermarrow/Characters/HandTest.h"
#include "Cindermarrow/Weapons/FireWeaponTest.h"

namespace
{
	// Googletest builds a new fixture for each test, so the sounds, haptics and trail below are
	// fresh objects and the counts of playing sounds start at zero. Holster stays null until a
	// test or SpawnHolstered sets it.
	class RevolverTest : public FFireWeaponTest
	{
	protected:
		/** A revolver at the location with a magazine of 10, a short cadence, the test's sounds and haptics and a
		 *  looping trail. */
		ARevolver* SpawnRevolver(const FVector& Location, bool bWithMaterial = true)
		{
			return SpawnWeapon<ARevolver>(Location, [this](ARevolver& R)
			{
				// Half of the 0.02 s that Fire waits, so each Fire finds the gun ready again.
				R.ShootingComponent->Cadence = 0.01f;
				R.HapticFeedbackEffect = KnockedOut;
				R.ReloadFeedbackEffect = Reloaded;
				R.DropObjectSound = DropSound;
				R.BonusSoundWave = BonusSound;
				R.PSRevolverTrail->SetTemplate(Trail);
			}, bWithMaterial);
		}

		/** A revolver at the location bound to a holster at (0, 0, 100) that has no drive, so the revolver stays
		 *  where it is put. */
		ARevolver* SpawnHolstered(const FVector& Location)
		{
			// Replaces the fixture's Holster pointer without destroying the old actor; a test that
			// calls this repeatedly has to destroy the earlier holster itself.
			Holster = Spawn<AWeaponTestHolster>(FVector(0.f, 0.f, 100.f));
			ARevolver* Revolver = SpawnRevolver(Location);
			Revolver->SetupHolster(Holster->Sphere, nullptr);
			return Revolver;
		}

		/** Fires one shot as with the trigger held, once the cadence allows. */
		void Fire(ARevolver* Revolver) const
		{
			// The wait comes before the shot, so on return no time has passed since it, and a test
			// can drop the gun or check its state at that very moment.
			TickFor(0.02);
			Revolver->Shoot();
			// Releases the trigger, so that under the automatic bonus the gun doesn't go on firing
			// during later ticks and spoil the shot counts.
			Revolver->ShootingComponent->StopShooting();
		}

		static int32 ShotsLeft(const ARevolver* Revolver) { return Revolver->ShootingComponent->ShotsLeft; }
		// Returns a reference into the live constraint, so values read through it after a tick are
		// the current ones and not a snapshot.
		static const FConstraintInstance& Drive(const AWeaponTestHolster* Holster) { return Holster->Constraint->ConstraintInstance; }

		AWeaponTestHolster* Holster = nullptr;
		UHapticFeedbackEffect_Base* KnockedOut = NewHaptic();
		UHapticFeedbackEffect_Base* Reloaded = NewHaptic();
		USoundWave* DropSound = NewSound();
		USoundWave* BonusSound = NewSound();
		// The effect loops so that it can't run out by itself: an inactive trail then means the
		// revolver switched it off.
		UParticleSystem* Trail = [] { UParticleSystem* Effect = NewEffect(); Effect->bLooping = true; return Effect; }();
	};
}

TEST_F(RevolverTest, BindingToAHolsterSetsTheDriveUpReloadsAndLeavesTheDriveToPullItIn)
{
	Holster = Spawn<AWeaponTestHolster>(FVector(0.f, 0.f, 100.f));
	ARevolver* Revolver = SpawnRevolver(FVector(100.f, 0.f, 100.f));
	// One round is spent before binding, since a reload of a full magazine would leave nothing to
	// see: 10 to 9 here, back to 10 after SetupHolster.
	Fire(Revolver);
	ASSERT_EQ(ShotsLeft(Revolver), 9);

	Revolver->SetupHolster(Holster->Sphere, Holster->Constraint);
	const FConstraintInstance& C = Drive(Holster);
	EXPECT_TRUE(C.bLinearPositionDriveX && C.bLinearPositionDriveY && C.bLinearPositionDriveZ);
	EXPECT_TRUE(C.LinearXMotion == LCM_Free && C.LinearYMotion == LCM_Free && C.LinearZMotion == LCM_Free);
	EXPECT_EQ(C.AngularDriveMode, EAngularDriveMode::SLERP);
	EXPECT_TRUE(C.bSlerpPositionDrive && C.bSlerpVelocityDrive);
	EXPECT_TRUE(C.AngularOrientationTarget.Equals(FRotator(0.f, -90.f, 0.f), 1.e-3f));
	// The order matters: the revolver is the first constrained component and the holster's sphere
	// the second.
	EXPECT_EQ(Holster->Constraint->GetConstrainedComponent(0), Revolver->MeshComponent);
	EXPECT_EQ(Holster->Constraint->GetConstrainedComponent(1), Holster->Sphere);
	EXPECT_EQ(ShotsLeft(Revolver), 10) << "snapped in and reloaded";
	// Binding snaps and reloads but must not leave the revolver moved. It is still 100 cm away
	// here, and only the drive brings it in during the ticks that follow.
	EXPECT_TRUE(Revolver->GetActorLocation().Equals(FVector(100.f, 0.f, 100.f), 0.01f)) << "back where it was";

	TickFor(3.0);
	EXPECT_LT(FVector::Dist(Revolver->GetActorLocation(), Holster->GetActorLocation()), 20.f) << "pulled into the holster";
}

TEST_F(RevolverTest, TheDriveIsWeakWhileHeldOrFlyingBackAndRampsUpOnceSnappedScaledForSlowMotion)
{
	Holster = Spawn<AWeaponTestHolster>(FVector(0.f, 0.f, 100.f));
	ARevolver* Revolver = SpawnRevolver(FVector(0.f, 0.f, 100.f));
	Revolver->SetupHolster(Holster->Sphere, Holster->Constraint);

	// Snapped: 10 + 400 per second toward 10000.
	TickFor(1.0);
	// After one second the ramp gives 10 + 400 * 1 = 410. The tolerance of 10 equals 0.025 s of
	// ramp, which absorbs the frames at either end.
	const float Ramped = Drive(Holster).LinearDriveStiffness;
	EXPECT_NEAR(Ramped, 410.f, 10.f);
	// Stiffness and damping, linear and angular, share one strength, so these three are compared
	// with the measured value and not with 410.
	EXPECT_FLOAT_EQ(Drive(Holster).LinearDriveDamping, Ramped);
	EXPECT_FLOAT_EQ(Drive(Holster).AngularDriveStiffness, Ramped);
	EXPECT_FLOAT_EQ(Drive(Holster).AngularDriveDamping, Ramped);
	EXPECT_FLOAT_EQ(Drive(Holster).LinearDriveForceLimit, 0.f);

	ACharacterTestHand* Hand = Hold(Revolver);
	// The strength is recomputed on a tick, so the check needs one frame after the grab.
	Tick();
	EXPECT_FLOAT_EQ(Drive(Holster).LinearDriveStiffness, 10.f) << "held";
	EXPECT_FALSE(Drive(Holster).bLinearPositionDriveX) << "the drive is off while held";

	// Half speed: the strength is divided by the square of the dilation.
	UGameplayStatics::SetGlobalTimeDilation(World, 0.5f);
	// 10 / (0.5 * 0.5) = 40.
	Tick();
	EXPECT_FLOAT_EQ(Drive(Holster).LinearDriveStiffness, 40.f);
	UGameplayStatics::SetGlobalTimeDilation(World, 1.f);

	// Dropped far from the holster: weak until it snaps.
	Revolver->SetActorLocation(FVector(0.f, 300.f, 100.f), false, nullptr, ETeleportType::TeleportPhysics);
	// A frame passes at the far place before the drop, so the revolver no longer counts as
	// touching the holster. Otherwise the drop would snap it at once and the strength would start
	// to ramp.
	Tick();
	Hand->DropActor();
	// Checked before the next tick: the drop itself switches the drive back on, while the strength
	// follows with the tick after it.
	EXPECT_TRUE(Drive(Holster).bLinearPositionDriveX);
	Tick();
	EXPECT_FLOAT_EQ(Drive(Holster).LinearDriveStiffness, 10.f) << "flying back";
}

TEST_F(RevolverTest, DroppedAtTheHolsterItSnapsAtOnceElsewhereAfterASecond)
{
	// No drive: the revolver stays where it is let go.
	const struct
	{
		const char* What;
		FVector DropAt;
		// Also tells which of the two timelines applies: a snap at the drop, or one a second
		// later.
		bool bReloadedAtOnce;
	} Cases[] = {
		{ "touching the holster", FVector(0.f, 0.f, 100.f), true },
		{ "away from it", FVector(0.f, 300.f, 100.f), false },
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// Spawned where it will be dropped, because without a drive nothing moves it between the
		// grab and the drop.
		ARevolver* Revolver = SpawnHolstered(Case.DropAt);
		// Gives the overlap with the holster a frame to register before the grab and the drop
		// depend on it.
		Tick();
		ACharacterTestHand* Hand = Hold(Revolver);
		Fire(Revolver);
		ASSERT_EQ(ShotsLeft(Revolver), 9);

		Hand->DropActor();
		EXPECT_TRUE(Revolver->PSRevolverTrail->IsActive()) << "the trail shows the way back";
		EXPECT_EQ(ShotsLeft(Revolver), Case.bReloadedAtOnce ? 10 : 9);
		// The waits bracket the one-second snap: at 0.9 s the far revolver must still have 9
		// shots, at 1.1 s it must have 10.
		TickFor(0.9);
		EXPECT_EQ(ShotsLeft(Revolver), Case.bReloadedAtOnce ? 10 : 9);
		TickFor(0.2);
		EXPECT_EQ(ShotsLeft(Revolver), 10);
		// Brings the total to 1.65 s. The late snap at 1 s ends its trail at 1.5 s, the immediate
		// one at 0.5 s, so both trails must be off by now.
		TickFor(0.55);
		EXPECT_FALSE(Revolver->PSRevolverTrail->IsActive()) << "the trail ends half a second after the snap";
		// Both actors go before the next case, which puts a new holster in the same place; a
		// leftover one could be touched as well.
		Revolver->Destroy();
		Holster->Destroy();
	}
}

TEST_F(RevolverTest, CatchingItBeforeThePendingSnapKeepsItFromReloadingInTheHand)
{
	ARevolver* Revolver = SpawnHolstered(FVector(0.f, 300.f, 100.f));
	ACharacterTestHand* Hand = Hold(Revolver);
	Fire(Revolver);
	Hand->DropActor();
	// Half of the one-second delay, so the snap is still pending when the hand catches the
	// revolver.
	TickFor(0.5);

	// OnPickedUp is called directly here, so the test fills in what the hand holds first; the grab
	// then finds hand and revolver in agreement.
	Hand->AttachedObject = Revolver;
	Revolver->OnPickedUp(Hand);
	Fire(Revolver);
	ASSERT_EQ(ShotsLeft(Revolver), 8);
	// Runs well past the moment the cancelled snap was due. Had it survived, the count would jump
	// from 8 to 10 and the reload haptic would play.
	TickFor(1.0);
	EXPECT_EQ(ShotsLeft(Revolver), 8);
	EXPECT_EQ(HapticPlays(Reloaded), 0);
}

TEST_F(RevolverTest, PushingItIntoAHolsterReloadsItEvenInTheHand)
{
	ARevolver* Revolver = SpawnHolstered(FVector(0.f, 300.f, 100.f));
	ACharacterTestHand* Hand = Hold(Revolver);
	Fire(Revolver);
	Fire(Revolver);
	ASSERT_EQ(ShotsLeft(Revolver), 8);

	// 5 cm off the holster's centre, so it counts as pushed in without being exactly aligned.
	Revolver->SetActorLocation(FVector(0.f, 5.f, 100.f));
	Tick(2);
	EXPECT_EQ(ShotsLeft(Revolver), 10);
	// Exactly one reload although the revolver spends two frames inside: entering the holster
	// triggers it, not staying there.
	EXPECT_EQ(HapticPlays(Reloaded), 1) << "the hand feels the reload";

	// Out of the holster again: a drop there no longer counts as touching it.
	Revolver->SetActorLocation(FVector(0.f, 300.f, 100.f));
	Tick(2);
	Fire(Revolver);
	Hand->DropActor();
	// Read right after the drop: a snap at once would have restored 10. The delayed snap is still
	// to come and isn't waited for.
	EXPECT_EQ(ShotsLeft(Revolver), 9);
}

TEST_F(RevolverTest, BulletHitsWearItsDurabilityDownInTheHolsterTooAndKnockItOutOfTheHandAtZero)
{
	ARevolver* Revolver = SpawnHolstered(FVector(0.f, 0.f, 100.f));
	ASSERT_FLOAT_EQ(Revolver->CurrentDurabilityOnHand, 3.f);

	// The punch returns 5 just as a bullet hit does, so the return value doesn't tell whether
	// durability was spent; the counter has to be checked separately.
	EXPECT_FLOAT_EQ(Hit(Revolver, UPunchDamageType::StaticClass()), 5.f);
	EXPECT_FLOAT_EQ(Revolver->CurrentDurabilityOnHand, 3.f) << "only bullets count";
	EXPECT_TRUE(Playing(DropSound).IsEmpty());

	EXPECT_FLOAT_EQ(Hit(Revolver), 5.f);
	EXPECT_GT(Revolver->MeshComponent->GetPhysicsLinearVelocity().Z, 0.f) << "each hit pushes it up";
	EXPECT_EQ(Playing(DropSound).Num(), 1);
	// The second bullet hit: 3 to 2 to 1. The revolver is still unheld, so the count must carry
	// over into the hand for the next hit to be the last.
	Hit(Revolver);
	EXPECT_FLOAT_EQ(Revolver->CurrentDurabilityOnHand, 1.f) << "counted in the holster";

	ACharacterTestHand* Hand = Hold(Revolver);
	Hit(Revolver);
	EXPECT_FALSE(Hand->HasActorInHand()) << "the next hit in the hand knocks it out at once";
	EXPECT_FALSE(Revolver->GetIsPickedUp());
	EXPECT_EQ(HapticPlays(KnockedOut), 1);
	// Being knocked out refills the counter, so the next holder starts with 3 hits again.
	EXPECT_FLOAT_EQ(Revolver->CurrentDurabilityOnHand, 3.f);
}

TEST_F(RevolverTest, TheAutomaticBonusIsNotToppedUpByTheHolsterAndEndsAtTheReloadAfterItsLastShot)
{
	ARevolver* Revolver = SpawnHolstered(FVector(0.f, 0.f, 100.f));
	UShootingComponent* Muzzle = Revolver->ShootingComponent;

	Revolver->ActivateAutomaticBonus();
	EXPECT_TRUE(Muzzle->bIsAutomatic);
	// The bonus replaces the magazine of 10 with 30 shots instead of adding to it.
	EXPECT_EQ(ShotsLeft(Revolver), 30);
	EXPECT_FLOAT_EQ(MaterialParameter(Revolver, TEXT("Bonus")), 1.f);
	const TArray<AAudioActor*> Bonus = Playing(BonusSound);
	ASSERT_EQ(Bonus.Num(), 1);
	EXPECT_EQ(Bonus[0]->GetRootComponent()->GetAttachParent(), Holster->Sphere) << "heard at the holster";

	Fire(Revolver);
	// An ordinary snap would reload to the full magazine. During the bonus it must leave 29 as it
	// is and keep automatic fire on.
	Revolver->SnapToHolder(false);
	EXPECT_EQ(ShotsLeft(Revolver), 29) << "bonus shots are never topped up";
	EXPECT_TRUE(Muzzle->bIsAutomatic);
	Revolver->ActivateAutomaticBonus();
	EXPECT_EQ(ShotsLeft(Revolver), 30) << "a second bonus starts over";

	// The last bonus shot opens the revolver; the next reload ends the bonus.
	Muzzle->ShotsLeft = 1;
	// The count was set to 1 to spare 29 more shots, so this one empties the bonus magazine.
	Fire(Revolver);
	ASSERT_EQ(ShotsLeft(Revolver), 0);
	// The material loses its bonus look with the last shot, before any reload, while the return to
	// single fire is checked after the snap below.
	EXPECT_FLOAT_EQ(MaterialParameter(Revolver, TEXT("Bonus")), 0.f);
	EXPECT_EQ(Revolver->CylinderLockTargerRotation, Revolver->CylinderLockUnloadedRelativeRotation);
	EXPECT_FALSE(Revolver->ReloadHint->bHiddenInGame);
	Revolver->SnapToHolder(false);
	EXPECT_FALSE(Muzzle->bIsAutomatic);
	// Back to the normal magazine of 10 and not 30, and each sign of an empty gun is undone by the
	// same reload.
	EXPECT_EQ(ShotsLeft(Revolver), 10);
	EXPECT_FLOAT_EQ(MaterialParameter(Revolver, TEXT("OutOfBullets")), 0.f);
	EXPECT_EQ(Revolver->CylinderLockTargerRotation, FRotator::ZeroRotator);
	EXPECT_TRUE(Revolver->ReloadHint->bHiddenInGame);
}

TEST_F(RevolverTest, APullCocksTheHammerAndEachShotTurnsTheCylinderOneChamber)
{
	ARevolver* Revolver = SpawnRevolver(FVector(0.f, 0.f, 100.f));
	// Two rounds let the test see both states of the cylinder lock: closed after the first shot,
	// open after the second.
	Revolver->ShootingComponent->NumberOfShots = 2;
	Revolver->ShootingComponent->ShotsLeft = 2;
	Hold(Revolver);
	Revolver->OnShoot();
	// The hammer is read before any tick: the pull cocks it at once, and the following second lets
	// it fall back to 0.
	EXPECT_EQ(Revolver->Hammer->RelativeRotation, FRotator(45.f, 0.f, 0.f));
	// This is the target angle, set by the shot; the cylinder itself reaches 60 degrees only over
	// the next ticks. One chamber is 360 / 6 = 60 degrees.
	EXPECT_FLOAT_EQ(Revolver->CylinderRotationStep, 60.f);
	TickFor(1.0);
	EXPECT_NEAR(Revolver->Hammer->RelativeRotation.Pitch, 0.f, 0.5f);
	EXPECT_NEAR(Revolver->Cylinder->RelativeRotation.Roll, 60.f, 0.5f);
	EXPECT_EQ(Revolver->CylinderLock->RelativeRotation, FRotator::ZeroRotator);

	// A release comes before the second pull, and the second that has passed is far beyond the
	// cadence of 0.01 s, so the pull really fires.
	Revolver->OnStopShoot();
	Revolver->OnShoot();
	// The target adds up, 60 + 60 = 120, instead of starting again at 60 for each shot.
	EXPECT_FLOAT_EQ(Revolver->CylinderRotationStep, 120.f);
	EXPECT_FLOAT_EQ(MaterialParameter(Revolver, TEXT("OutOfBullets")), 1.f);
	TickFor(2.0);
	EXPECT_NEAR(Revolver->CylinderLock->RelativeRotation.Roll, 75.f, 0.5f) << "open while empty";
	EXPECT_EQ(Revolver->Hammer->GetMaterial(0), Revolver->MeshComponent->GetMaterial(0)) << "the parts share the gun's material";
}

TEST_F(RevolverTest, EachGrabListenerHearsOneGrab)
{
	ARevolver* Revolver = SpawnRevolver(FVector(0.f, 0.f, 100.f));
	UPickupTestListener* Listener = NewObject<UPickupTestListener>(GetTransientPackage());
	Revolver->OnGrabPickup.AddDynamic(Listener, &UPickupTestListener::OnGrab);
	ACharacterTestHand* Hand = Hold(Revolver);
	Hand->DropActor();
	Hand->AttachedObject = Revolver;
	// The second grab of the same revolver after a drop. Two grabs have now happened, yet the
	// listener must have counted one.
	Revolver->OnPickedUp(Hand);
	EXPECT_EQ(Listener->Grabs, 1);
}

TEST_F(RevolverTest, WithoutItsDynamicMaterialTheRevolverStillReloadsShootsAndTakesItsBonus)
{
	Holster = Spawn<AWeaponTestHolster>(FVector(0.f, 0.f, 100.f));

	// Bound by the pawn's start-up before it begins play.
	const FTransform Transform(FRotator::ZeroRotator, FVector(0.f, 50.f, 100.f));
	// A deferred spawn holds back begin play until FinishSpawning, so the SetupHolster call in
	// between meets a revolver that hasn't started yet.
	ARevolver* Early = World->SpawnActorDeferred<ARevolver>(ARevolver::StaticClass(), Transform);
	Early->SetupHolster(Holster->Sphere, nullptr);
	// Compared with NumberOfShots and not with 10, because this revolver doesn't go through
	// SpawnRevolver and its settings.
	EXPECT_EQ(ShotsLeft(Early), Early->ShootingComponent->NumberOfShots);
	Early->FinishSpawning(Transform);

	// A mesh without a material 0 never has one.
	ARevolver* Bare = SpawnRevolver(FVector(0.f, 0.f, 100.f), false);
	Bare->SetupHolster(Holster->Sphere, nullptr);
	// One round left makes the first pull also empty the gun, so the paths that would set material
	// parameters for an empty magazine run without a material.
	Bare->ShootingComponent->ShotsLeft = 1;
	Hold(Bare);
	Bare->OnShoot();
	Bare->OnStopShoot();
	// Waits out the cadence, so the second pull is stopped by the empty magazine alone.
	TickFor(0.05);
	Bare->OnShoot();
	EXPECT_EQ(ShotsLeft(Bare), 0);
	Bare->ActivateAutomaticBonus();
	EXPECT_EQ(ShotsLeft(Bare), 30);
	EXPECT_EQ(Bare->MeshComponent->GetMaterial(0), nullptr);
}

TEST(RevolverTests, ARevolverGrabbedInTheLevelJoinsTheHolsterOfTheGrabbingHand)
{
	FInputSession Session = HandSession({ { .Time = 0.f, .Location = FVector(20.f, 25.f, 110.f) } });
	// The grip closes at 0.2 s where the revolver was put, at the right hand's own location;
	// running to 0.5 s leaves the grab 0.3 s to take effect.
	Session.Keys.Add(KeyAt(0.2f, TEXT("MotionController_Right_Grip1")));
	FHandLevel Level(Session, AUserMotionController::StaticClass(), [](AMotionControllerPawn& Pawn) { Pawn.RevolverClass = ARevolver::StaticClass(); });
	ASSERT_NE(Level.Pawn, nullptr);
	// Must be null beforehand, otherwise the pointer found after the grab could be a revolver the
	// pawn had from the start.
	ASSERT_EQ(Level.Pawn->RightRevolver, nullptr) << "the level's opening start comes without revolvers";
	ARevolver* Revolver = Level.SpawnPickup<ARevolver>(FVector(20.f, 25.f, 110.f), 5.f);
	Level.TickUntil(0.5f);
	ASSERT_TRUE(Revolver->GetIsPickedUp());
	EXPECT_EQ(Level.Pawn->RightRevolver, Revolver);
	EXPECT_EQ(Level.Pawn->LeftRevolver, nullptr);
	EXPECT_FALSE(Level.Pawn->RightHolderPhysicsConstraint->ConstraintInstance.bLinearPositionDriveX) << "no pull while held";
}

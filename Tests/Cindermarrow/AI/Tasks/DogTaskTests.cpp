// The jump and charge tasks: the plain jump, the dog's jump and back-jump along their arcs (and arcs that cannot be
// flown), the check for room behind, the charge preparation with its arm draw, and the choice of the next attack.

#include "CollisionTestTypes.h"
#include "Components/ArrowComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "Components/SplineComponent.h"
#include "Core/AI/Tasks/BTTask_BackJump.h"
#include "Core/AI/Tasks/BTTask_CheckBack.h"
#include "Core/AI/Tasks/BTTask_ChihuahuaJump.h"
#include "Core/AI/Tasks/BTTask_Jump.h"
#include "Core/AI/Tasks/BTTask_PreCharge.h"
#include "Core/AI/Tasks/BTTask_SelectNextChihuahuaAttack.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/WorldSettings.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"

#include "Cindermarrow/Characters/PlayerTest.h"
#include "TreeTaskTest.h"

namespace
{
	// Offers two ways to run a task. Given to TakeDog, it runs inside the dog's tree and is
	// followed over several frames; passed to RunOnce, it is called directly on a dog that runs
	// the test tree.
	class DogTaskTest : public FTreeTaskTest
	{
	protected:
		/** The dog's start: on the floor, 2000 units from the player along -X, facing the player. */
		const FVector DogStart = FVector(-2000.f, 0.f, 90.f);

		/** A dog on a floor out of its pool, running the task (or the test tree), standing at DogStart. */
		AChihuahua* TakeDog(UBTTaskNode* Task = nullptr)
		{
			// The floor comes first, so the dog has ground under it from its first frame.
			SpawnFloor(10000.f, EComponentMobility::Static, TEXT("BlockAll"));
			// The jump sound is set to the sound that CryTimes records, which is what makes
			// JumpSounds count jumps. A dog taken without a task does not get it.
			AChihuahua* Dog = Task ? TakeRunning<AChihuahua>(Task, [this](AChihuahua& Idle) { Idle.JumpSound = WarcrySound; })
								   : TakeKind<AChihuahua>();
			if (Dog)
			{
				// Zero rotation faces +X, towards the player.
				Dog->SetActorLocationAndRotation(DogStart, FRotator::ZeroRotator);
			}
			return Dog;
		}

		/** Runs a task that finishes at once straight through ExecuteTask on the dog's tree component. */
		static EBTNodeResult::Type RunOnce(UBTTaskNode& Task, const AChihuahua* Dog)
		{
			UBehaviorTreeComponent* Brain = Cast<UBehaviorTreeComponent>(Dog->EnemyAIController->BrainComponent);
			// The node memory is null, so this suits just those tasks that keep nothing in it and
			// finish within the call.
			return Task.ExecuteTask(*Brain, nullptr);
		}

		/** A wall: a static box of the half size at the location. */
		void SpawnWall(const FVector& Location, const FVector& HalfSize) const
		{
			ACollisionBoxActor* Wall = Spawn<ACollisionBoxActor>(Location);
			Wall->Box->SetBoxExtent(HalfSize);
			Wall->Box->SetCollisionProfileName(TEXT("BlockAll"));
		}

		// Counts plays of the warcry sound, which stands in for the jump sound in TakeDog.
		int32 JumpSounds() const { return CryTimes().Num(); }

		/** Loaded before the fixture's world is built: the sight channel and the arms' profile. */
		FScopedProjectCollision ProjectCollision;
	};
}

TEST_F(DogTaskTest, TheDogTasksFailForAnotherPawn)
{
	UClass* const TaskClasses[] = { UBTTask_BackJump::StaticClass(), UBTTask_ChihuahuaJump::StaticClass(), UBTTask_CheckBack::StaticClass(),
		UBTTask_PreCharge::StaticClass(), UBTTask_SelectNextChihuahuaAttack::StaticClass() };
	for (UClass* TaskClass : TaskClasses)
	{
		ExpectFailsForAnotherKind(TaskClass);
	}
}

TEST_F(DogTaskTest, APlainJumpLandsWalkingSlowlyWithTheTrailGone)
{
	SpawnFloor(10000.f, EComponentMobility::Static, TEXT("BlockAll"));
	UParticleSystem* Trail = NewObject<UParticleSystem>(GetTransientPackage());
	Trail->bLooping = true;
	AEnemyTestEnemy* Enemy = TakeRunning<AEnemyTestEnemy>(NewObject<UBTTask_Jump>(), [Trail](AEnemyTestEnemy& Idle) { Idle.PSTrail->SetTemplate(Trail); });
	ASSERT_NE(Enemy, nullptr);
	Enemy->SetActorLocation(FVector(-2000.f, 0.f, 88.5f));
	// Set far from the 40 expected at the end, so that value can come only from the task.
	Enemy->GetCharacterMovement()->MaxWalkSpeed = 900.f;
	const float Ground = Enemy->GetActorLocation().Z;
	float Highest = Ground;
	ETaskOutcome Outcome = OutcomeOf(Enemy);
	// The limit of 900 frames ends the loop if the jump never succeeds; the outcome is then
	// checked once more below.
	for (int32 Frame = 0; Frame < 900 && Outcome != ETaskOutcome::Succeeded; ++Frame)
	{
		Tick();
		Highest = FMath::Max(Highest, Enemy->GetActorLocation().Z);
		Outcome = OutcomeOf(Enemy);
		// The trail is expected from 1 unit above the ground, not on the frames before the
		// take-off. Highest does not fall again, so the check goes on during the descent.
		if (Outcome == ETaskOutcome::Running && Highest > Ground + 1.f)
		{
			EXPECT_TRUE(Enemy->PSTrail->IsActive()) << "the trail runs in the air";
		}
	}
	EXPECT_EQ(Outcome, ETaskOutcome::Succeeded);
	EXPECT_GT(Highest, Ground + 50.f) << "it jumped";
	EXPECT_FLOAT_EQ(Enemy->GetCharacterMovement()->MaxWalkSpeed, 40.f);
	// The trail needs a moment to fade, so it is not checked in the frame of the landing.
	TickFor(0.2);
	EXPECT_FALSE(Enemy->PSTrail->IsActive()) << "faded after the landing";
}

TEST_F(DogTaskTest, TheJumpWaitsForTakeOffThenFliesTheArcAtItsSpeed)
{
	for (const float SpeedMod : { 1.f, 2.f })
	{
		SCOPED_TRACE(SpeedMod);
		ResetWorld();
		AChihuahua* Dog = TakeDog(NewObject<UBTTask_ChihuahuaJump>());
		ASSERT_NE(Dog, nullptr);
		Dog->JumpSpeedMod = SpeedMod;
		// Gives the task time to build its arc and ask for the jump. The task then waits, as
		// bDoJump stays true until it is cleared below.
		Tick(3);
		EXPECT_EQ(OutcomeOf(Dog), ETaskOutcome::Running);
		EXPECT_EQ(JumpSounds(), 1);
		EXPECT_TRUE(Dog->bDoJump);
		ASSERT_GE(Dog->ArcSpline->GetNumberOfSplinePoints(), 2);
		const FVector Landing = Dog->JumpDestination.TracePoints.Last();
		// The player faces +X and the dog comes from -X, so the landing point lies 300 units
		// beyond the player as seen from the dog.
		EXPECT_NEAR(Landing.X, Dog->TrackingReference->GetActorLocation().X + 300.f, 100.f) << "in front of the player";
		EXPECT_FLOAT_EQ(Dog->JumpProgress, 0.f) << "nothing moves before the take-off";

		// Read now, because the spline is emptied once the jump is over.
		const float Duration = Dog->ArcSpline->Duration;
		Dog->bDoJump = false; // content's take-off
		const double Start = Now();
		bool bFeetArmedEarly = false;
		ETaskOutcome Outcome = ETaskOutcome::Running;
		// Ends on success, on failure or after 10 seconds, which is why the outcome is tested
		// separately at the end.
		while (Outcome == ETaskOutcome::Running && Now() < Start + 10.0)
		{
			Tick();
			const bool bFeet = Dog->FeetDamageArea->GetCollisionProfileName() == FName("OverlapAllDynamic");
			// JumpProgress is measured on the same scale as Duration, so the feet must not deal
			// damage in the first 40 percent of the arc. The |= keeps a single early frame from
			// being forgotten.
			bFeetArmedEarly |= bFeet && Dog->JumpProgress < 0.4f * Duration;
			Outcome = OutcomeOf(Dog);
		}
		EXPECT_FALSE(bFeetArmedEarly);
		EXPECT_TRUE(Dog->bChangeJump);
		// A speed of 2 flies the same arc in half its duration; 0.05 s allows for whole frames.
		EXPECT_NEAR(Now() - Start, Duration / SpeedMod, 0.05);
		EXPECT_EQ(Dog->ArcSpline->GetNumberOfSplinePoints(), 0);
		EXPECT_EQ(Dog->FeetDamageArea->GetCollisionProfileName(), FName("NoCollision"));
		EXPECT_LT(FVector::Dist2D(Dog->GetActorLocation(), Landing), 150.f);
		EXPECT_EQ(TickUntilDone(Dog, 2), ETaskOutcome::Succeeded);
	}
}

TEST_F(DogTaskTest, EnteringCombatTheJumpFollowsTheArcActivateCombatStartedAndCannotReplayIt)
{
	UBTTask_ChihuahuaJump* Task = NewObject<UBTTask_ChihuahuaJump>();
	AChihuahua* Dog = TakeDog(Task);
	ASSERT_NE(Dog, nullptr);
	AActor* JumpTarget = Spawn<ATargetPoint>(FVector(-1000.f, 500.f, 1.f));
	// Builds the arc before the task has run, so the task finds a jump already prepared and must
	// not start its own.
	Dog->ActivateCombat(JumpTarget);
	// Saved before the flight, to compare with where the dog comes down.
	const FVector Landing = Dog->JumpDestination.TracePoints.Last();
	Dog->bDoJump = false;
	EXPECT_EQ(TickUntilDone(Dog), ETaskOutcome::Succeeded);
	EXPECT_EQ(JumpSounds(), 0) << "no sound and no new trigger";
	EXPECT_LT(FVector::Dist2D(Dog->GetActorLocation(), Landing), 150.f);

	// Run again in the same state, the arc is gone: the dog stays put, harmless.
	const FVector Landed = Dog->GetActorLocation();
	RunOnce(*Task, Dog);
	// Armed by hand, so that finding NoCollision at the end shows the failed jump switched the
	// feet off.
	Dog->FeetDamageArea->SetCollisionProfileName(TEXT("OverlapAllDynamic"));
	UBehaviorTreeComponent* Brain = Cast<UBehaviorTreeComponent>(Dog->EnemyAIController->BrainComponent);
	// Starts the task a second time through the tree, with no arc left to follow.
	Brain->RestartTree();
	EXPECT_EQ(TickUntilDone(Dog, 5), ETaskOutcome::Failed);
	EXPECT_LT(FVector::Dist(Dog->GetActorLocation(), Landed), 5.f);
	EXPECT_EQ(Dog->FeetDamageArea->GetCollisionProfileName(), FName("NoCollision"));
	// Progress along an empty arc must not turn into a NaN or an infinite value.
	EXPECT_TRUE(FMath::IsFinite(Dog->JumpProgress));
}

TEST_F(DogTaskTest, AJumpAlongAnArcThatCannotBeFlownFailsWithoutMoving)
{
	struct FCase
	{
		const char* Name;
		bool bNoTarget;
		bool bNoGravity;
		bool bTargetAtTheArrow;
	};
	const FCase Cases[] = {
		{"no destination", true, false, false},
		{"a world without gravity", false, true, false},
		{"a launch that cannot be suggested", false, false, true},
	};
	// The inner loop skips the back-jump unless gravity is missing, which leaves four runs: three
	// for the jump and one for the back-jump.
	for (const FCase& Case : Cases)
	{
		for (UClass* TaskClass : { UBTTask_ChihuahuaJump::StaticClass(), UBTTask_BackJump::StaticClass() })
		{
			SCOPED_TRACE(Case.Name);
			SCOPED_TRACE(*TaskClass->GetName());
			if (TaskClass == UBTTask_BackJump::StaticClass() && !Case.bNoGravity)
			{
				continue; // a back-jump always has somewhere to go
			}
			ResetWorld();
			AChihuahua* Dog = TakeDog(NewObject<UBTTaskNode>(GetTransientPackage(), TaskClass));
			ASSERT_NE(Dog, nullptr);
			if (Case.bNoTarget)
			{
				Dog->TrackingReference = nullptr;
			}
			if (Case.bNoGravity)
			{
				// The flag is needed too; without it the world ignores GlobalGravityZ and uses the
				// default gravity.
				World->GetWorldSettings()->bGlobalGravitySet = true;
				World->GetWorldSettings()->GlobalGravityZ = 0.f;
			}
			if (Case.bTargetAtTheArrow)
			{
				// 300 units in front of a tracked point facing the dog is where the jump starts.
				ATargetPoint* AtTheArrow = Spawn<ATargetPoint>(Dog->JumpArrow->GetComponentLocation() + FVector(300.f, 0.f, 0.f), FRotator(0.f, 180.f, 0.f));
				Dog->TrackingReference = AtTheArrow;
			}
			// Armed in advance, so the check at the end sees whether the failing task switches the
			// feet off.
			Dog->FeetDamageArea->SetCollisionProfileName(TEXT("OverlapAllDynamic"));
			// The task has to start before bDoJump is cleared, since starting it may set the flag
			// again.
			Tick();
			Dog->bDoJump = false;
			const FVector Before = Dog->GetActorLocation();
			EXPECT_EQ(TickUntilDone(Dog, 5), ETaskOutcome::Failed);
			EXPECT_LT(FVector::Dist(Dog->GetActorLocation(), Before), 5.f) << "not swept anywhere";
			EXPECT_TRUE(FMath::IsFinite(Dog->JumpProgress) && FMath::IsFinite(Dog->BackJumpProgress));
			// The feet are checked for the forward jump alone; for the back-jump nothing is
			// expected of them.
			if (TaskClass == UBTTask_ChihuahuaJump::StaticClass())
			{
				EXPECT_EQ(Dog->FeetDamageArea->GetCollisionProfileName(), FName("NoCollision"));
			}
		}
	}
}

// Unlike the forward jump this one does not wait for a take-off, so bDoJump is not touched and the
// clock starts after the first tick.
TEST_F(DogTaskTest, TheBackJumpFliesBackwardsAtItsSpeed)
{
	for (const float SpeedMod : { 1.f, 2.f })
	{
		SCOPED_TRACE(SpeedMod);
		ResetWorld();
		AChihuahua* Dog = TakeDog(NewObject<UBTTask_BackJump>());
		ASSERT_NE(Dog, nullptr);
		Dog->BackJumpRange = 1000.f;
		Dog->BackJumpSpeedMod = SpeedMod;
		Tick();
		ASSERT_GE(Dog->ArcSpline->GetNumberOfSplinePoints(), 2);
		const float Duration = Dog->ArcSpline->Duration;
		const FVector Landing = Dog->JumpDestination.TracePoints.Last();
		// With a range of 1000 the landing should be near X = -3000; anything below -2900 passes.
		EXPECT_LT(Landing.X, DogStart.X - 900.f);
		const double Start = Now();
		EXPECT_EQ(TickUntilDone(Dog), ETaskOutcome::Succeeded);
		EXPECT_NEAR(Now() - Start, Duration / SpeedMod, 0.05);
		// The capsule meets the floor a little before the arc's last point, which is where the arrow's path does.
		EXPECT_LT(FVector::Dist2D(Dog->GetActorLocation(), Landing), 250.f);
		EXPECT_EQ(Dog->ArcSpline->GetNumberOfSplinePoints(), 0);
	}
}

TEST_F(DogTaskTest, CheckBackFailsWithAWallWithinTheBackJumpRange)
{
	AChihuahua* Dog = TakeDog();
	ASSERT_NE(Dog, nullptr);
	Dog->BackJumpRange = 1000.f;
	UBTTask_CheckBack* Task = NewObject<UBTTask_CheckBack>();
	EXPECT_EQ(RunOnce(*Task, Dog), EBTNodeResult::Succeeded) << "open ground";
	// The near face is 1050 units behind the dog, while the range and the capsule's radius of 34
	// reach 1034, so 16 units remain free.
	SpawnWall(DogStart - FVector(1100.f, 0.f, 0.f), FVector(50.f, 500.f, 300.f));
	EXPECT_EQ(RunOnce(*Task, Dog), EBTNodeResult::Succeeded) << "a wall beyond the range and the capsule's radius";
	// This wall's face is 750 units away, inside the 1034 the check covers. The first wall stays
	// where it is and makes no difference.
	SpawnWall(DogStart - FVector(800.f, 0.f, 0.f), FVector(50.f, 500.f, 300.f));
	EXPECT_EQ(RunOnce(*Task, Dog), EBTNodeResult::Failed);
}

// Obstacles shorten the charge but the player does not, or the dog would stop before reaching its
// target.
TEST_F(DogTaskTest, PreChargeEndsTheChargePastAnObstacleButNotShortOfThePlayer)
{
	AChihuahua* Dog = TakeDog();
	ASSERT_NE(Dog, nullptr);
	Dog->ChargeRange = 2500.f;
	UBTTask_PreCharge* Task = NewObject<UBTTask_PreCharge>();
	// The reach starts 1 unit ahead of the dog: from X = -2000 the charge ends at X = 501.
	const FVector FullReach = DogStart + FVector(1.f + 2500.f, 0.f, 0.f);

	// The player stands in the line, 2000 units ahead.
	ASSERT_EQ(RunOnce(*Task, Dog), EBTNodeResult::Succeeded);
	EXPECT_TRUE(BlackboardOf(Dog)->GetValueAsVector(TEXT("ChargeEndPosition")).Equals(FullReach, 1.e-2f));
	EXPECT_TRUE(Dog->bChargeHitArmed);
	EXPECT_FLOAT_EQ(Dog->ArmsConfig.Z, 1.f);

	// A pillar 1000 units ahead: the capsule (radius 34) stops 34 short of its face.
	SpawnWall(DogStart + FVector(1050.f, 0.f, 0.f), FVector(50.f, 50.f, 300.f));
	ASSERT_EQ(RunOnce(*Task, Dog), EBTNodeResult::Succeeded);
	const FVector End = BlackboardOf(Dog)->GetValueAsVector(TEXT("ChargeEndPosition"));
	// The charge runs 500 units past the point where the capsule stops: -2000 + 1000 - 34 + 500
	// gives X = -534, well short of the full reach.
	EXPECT_NEAR(End.X, DogStart.X + 1000.f - 34.f + 500.f, 1.f);
	EXPECT_NEAR(End.Y, 0.f, 1.e-2f);
}

TEST_F(DogTaskTest, PreChargeDrawsTheArmsInThirdsAndSixthsAndHidesTheArmsItSwitchesOff)
{
	AChihuahua* Dog = TakeDog();
	ASSERT_NE(Dog, nullptr);
	UBTTask_PreCharge* Task = NewObject<UBTTask_PreCharge>();
	TMap<FString, int32> Counts;
	// Expected are 2000 draws for each single arm and 1000 each for both and neither. The
	// tolerances of 150 and 120 are about four standard deviations, so chance alone rarely fails
	// the test.
	constexpr int32 Draws = 6000;
	for (int32 Draw = 0; Draw < Draws; ++Draw)
	{
		ASSERT_EQ(RunOnce(*Task, Dog), EBTNodeResult::Succeeded);
		// Y holds the right arm's pose and X the left's, so the pairing must not be swapped.
		for (const auto& [Arm, Pose] : { std::pair{Dog->RightArmCollision, Dog->ArmsConfig.Y}, std::pair{Dog->LeftArmCollision, Dog->ArmsConfig.X} })
		{
			const bool bOn = Pose == 1.f;
			ASSERT_TRUE(bOn || Pose == 0.f);
			// Pose, collision and visibility must agree after every draw, including when an arm
			// switched off by one draw comes back in a later one.
			ASSERT_EQ(Arm->GetCollisionProfileName(), FName(bOn ? "Enemy" : "NoCollision"));
			ASSERT_EQ(Arm->bHiddenInGame, !bOn);
		}
		++Counts.FindOrAdd(FString::Printf(TEXT("%d%d"), static_cast<int32>(Dog->ArmsConfig.Y), static_cast<int32>(Dog->ArmsConfig.X)));
	}
	// Right arm first in each key: right only, left only, both, neither.
	EXPECT_NEAR(Counts.FindRef(TEXT("10")), Draws / 3, 150);
	EXPECT_NEAR(Counts.FindRef(TEXT("01")), Draws / 3, 150);
	EXPECT_NEAR(Counts.FindRef(TEXT("11")), Draws / 6, 120);
	EXPECT_NEAR(Counts.FindRef(TEXT("00")), Draws / 6, 120);
}

TEST_F(DogTaskTest, TheNextAttackIsAChargeOrAJumpEquallyOften)
{
	AChihuahua* Dog = TakeDog();
	ASSERT_NE(Dog, nullptr);
	UBTTask_SelectNextChihuahuaAttack* Task = NewObject<UBTTask_SelectNextChihuahuaAttack>();
	int32 Charges = 0;
	int32 Jumps = 0;
	constexpr int32 Draws = 4000;
	for (int32 Draw = 0; Draw < Draws; ++Draw)
	{
		ASSERT_EQ(RunOnce(*Task, Dog), EBTNodeResult::Succeeded);
		const uint8 State = BlackboardOf(Dog)->GetValueAsEnum(TEXT("ChihuahuaState"));
		// Each comparison adds 1 or 0, so a draw that left any other state would be counted in
		// neither sum.
		Charges += State == static_cast<uint8>(EChihuahuaStateEnum::ChihuahuaState_Charge);
		Jumps += State == static_cast<uint8>(EChihuahuaStateEnum::ChihuahuaState_Jump);
	}
	// With the sum fixed at 4000, checking the charges against 2000 bounds the jumps as well. The
	// tolerance of 150 is more than four standard deviations, about 32 draws each.
	EXPECT_EQ(Charges + Jumps, Draws);
	EXPECT_NEAR(Charges, Draws / 2, 150);
}

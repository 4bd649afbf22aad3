// The rolling skull's tree tasks: facing the player with a laugh at arrival, the leap, and standing upright again.

#include "Components/CapsuleComponent.h"
#include "Core/AI/Tasks/BTTask_SkullFacePlayer.h"
#include "Core/AI/Tasks/BTTask_SkullJumpAttack.h"
#include "Core/AI/Tasks/BTTask_StraightenSkull.h"
#include "Core/Characters/RollingSkull.h"

#include "TreeTaskTest.h"

namespace
{
	class SkullTaskTest : public FTreeTaskTest
	{
	protected:
		/** A skull out of its pool running the task, held still at a place 1000 units from the player, turned by
		 *  Yaw away from the rotation that faces the player, with the war cry as its only sound source. */
		ARollingSkull* TakeSkull(UBTTaskNode* Task, float Yaw, const FRotator& Extra = FRotator::ZeroRotator)
		{
			return TakeRunning<ARollingSkull>(Task, [&](ARollingSkull& Skull) {
				const FVector Location = PlayerLocation + FVector(-1000.f, 0.f, 0.f);
				Skull.GetCapsuleComponent()->SetSimulatePhysics(false);
				Skull.SetActorLocationAndRotation(Location, FRotator(Extra.Pitch, Yaw + Extra.Yaw, Extra.Roll));
				Skull.WarcrySound = WarcrySound;
				// No war-cry chain: the only cry is the task's.
				Skull.MinRandomWarcryFrequency = -1.f;
			});
		}

		/** The rotation a skull at the place answers with FacePlayer. */
		FRotator Facing(ARollingSkull* Skull) const
		{
			const FRotator Saved = Skull->TargetRotation;
			Skull->FacePlayer();
			const FRotator Result = Skull->TargetRotation;
			Skull->TargetRotation = Saved;
			return Result;
		}
	};
}

TEST_F(SkullTaskTest, EveryTaskFailsForAnotherPawn)
{
	UClass* const TaskClasses[] = { UBTTask_SkullFacePlayer::StaticClass(), UBTTask_SkullJumpAttack::StaticClass(), UBTTask_StraightenSkull::StaticClass() };
	for (UClass* TaskClass : TaskClasses)
	{
		ExpectFailsForAnotherKind(TaskClass);
	}
}

TEST_F(SkullTaskTest, FacingASkullThatAlreadyFacesThePlayerLaughsAndSucceedsOnTheFirstTick)
{
	ARollingSkull* Skull = TakeSkull(NewObject<UBTTask_SkullFacePlayer>(), 0.f);
	ASSERT_NE(Skull, nullptr);
	Skull->SetActorRotation(Facing(Skull));
	Tick();
	EXPECT_EQ(CryTimes().Num(), 1);
	EXPECT_NE(OutcomeOf(Skull), ETaskOutcome::Running) << "finished in the frame it started";
	EXPECT_EQ(TickUntilDone(Skull, 1), ETaskOutcome::Succeeded);
}

TEST_F(SkullTaskTest, FacingTurnsAtTheStraightenSpeedAndLaughsOnceAtArrival)
{
	ARollingSkull* Skull = TakeSkull(NewObject<UBTTask_SkullFacePlayer>(), 120.f);
	ASSERT_NE(Skull, nullptr);
	const double Start = Now();
	EXPECT_EQ(TickUntilDone(Skull), ETaskOutcome::Succeeded);
	EXPECT_NEAR(Now() - Start, 1.0, 0.05) << "120 degrees at 120 degrees per second";
	EXPECT_TRUE(Skull->GetActorRotation().Equals(Facing(Skull), 0.2f)) << "within the rattle";
	EXPECT_EQ(CryTimes().Num(), 1);
}

TEST_F(SkullTaskTest, FacingFailsWithoutATarget)
{
	PlayerController->UnPossess();
	ARollingSkull* Skull = TakeSkull(NewObject<UBTTask_SkullFacePlayer>(), 90.f);
	ASSERT_NE(Skull, nullptr);
	ASSERT_EQ(Skull->TrackingReference, nullptr);
	EXPECT_EQ(TickUntilDone(Skull, 5), ETaskOutcome::Failed);
	EXPECT_EQ(CryTimes().Num(), 0);
}

TEST_F(SkullTaskTest, TheLeapSucceedsAtOnceWhileTheSkullFlies)
{
	ARollingSkull* Skull = TakeSkull(NewObject<UBTTask_SkullJumpAttack>(), 0.f);
	ASSERT_NE(Skull, nullptr);
	EXPECT_EQ(TickUntilDone(Skull, 2), ETaskOutcome::Succeeded);
	UCapsuleComponent* Capsule = Skull->GetCapsuleComponent();
	EXPECT_TRUE(Capsule->IsSimulatingPhysics());
	EXPECT_GT(Capsule->GetPhysicsLinearVelocity().Z, 500.f) << "still rising";
	EXPECT_TRUE(Skull->IsEnabled());
}

TEST_F(SkullTaskTest, StraighteningStopsThePhysicsAtOnceAndSucceedsUpright)
{
	ARollingSkull* Skull = TakeSkull(NewObject<UBTTask_StraightenSkull>(), 0.f, FRotator(0.f, 45.f, 90.f));
	ASSERT_NE(Skull, nullptr);
	UCapsuleComponent* Capsule = Skull->GetCapsuleComponent();
	Capsule->SetSimulatePhysics(true);
	Capsule->SetAllPhysicsAngularVelocityInDegrees(FVector(200.f, 0.f, 0.f));
	Tick();
	EXPECT_FALSE(Capsule->IsSimulatingPhysics());
	EXPECT_EQ(OutcomeOf(Skull), ETaskOutcome::Running) << "not yet upright";
	EXPECT_EQ(TickUntilDone(Skull), ETaskOutcome::Succeeded);
	const FRotator Upright = Skull->GetActorRotation();
	EXPECT_NEAR(Upright.Pitch, 0.f, 1.e-3f);
	EXPECT_NEAR(Upright.Roll, 0.f, 1.e-3f);
}

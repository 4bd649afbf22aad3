// The physics step: how much of a frame the settings let it simulate, torques and angular accelerations, and the
// overlaps of bodies the step moves, whichever side of the pair answers the other with Overlap.

#include "CollisionTestTypes.h"

#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "PhysicsEngine/PhysicsSettings.h"

#include <gtest/gtest.h>

namespace
{
	constexpr float Frame = 1.f / 90.f;

	class PhysicsStepTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FCollisionTestJournal::Reset();
			World = UWorld::CreateWorld(FName("PhysicsStepMap"), 1);
			World->BeginPlay();
		}
		void TearDown() override
		{
			World->DestroyWorld(EEndPlayReason::Quit);
			FPhysicsSettings::Reset();
		}

		/** A simulating ball of radius 20. */
		ACollisionSphereActor* SpawnBall(const FVector& Location)
		{
			ACollisionSphereActor* Ball = Cast<ACollisionSphereActor>(World->SpawnActor(ACollisionSphereActor::StaticClass(), &Location));
			Ball->Sphere->SetSphereRadius(20.f);
			Ball->Sphere->SetCollisionProfileName(UCollisionProfile::PhysicsActor_ProfileName);
			Ball->Sphere->SetSimulatePhysics(true);
			return Ball;
		}

		UWorld* World = nullptr;
	};
}

TEST_F(PhysicsStepTest, ALongFrameSimulatesAtMostTheSubstepsTheSettingsAllow)
{
	struct FCase
	{
		float SubstepRate;
		int32 MaxSubsteps;
		/** Seconds one 0.1 s frame simulates. */
		float Simulated;
	};
	const FCase Cases[] = {
		{ 120.f, 4, 1.f / 30.f },
		{ 120.f, 12, 0.1f },
		{ 60.f, 1, 1.f / 60.f },
		{ 240.f, 16, 16.f / 240.f },
		{ 30.f, 4, 0.1f },
	};
	for (const FCase& Case : Cases)
	{
		FPhysicsSettings Settings;
		Settings.SubstepRate = Case.SubstepRate;
		Settings.MaxSubsteps = Case.MaxSubsteps;
		FPhysicsSettings::Set(Settings);
		ACollisionSphereActor* Ball = SpawnBall(FVector(0.f, 0.f, 1000.f));
		World->Tick(0.1f);
		// Falling from rest under gravity alone, the speed tells the time simulated.
		EXPECT_NEAR(-Ball->GetVelocity().Z, 980.f * Case.Simulated, 0.5f) << Case.SubstepRate << " / " << Case.MaxSubsteps;
		Ball->Destroy();
	}
}

TEST_F(PhysicsStepTest, ATorqueAndTheAngularAccelerationItGivesTurnTheBodyAlike)
{
	ACollisionSphereActor* Ball = SpawnBall(FVector(0.f, 0.f, 500.f));
	Ball->Sphere->SetEnableGravity(false);
	Ball->Sphere->SetMassOverrideInKg(NAME_None, 10.f);
	// A solid ball of 10 kg and 20 cm: I = 2/5 m r² = 1600 kg·cm².
	const float Inertia = 0.4f * 10.f * 20.f * 20.f;
	const FVector Acceleration(0.f, 0.f, 3.f);
	struct FCase
	{
		const char* Name;
		FVector Torque;
		bool bAccelChange;
	};
	const FCase Cases[] = { { "torque", Acceleration * Inertia, false }, { "angular acceleration", Acceleration, true } };
	for (const FCase& Case : Cases)
	{
		Ball->Sphere->SetPhysicsAngularVelocityInDegrees(FVector::ZeroVector);
		Ball->Sphere->AddTorqueInRadians(Case.Torque, NAME_None, Case.bAccelChange);
		World->Tick(Frame);
		EXPECT_NEAR(Ball->Sphere->GetPhysicsAngularVelocityInRadians().Z, Acceleration.Z * Frame, Acceleration.Z * Frame * 0.02f) << Case.Name;
		World->Tick(Frame);
		EXPECT_NEAR(Ball->Sphere->GetPhysicsAngularVelocityInRadians().Z, Acceleration.Z * Frame, Acceleration.Z * Frame * 0.02f) << Case.Name << ": it acts through one step only";
	}
}

TEST_F(PhysicsStepTest, BodiesTheStepMovesBeginAndEndOverlapsWhicheverSideAnswersOverlap)
{
	struct FCase
	{
		const char* Name;
		/** The trigger's answer to physics bodies and the body's to the trigger's object type (WorldDynamic). */
		ECollisionResponse TriggerToBody;
		ECollisionResponse BodyToTrigger;
		bool bOverlaps;
	};
	const FCase Cases[] = {
		{ "the trigger overlaps bodies", ECR_Overlap, ECR_Block, true },
		{ "the body overlaps triggers", ECR_Block, ECR_Overlap, true },
		{ "both overlap", ECR_Overlap, ECR_Overlap, true },
		{ "the trigger ignores bodies", ECR_Ignore, ECR_Block, false },
		{ "both block", ECR_Block, ECR_Block, false },
	};
	for (const FCase& Case : Cases)
	{
		// A query-only box the ball falls through: it starts above it and ends below it.
		const FVector TriggerPlace(0.f, 0.f, 300.f);
		ACollisionBoxActor* Trigger = Cast<ACollisionBoxActor>(World->SpawnActor(ACollisionBoxActor::StaticClass(), &TriggerPlace));
		Trigger->Box->SetBoxExtent(FVector(100.f, 100.f, 20.f));
		Trigger->Box->SetCollisionProfileName(UCollisionProfile::BlockAllDynamic_ProfileName);
		Trigger->Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
		Trigger->Box->SetCollisionResponseToChannel(ECC_PhysicsBody, Case.TriggerToBody);
		ACollisionSphereActor* Ball = SpawnBall(FVector(0.f, 0.f, 360.f));
		Ball->Sphere->SetCollisionResponseToChannel(ECC_WorldDynamic, Case.BodyToTrigger);
		FCollisionTestJournal::Reset();

		bool bBegan = false;
		for (int32 Index = 0; Index < 120 && !bBegan; ++Index)
		{
			World->Tick(Frame);
			bBegan = Ball->Sphere->IsOverlappingComponent(Trigger->Box);
		}
		EXPECT_EQ(bBegan, Case.bOverlaps) << Case.Name;
		EXPECT_EQ(FCollisionTestJournal::Get().Contains(Ball->GetName() + TEXT(":ComponentBegin:") + Trigger->GetName()), Case.bOverlaps) << Case.Name;
		for (int32 Index = 0; Index < 120 && Ball->GetActorLocation().Z > 200.f; ++Index)
		{
			World->Tick(Frame);
		}
		EXPECT_FALSE(Ball->Sphere->IsOverlappingComponent(Trigger->Box)) << Case.Name << ": fallen out below";
		EXPECT_EQ(FCollisionTestJournal::Get().Contains(Trigger->GetName() + TEXT(":ComponentEnd:") + Ball->GetName()), Case.bOverlaps) << Case.Name;
		Trigger->Destroy();
		Ball->Destroy();
	}
}

// Character movement: walking toward requests, braking, steps and ramps, the floor gap, falling and landing, jumps,
// the custom mode and bodies that simulate physics.
#include "CollisionTestTypes.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFrameworkTestTypes.h"
#include "Support/BareWorld.h"

#include <gtest/gtest.h>

namespace
{
	/** The default capsule's half height. */
	constexpr float HalfHeight = 88.f;

	class CharacterMovementTest : public FBareWorldTest
	{
	protected:
		/** A blocking box centred at Center, half size Extent. */
		ACollisionBoxActor* SpawnBox(const FVector& Center, const FVector& Extent, const FRotator& Rotation = FRotator::ZeroRotator) const
		{
			ACollisionBoxActor* Box = Spawn<ACollisionBoxActor>(Center, Rotation);
			Box->Box->SetBoxExtent(Extent);
			return Box;
		}

		/** A character standing on a floor at Z = 0 (one frame to find it). */
		ACharacter* SpawnStanding(const FVector& Feet = FVector::ZeroVector) const
		{
			ACharacter* Character = Spawn<ACharacter>(Feet + FVector(0.f, 0.f, HalfHeight + 2.f));
			Tick();
			return Character;
		}

		/** Frames with the same request each frame, as path following makes it. */
		void Walk(ACharacter* Character, const FVector& Velocity, int32 Frames, bool bForceMaxSpeed = false) const
		{
			for (int32 Frame = 0; Frame < Frames; ++Frame)
			{
				Character->GetCharacterMovement()->HandleDirectMoveRequest(Velocity, bForceMaxSpeed);
				Tick();
			}
		}

		/** The gap between the capsule's bottom and a floor top at FloorZ. */
		static float Gap(const ACharacter* Character, float FloorZ = 0.f)
		{
			return Character->GetActorLocation().Z - HalfHeight - FloorZ;
		}
	};

	TEST_F(CharacterMovementTest, FallsUnderGravityAndLandsAboutTwoCentimetresAboveTheFloor)
	{
		SpawnFloor(2000.f);
		ACharacter* Character = Spawn<ACharacter>(FVector(0.f, 0.f, 300.f));
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		// The first tick finds no floor and falls already: 0.1 s of the world's gravity.
		Tick(9);
		EXPECT_TRUE(Movement->IsFalling());
		EXPECT_NEAR(Movement->Velocity.Z, -98.f, 0.1f);
		Tick(90);
		EXPECT_TRUE(Movement->IsMovingOnGround());
		EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
		EXPECT_GE(Gap(Character), 1.9f);
		EXPECT_LE(Gap(Character), 2.4f);
		EXPECT_TRUE(Movement->CurrentFloor.IsWalkableFloor());
	}

	TEST_F(CharacterMovementTest, GravityScaleScalesTheFall)
	{
		SpawnFloor(2000.f);
		ACharacter* Character = Spawn<ACharacter>(FVector(0.f, 0.f, 500.f));
		Character->GetCharacterMovement()->GravityScale = 0.5f;
		Tick(9);
		EXPECT_NEAR(Character->GetCharacterMovement()->Velocity.Z, -49.f, 0.1f);
	}

	TEST_F(CharacterMovementTest, WalkingAcceleratesTowardTheRequestUpToMaxWalkSpeedAndBrakesWithoutOne)
	{
		struct FCase
		{
			const char* Name;
			float MaxWalkSpeed;
			FVector Request;
			bool bForceMaxSpeed;
			float ExpectedSpeed;
		};
		const FCase Cases[] = {
			{ "the request is faster than the limit", 600.f, FVector(1000.f, 0.f, 0.f), false, 600.f },
			{ "a lower limit", 300.f, FVector(1000.f, 0.f, 0.f), false, 300.f },
			{ "a slower request", 600.f, FVector(200.f, 0.f, 0.f), false, 200.f },
			{ "a slow request at the top speed", 600.f, FVector(1.f, 0.f, 0.f), true, 600.f },
			// Only the horizontal part of the request counts on the ground.
			{ "a request with height", 600.f, FVector(0.f, 400.f, 300.f), false, 400.f },
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			ResetWorld();
			SpawnFloor(5000.f);
			ACharacter* Character = SpawnStanding();
			UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
			Movement->MaxWalkSpeed = Case.MaxWalkSpeed;
			const float StartZ = Character->GetActorLocation().Z;

			// MaxAcceleration 2048: one frame adds about 22.8 cm/s.
			Walk(Character, Case.Request, 1, Case.bForceMaxSpeed);
			EXPECT_NEAR(Movement->Velocity.Size(), FMath::Min(Case.ExpectedSpeed, 2048.f / 90.f), 0.5f);
			Walk(Character, Case.Request, 90, Case.bForceMaxSpeed);
			EXPECT_NEAR(Movement->Velocity.Size(), Case.ExpectedSpeed, 0.5f);
			EXPECT_NEAR(Movement->Velocity.GetSafeNormal2D().Y, FVector(Case.Request.X, Case.Request.Y, 0.f).GetSafeNormal().Y, 1e-3f);
			EXPECT_EQ(Movement->Velocity.Z, 0.f);
			EXPECT_NEAR(Character->GetActorLocation().Z, StartZ, 0.3f);
			EXPECT_TRUE(Movement->IsMovingOnGround());

			// Without a request, braking (2048) and friction stop it within half a second.
			const FVector Before = Character->GetActorLocation();
			Tick(45);
			EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
			const FVector Stopped = Character->GetActorLocation();
			EXPECT_GT(FVector::Dist(Before, Stopped), 1.f);
			Tick(10);
			EXPECT_EQ(Character->GetActorLocation(), Stopped);
		}
	}

	TEST_F(CharacterMovementTest, StepsUpLowLedgesAndWalkableRampsButNotHighLedgesOrSteepRamps)
	{
		// Each obstacle stands across the path: the steps from X = 300 to 600, the 20 degree ramp rising from about
		// X = 190 and the 50 degree one from about X = 370.
		struct FCase
		{
			const char* Name;
			FVector Center;
			FVector Extent;
			FRotator Rotation;
			bool bClimbs;
		};
		const FCase Cases[] = {
			{ "a 30 cm step", FVector(450.f, 0.f, 15.f), FVector(150.f, 300.f, 15.f), FRotator::ZeroRotator, true },
			{ "a 44 cm step", FVector(450.f, 0.f, 22.f), FVector(150.f, 300.f, 22.f), FRotator::ZeroRotator, true },
			{ "a 60 cm ledge", FVector(450.f, 0.f, 30.f), FVector(150.f, 300.f, 30.f), FRotator::ZeroRotator, false },
			{ "a 20 degree ramp", FVector(500.f, 0.f, 0.f), FVector(300.f, 300.f, 100.f), FRotator(20.f, 0.f, 0.f), true },
			{ "a 50 degree ramp", FVector(500.f, 0.f, 0.f), FVector(300.f, 300.f, 100.f), FRotator(50.f, 0.f, 0.f), false },
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			ResetWorld();
			SpawnFloor(5000.f);
			SpawnBox(Case.Center, Case.Extent, Case.Rotation);
			ACharacter* Character = SpawnStanding();
			UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
			Walk(Character, FVector(600.f, 0.f, 0.f), 70);
			const FVector Location = Character->GetActorLocation();
			if (Case.bClimbs)
			{
				EXPECT_GT(Location.X, 320.f);
				EXPECT_GT(Location.Z, HalfHeight + 20.f);
			}
			else
			{
				EXPECT_LT(Location.X, 370.f);
				EXPECT_LT(Location.Z, HalfHeight + 3.f);
				EXPECT_LT(Movement->Velocity.X, 1.f);
			}
			EXPECT_TRUE(Movement->IsMovingOnGround());
			EXPECT_GE(Movement->CurrentFloor.FloorDist, 1.9f);
			EXPECT_LE(Movement->CurrentFloor.FloorDist, 2.4f);
		}
	}

	TEST_F(CharacterMovementTest, WalkingIntoAWallSlidesAlongItAndReportsTheHit)
	{
		SpawnFloor(5000.f);
		// A wall across the path, turned so that pressing into it leads along it toward -Y.
		ACollisionBoxActor* Wall = SpawnBox(FVector(300.f, 0.f, 100.f), FVector(20.f, 600.f, 100.f), FRotator(0.f, 30.f, 0.f));
		ACharacter* Character = SpawnStanding();
		Walk(Character, FVector(600.f, 0.f, 0.f), 90);
		const FVector Location = Character->GetActorLocation();
		EXPECT_LT(Location.X, 300.f);
		EXPECT_LT(Location.Y, -5.f);
		EXPECT_GT(Wall->HitCount, 0);
		EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
	}

	TEST_F(CharacterMovementTest, LosingTheFloorStartsAFall)
	{
		// Off the edge of a floor, and lifted by a teleport.
		SpawnFloor(200.f);
		ACharacter* Character = SpawnStanding();
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		Character->SetActorLocation(Character->GetActorLocation() + FVector(0.f, 0.f, 100.f));
		Tick();
		EXPECT_TRUE(Movement->IsFalling());
		Tick(60);
		ASSERT_TRUE(Movement->IsMovingOnGround());

		Walk(Character, FVector(600.f, 0.f, 0.f), 60);
		EXPECT_TRUE(Movement->IsFalling());
		EXPECT_GT(Character->GetActorLocation().X, 200.f);
		EXPECT_LT(Character->GetActorLocation().Z, HalfHeight);
	}

	TEST_F(CharacterMovementTest, AJumpTakesOffOnTheNextTickAndLandsAgain)
	{
		SpawnFloor(2000.f);
		ACharacter* Character = SpawnStanding();
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		const float StandZ = Character->GetActorLocation().Z;

		Character->Jump();
		EXPECT_TRUE(Character->bPressedJump);
		Tick();
		EXPECT_TRUE(Movement->IsFalling());
		// The press is used up by that tick (no hold time).
		EXPECT_FALSE(Character->bPressedJump);
		EXPECT_EQ(Character->JumpCurrentCount, 1);
		float Peak = StandZ;
		for (int32 Frame = 0; Frame < 120 && Movement->IsFalling(); ++Frame)
		{
			Tick();
			Peak = FMath::Max(Peak, Character->GetActorLocation().Z);
		}
		// 420 cm/s against 980 cm/s^2 rises 90 cm.
		EXPECT_NEAR(Peak - StandZ, 90.f, 3.f);
		EXPECT_TRUE(Movement->IsMovingOnGround());
		EXPECT_EQ(Character->JumpCurrentCount, 0);
		EXPECT_NEAR(Character->GetActorLocation().Z, StandZ, 0.5f);
	}

	TEST_F(CharacterMovementTest, APressThatCannotJumpIsClearedAfterOneTick)
	{
		SpawnFloor(2000.f);
		ACharacter* Character = Spawn<ACharacter>(FVector(0.f, 0.f, 1000.f));
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		Tick();
		ASSERT_TRUE(Movement->IsFalling());
		// Falling from a height uses up the only jump.
		Character->Jump();
		Tick();
		EXPECT_FALSE(Character->bPressedJump);
		EXPECT_LT(Movement->Velocity.Z, 0.f);
	}

	TEST_F(CharacterMovementTest, AirControlSteersAFallALittle)
	{
		SpawnFloor(5000.f);
		ACharacter* Character = Spawn<ACharacter>(FVector(0.f, 0.f, 2000.f));
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		Walk(Character, FVector(0.f, 600.f, 0.f), 45);
		ASSERT_TRUE(Movement->IsFalling());
		// AirControl 0.05 of MaxAcceleration for half a second.
		EXPECT_NEAR(Movement->Velocity.Y, 0.05f * 2048.f * 0.5f, 2.f);
	}

	TEST_F(CharacterMovementTest, NothingMovesWhileTheCapsuleSimulatesPhysicsOrTheModeIsNone)
	{
		SpawnFloor(2000.f);
		ACharacter* Character = SpawnStanding();
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		Movement->Velocity = FVector(300.f, 0.f, 0.f);
		Movement->SetMovementMode(MOVE_None);
		const FVector Start = Character->GetActorLocation();
		Walk(Character, FVector(600.f, 0.f, 0.f), 10);
		EXPECT_EQ(Character->GetActorLocation(), Start);
		EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);

		Movement->SetMovementMode(MOVE_Walking);
		Character->GetCapsuleComponent()->SetSimulatePhysics(true);
		Character->Jump();
		Walk(Character, FVector(600.f, 0.f, 0.f), 10);
		// Physics alone moves the body: the capsule rests on the floor, neither walking nor jumping.
		EXPECT_NEAR(Character->GetActorLocation().X, Start.X, 1.f);
		EXPECT_LT(Character->GetActorLocation().Z, Start.Z + 1.f);
		EXPECT_TRUE(Movement->IsMovingOnGround());
	}

	TEST_F(CharacterMovementTest, TheCustomModeHandsEachStepToPhysCustom)
	{
		SpawnFloor(2000.f);
		AFrameworkTestCharacter* Character = Spawn<AFrameworkTestCharacter>(FVector(0.f, 0.f, 500.f));
		UFrameworkTestMovement* Movement = Cast<UFrameworkTestMovement>(Character->GetCharacterMovement());
		ASSERT_NE(Movement, nullptr);
		Movement->SetMovementMode(MOVE_Custom, 3);
		EXPECT_EQ(Movement->CustomMovementMode, 3);
		Tick(5);
		EXPECT_EQ(Movement->PhysCustomCalls, 5);
		// The base custom mode moves nothing: no gravity either.
		EXPECT_EQ(Character->GetActorLocation().Z, 500.f);
	}

	TEST_F(CharacterMovementTest, OrientRotationToMovementTurnsTowardTheRequestAtTheRotationRate)
	{
		SpawnFloor(5000.f);
		ACharacter* Character = SpawnStanding();
		Character->GetCharacterMovement()->bOrientRotationToMovement = true;
		Character->GetCharacterMovement()->RotationRate = FRotator(0.f, 90.f, 0.f);
		// Half a second at 90 degrees per second, then the rest of the way.
		Walk(Character, FVector(0.f, 600.f, 0.f), 45);
		EXPECT_NEAR(Character->GetActorRotation().Yaw, 45.f, 1.f);
		Walk(Character, FVector(0.f, 600.f, 0.f), 60);
		EXPECT_NEAR(Character->GetActorRotation().Yaw, 90.f, 1e-3f);
	}

	TEST_F(CharacterMovementTest, AVelocityWrittenByGameCodeCarriesTheCharacterFromTheNextTick)
	{
		SpawnFloor(2000.f);
		ACharacter* Character = SpawnStanding();
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		const FVector Start = Character->GetActorLocation();
		Movement->Velocity = FVector(0.f, 500.f, 0.f);
		EXPECT_EQ(Character->GetActorLocation(), Start);
		Tick();
		// Braking takes its share of the first step already.
		EXPECT_GT(Character->GetActorLocation().Y - Start.Y, 3.f);
		EXPECT_LT(Character->GetActorLocation().Y - Start.Y, 500.f / 90.f + 0.01f);
		Tick(90);
		EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
	}

	TEST_F(CharacterMovementTest, APitchedCapsuleStillWalksOnItsFloor)
	{
		SpawnFloor(5000.f);
		ACharacter* Character = SpawnStanding();
		Character->SetActorRotation(FRotator(30.f, 0.f, 0.f));
		Walk(Character, FVector(600.f, 0.f, 0.f), 60);
		EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
		EXPECT_GT(Character->GetActorLocation().X, 250.f);
		// The tilted capsule's lowest point (cylinder half 54 along the tilted axis, then the radius) keeps the gap.
		const float LowestPoint = Character->GetActorLocation().Z - (54.f * FMath::Cos(FMath::DegreesToRadians(30.f)) + 34.f);
		EXPECT_GT(LowestPoint, 1.f);
		EXPECT_LT(LowestPoint, 4.f);
	}

	TEST_F(CharacterMovementTest, StopMovementImmediatelyDropsTheVelocityAndTheRequest)
	{
		SpawnFloor(2000.f);
		ACharacter* Character = SpawnStanding();
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		Walk(Character, FVector(600.f, 0.f, 0.f), 30);
		Movement->HandleDirectMoveRequest(FVector(600.f, 0.f, 0.f), false);
		Movement->StopMovementImmediately();
		EXPECT_FALSE(Movement->HasRequestedVelocity());
		const FVector Stopped = Character->GetActorLocation();
		Tick();
		EXPECT_EQ(Character->GetActorLocation(), Stopped);
	}
}

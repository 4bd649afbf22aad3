// The tasks that set how an enemy moves and where it faces: walking speed, move target, facing the player or the
// teleport point, the teleport and the Mariachi's sideways dash.

#include "Components/CapsuleComponent.h"
#include "Core/AI/Tasks/BTTask_CalculateDashPoint.h"
#include "Core/AI/Tasks/BTTask_OrientToPlayer.h"
#include "Core/AI/Tasks/BTTask_OrientToTeleportPoint.h"
#include "Core/AI/Tasks/BTTask_SetSpeed.h"
#include "Core/AI/Tasks/BTTask_SetTargetPoint.h"
#include "Core/AI/Tasks/BTTask_TeleportTo.h"
#include "Core/Characters/Bandit.h"
#include "Core/Characters/Mariachi.h"
#include "Core/GameFramework/ParticleManager.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Particles/ParticleRecorder.h"
#include "Particles/ParticleSystem.h"

#include "Cindermarrow/AI/Tasks/TaskTest.h"

namespace
{
	using MovementTaskTest = FTaskTest;

	/** The activations of the world's effects, in order. */
	TArray<FParticleRecord> Activations(UWorld* World)
	{
		TArray<FParticleRecord> Records;
		for (const FParticleRecord& Record : World->GetParticleRecorder()->GetRecords())
		{
			if (Record.Kind == EParticleRecordKind::Activated)
			{
				Records.Add(Record);
			}
		}
		return Records;
	}
}

TEST_F(MovementTaskTest, SetSpeedGivesTheEnemyItsWalkingSpeed)
{
	// Zero is a case of its own: a speed of 0 has to be written like any other and not be taken
	// for an unset value.
	for (const float Speed : { 0.f, 250.f })
	{
		SCOPED_TRACE(Speed);
		AEnemyTestEnemy* Enemy = SpawnDriven<AEnemyTestEnemy>(FVector(300.f, 0.f, 0.f));
		UBTTask_SetSpeed* Task = MakeTask<UBTTask_SetSpeed>([Speed](UBTTask_SetSpeed& Node) { Node.speed = Speed; });
		EXPECT_EQ(Run(*Task, *Enemy), EBTNodeResult::Succeeded);
		EXPECT_EQ(Enemy->GetCharacterMovement()->MaxWalkSpeed, Speed);
		Enemy->Destroy();
	}
}

TEST_F(MovementTaskTest, SetTargetPointWritesWhatTheEnemyTracksNullIncluded)
{
	for (const bool bTracking : { true, false })
	{
		SCOPED_TRACE(bTracking ? "tracking the target" : "tracking nothing");
		AEnemyTestEnemy* Enemy = SpawnDriven<AEnemyTestEnemy>(FVector(300.f, 0.f, 0.f));
		Enemy->TrackingReference = bTracking ? Target : nullptr;
		// The key starts out holding Player, so both outcomes show as a change: Target replaces it
		// while tracking, and null replaces it when TrackingReference is null. With an empty key,
		// the null case would pass even if the task wrote nothing.
		KeysOf(*Enemy)->SetValueAsObject(TEXT("Player"), Player);
		EXPECT_EQ(Run(*MakeTask<UBTTask_SetTargetPoint>(), *Enemy), EBTNodeResult::Succeeded);
		EXPECT_EQ(KeysOf(*Enemy)->GetValueAsObject(TEXT("Player")), bTracking ? static_cast<UObject*>(Target) : nullptr);
		Enemy->Destroy();
	}
}

TEST_F(MovementTaskTest, OrientToPlayerTurnsOnTheFlatOrOnlyRemembersWhereTheEnemyStands)
{
	const FVector Start(300.f, 300.f, 50.f);
	// Target stands at the origin, so the line from Start is (-300, -300, -50). The height
	// difference is dropped before normalising, which leaves about (-0.707, -0.707, 0): the enemy
	// turns without pitching.
	const FVector Toward = FVector(-1.f, -1.f, 0.f).GetSafeNormal();
	struct FCase
	{
		const char* Name;
		bool bOnlyUpdate;
		bool bTracking;
		FVector AimDirection;
		FVector TargetLocation;
		bool bFacesTarget;
	};
	// Each mode writes one vector and leaves the other at zero: turning fills AimDirection, only
	// updating puts Start into TargetLocation. Without a target neither is written, yet the task
	// still succeeds.
	const FCase Cases[] = {
		{"turning", false, true, Toward, FVector::ZeroVector, true},
		{"only updating", true, true, FVector::ZeroVector, Start, false},
		{"only updating without a target", true, false, FVector::ZeroVector, FVector::ZeroVector, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// No blackboard: the task does not need one.
		AEnemyTestEnemy* Enemy = SpawnDriven<AEnemyTestEnemy>(Start, FDriver{ AEnemyAIController::StaticClass(), false });
		// SpawnDriven gives an enemy Target to track, so the case without one has to clear it
		// after the spawn and before the run.
		if (!Case.bTracking)
		{
			Enemy->TrackingReference = nullptr;
		}
		UBTTask_OrientToPlayer* Task = MakeTask<UBTTask_OrientToPlayer>([&](UBTTask_OrientToPlayer& Node) { Node.onlyUpdate = Case.bOnlyUpdate; });
		EXPECT_EQ(Run(*Task, *Enemy), EBTNodeResult::Succeeded);
		EXPECT_TRUE(NearlyEqual(Enemy->AimDirection, Case.AimDirection, 1e-4f));
		EXPECT_TRUE(NearlyEqual(Enemy->TargetLocation, Case.TargetLocation));
		EXPECT_TRUE(NearlyEqual(Enemy->GetActorForwardVector(), Case.bFacesTarget ? Toward : FVector(1.f, 0.f, 0.f), 1e-4f));
		Enemy->Destroy();
	}
}

TEST_F(MovementTaskTest, OrientToTeleportPointPitchesTheMariachiTowardAPointFarBelow)
{
	AMariachi* Mariachi = SpawnDriven<AMariachi>(FVector(0.f, 0.f, 1000.f));
	// Aiming at the raw point would drop 1100 over 1000 and pitch to about -47.7 degrees, so the
	// tolerance below tells the two aims apart. The point shares the Mariachi's Y, which keeps the
	// yaw at 0.
	KeysOf(*Mariachi)->SetValueAsVector(TEXT("TeleportPoint"), FVector(1000.f, 0.f, -100.f));

	EXPECT_EQ(Run(*MakeTask<UBTTask_OrientToTeleportPoint>(), *Mariachi), EBTNodeResult::Succeeded);
	// Toward 100 units above the point: 1000 ahead, 1000 down.
	EXPECT_NEAR(Mariachi->GetActorRotation().Pitch, -45.f, 1e-3f);
	EXPECT_NEAR(Mariachi->GetActorRotation().Yaw, 0.f, 1e-3f);
	EXPECT_EQ(Mariachi->GetActorLocation(), FVector(0.f, 0.f, 1000.f));
	EXPECT_TRUE(Mariachi->bCanLoadDash);
}

TEST_F(MovementTaskTest, TeleportToMovesAnyEnemyAboveThePointBetweenTheMariachisEffects)
{
	SpawnPool(AEnemyTestEnemy::StaticClass()); // the audio actors the dash sound plays on
	UParticleSystem* Origin = NewObject<UParticleSystem>(GetTransientPackage(), FName("Origin"));
	UParticleSystem* End = NewObject<UParticleSystem>(GetTransientPackage(), FName("End"));
	// The pass with effects comes first and destroys its manager at the end, so the second finds a
	// world without one; the move, the turn and the sound must work there too.
	for (const bool bEffects : { true, false })
	{
		SCOPED_TRACE(bEffects ? "with the effects" : "without a particle manager");
		AParticleManager* Manager = nullptr;
		if (bEffects)
		{
			const FTransform Place;
			// Spawning is deferred so that ParticleTable is filled before FinishSpawning completes
			// the actor's setup.
			Manager = World->SpawnActorDeferred<AParticleManager>(AParticleManager::StaticClass(), Place);
			Manager->ParticleTable.Add(TEXT("MariachiTeleportOrigin"), Origin);
			Manager->ParticleTable.Add(TEXT("MariachiTeleportEnd"), End);
			Manager->FinishSpawning(Place);
		}
		// The recorders keep their records across the two passes, so the counts taken here mark
		// where this pass's records begin.
		const int32 EffectsBefore = Activations(World).Num();
		const int32 SoundsBefore = World->GetAudioDevice()->GetRecorder().GetRecords().Num();
		ABandit* Bandit = SpawnDriven<ABandit>(FVector(200.f, 0.f, 100.f));
		Bandit->DashSound = WarcrySound;
		KeysOf(*Bandit)->SetValueAsVector(TEXT("TeleportPoint"), FVector(200.f, 600.f, -100.f));
		const FVector Destination(200.f, 600.f, 0.f);
		// Facing runs from the start to the lifted destination, not to the raw point: (200, 600,
		// 0) minus (200, 0, 100) is (0, 600, -100), where the raw point would give (0, 600, -200).
		const FVector Facing = FVector(0.f, 600.f, -100.f).GetSafeNormal();

		EXPECT_EQ(Run(*MakeTask<UBTTask_TeleportTo>(), *Bandit), EBTNodeResult::Succeeded);
		EXPECT_TRUE(NearlyEqual(Bandit->GetActorLocation(), Destination));
		EXPECT_TRUE(NearlyEqual(Bandit->GetActorForwardVector(), Facing, 1e-4f));

		TArray<FParticleRecord> Effects = Activations(World);
		Effects.RemoveAt(0, EffectsBefore);
		ASSERT_EQ(Effects.Num(), bEffects ? 2 : 0);
		if (bEffects)
		{
			// Order matters: the origin effect fires first, at the place being left but already
			// turned to the new facing, and the end effect follows at the destination.
			EXPECT_EQ(Effects[0].Template.Get(), Origin);
			EXPECT_TRUE(NearlyEqual(Effects[0].Transform.GetLocation(), FVector(200.f, 0.f, 100.f)));
			EXPECT_TRUE(NearlyEqual(Effects[0].Transform.GetRotation().GetForwardVector(), Facing, 1e-4f));
			EXPECT_EQ(Effects[1].Template.Get(), End);
			EXPECT_TRUE(NearlyEqual(Effects[1].Transform.GetLocation(), Destination));
			EXPECT_TRUE(Effects[0].bAutoDestroy && Effects[1].bAutoDestroy);
		}
		int32 DashSounds = 0;
		const TArray<FAudioRecord>& Sounds = World->GetAudioDevice()->GetRecorder().GetRecords();
		for (int32 Index = SoundsBefore; Index < Sounds.Num(); ++Index)
		{
			if (Sounds[Index].Kind == EAudioRecordKind::Play && Sounds[Index].Sound.Get() == WarcrySound && !Sounds[Index].bIgnored)
			{
				++DashSounds;
				EXPECT_TRUE(NearlyEqual(Sounds[Index].Location, Destination)) << "played where the enemy arrives";
			}
		}
		EXPECT_EQ(DashSounds, 1);
		Bandit->Destroy();
		if (Manager)
		{
			Manager->Destroy();
		}
	}
}

TEST_F(MovementTaskTest, ADashLaunchesSidewaysAndAimsAtAPointOnTheLineToTheTarget)
{
	// Facing the target, then remembering where it stands: the remembered point is the launch point.
	UBTTask_OrientToPlayer* Turn = MakeTask<UBTTask_OrientToPlayer>();
	UBTTask_OrientToPlayer* Remember = MakeTask<UBTTask_OrientToPlayer>([](UBTTask_OrientToPlayer& Node) { Node.onlyUpdate = true; });
	UBTTask_CalculateDashPoint* Dash = MakeTask<UBTTask_CalculateDashPoint>();
	const float Cos75 = FMath::Cos(FMath::DegreesToRadians(75.f));
	const float Sin75 = FMath::Sin(FMath::DegreesToRadians(75.f));
	struct FCase
	{
		const char* Name;
		FVector Start;
		FVector Launch; // unit direction of the launch
		// Expected on the line to the target, the same 368.7 units closer in both cases: 1500
		// becomes about 1131.3, and -1000.1 about -631.4.
		FVector DashPoint;
	};
	// Two Mariachis on one node: the side alternates between them.
	const FCase Cases[] = {
		{"first dash, +75 degrees", FVector(1500.f, 0.f, 0.f), FVector(-Cos75, -Sin75, 0.f), FVector(1500.f - 368.70050f, 0.f, 0.f)},
		{"second dash, -75 degrees", FVector(-1000.1f, 0.f, 0.f), FVector(Cos75, -Sin75, 0.f), FVector(-1000.1f + 368.70050f, 0.f, 0.f)},
	};
	// The launch is turned from the facing toward the origin. The first Mariachi faces yaw 180,
	// and 180 + 75 = 255 degrees gives (-0.259, -0.966); the second faces yaw 0, and -75 gives
	// (0.259, -0.966). Opposite facings send both launches to -Y although the sides differ.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AMariachi* Mariachi = SpawnDriven<AMariachi>(Case.Start);
		UCapsuleComponent* Capsule = Mariachi->GetCapsuleComponent();
		// A body takes on a linear velocity only while it simulates, so the launch could not be
		// read back without this.
		Capsule->SetSimulatePhysics(true);
		ASSERT_EQ(Run(*Turn, *Mariachi), EBTNodeResult::Succeeded);
		ASSERT_EQ(Run(*Remember, *Mariachi), EBTNodeResult::Succeeded);

		EXPECT_EQ(Run(*Dash, *Mariachi), EBTNodeResult::Succeeded);
		EXPECT_TRUE(NearlyEqual(Capsule->GetPhysicsLinearVelocity(), Case.Launch * 800.f, 0.05f));
		EXPECT_TRUE(NearlyEqual(Capsule->GetForwardVector(), Case.Launch, 1e-4f));
		EXPECT_TRUE(NearlyEqual(KeysOf(*Mariachi)->GetValueAsVector(TEXT("DashPoint")), Case.DashPoint, 0.05f));
		// The dash point replaces the launch location that Remember had stored in TargetLocation,
		// so the field and the key agree.
		EXPECT_TRUE(NearlyEqual(Mariachi->TargetLocation, Case.DashPoint, 0.05f));
	}
	// The side is stored on the node, which is why it carries over from one Mariachi to the next.
	// It alternates, so this end value depends on there being two cases.
	EXPECT_EQ(Dash->DashSide, 1.f);
}

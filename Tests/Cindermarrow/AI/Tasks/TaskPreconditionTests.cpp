// Every enemy tree task gives up, changing nothing, when the pawn, controller, blackboard, target or point it needs
// is missing.

#include "Core/AI/Tasks/BTTask_CalculateDashPoint.h"
#include "Core/AI/Tasks/BTTask_CheckShootLine.h"
#include "Core/AI/Tasks/BTTask_MeleeAttack.h"
#include "Core/AI/Tasks/BTTask_OrientToPlayer.h"
#include "Core/AI/Tasks/BTTask_OrientToTeleportPoint.h"
#include "Core/AI/Tasks/BTTask_SetSpeed.h"
#include "Core/AI/Tasks/BTTask_SetTargetPoint.h"
#include "Core/AI/Tasks/BTTask_ShootPlayer.h"
#include "Core/AI/Tasks/BTTask_TeleportTo.h"
#include "Core/AI/Tasks/BTTask_ThrowToPlayer.h"
#include "Core/Characters/Bandit.h"
#include "Core/Characters/Mariachi.h"
#include "Core/Characters/Mexican.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"

#include "Cindermarrow/AI/Tasks/TaskTest.h"

#include <functional>

namespace
{
	using TaskPreconditionTest = FTaskTest;

	/** What a task could have changed on the pawn and its blackboard. */
	struct FState
	{
		FVector Location;
		FRotator Rotation;
		FVector AimDirection;
		FVector TargetLocation;
		float MaxWalkSpeed = 0.f;
		bool bAttacks = false;
		UObject* Player = nullptr;
		TArray<int32> Ints;
		TArray<FVector> Vectors;

		// Reads only what the pawn has: the enemy fields need an ABasicEnemy, the walking speed an
		// ACharacter, the keys a blackboard. Without a blackboard both arrays stay empty, so two
		// such snapshots agree on them.
		static FState Of(const APawn& Pawn)
		{
			FState State;
			State.Location = Pawn.GetActorLocation();
			State.Rotation = Pawn.GetActorRotation();
			if (const ABasicEnemy* Enemy = Cast<ABasicEnemy>(&Pawn))
			{
				State.AimDirection = Enemy->AimDirection;
				State.TargetLocation = Enemy->TargetLocation;
				State.bAttacks = Enemy->bAttacks;
			}
			if (const ACharacter* Character = Cast<ACharacter>(&Pawn))
			{
				State.MaxWalkSpeed = Character->GetCharacterMovement()->MaxWalkSpeed;
			}
			if (const UBlackboardComponent* Keys = KeysOf(Pawn))
			{
				State.Player = Keys->GetValueAsObject(TEXT("Player"));
				// Read as Int because MakeTaskBlackboard declares the flags so, in spite of the
				// Bool in two names; a getter of another type would yield a default and hide a
				// write.
				for (const TCHAR* Key : { TEXT("Ammo"), TEXT("BoolCloseToTarget"), TEXT("BoolSeeingTarget"), TEXT("bDistanceMoveMelee"), TEXT("bAttackMelee") })
				{
					State.Ints.Add(Keys->GetValueAsInt(Key));
				}
				for (const TCHAR* Key : { TEXT("TeleportPoint"), TEXT("DashPoint") })
				{
					State.Vectors.Add(Keys->GetValueAsVector(Key));
				}
			}
			return State;
		}

		// Exact comparison works because the world does not tick between the two snapshots:
		// ExecuteTask runs straight through, so a pawn the task leaves alone keeps its values.
		bool operator==(const FState& Other) const
		{
			return Location == Other.Location && Rotation == Other.Rotation && AimDirection == Other.AimDirection
				&& TargetLocation == Other.TargetLocation && MaxWalkSpeed == Other.MaxWalkSpeed && bAttacks == Other.bAttacks
				&& Player == Other.Player && Ints == Other.Ints && Vectors == Other.Vectors;
		}
	};
}

TEST_F(TaskPreconditionTest, EachTaskFailsWithoutWhatItNeedsAndChangesNothing)
{
	using FMake = std::function<UBTTaskNode*()>;
	// A speed of 50 stands apart from the engine's default of 600 for a character, so a write that
	// slips through shows in MaxWalkSpeed.
	const FMake SetSpeed = [] { return MakeTask<UBTTask_SetSpeed>([](UBTTask_SetSpeed& Task) { Task.speed = 50.f; }); };
	const FMake SetTargetPoint = [] { return MakeTask<UBTTask_SetTargetPoint>(); };
	const FMake OrientToPlayer = [] { return MakeTask<UBTTask_OrientToPlayer>(); };
	const FMake OrientToTeleportPoint = [] { return MakeTask<UBTTask_OrientToTeleportPoint>(); };
	const FMake TeleportTo = [] { return MakeTask<UBTTask_TeleportTo>(); };
	const FMake CalculateDashPoint = [] { return MakeTask<UBTTask_CalculateDashPoint>(); };
	const FMake ShootPlayer = [] { return MakeTask<UBTTask_ShootPlayer>(); };
	const FMake ThrowToPlayer = [] { return MakeTask<UBTTask_ThrowToPlayer>(); };
	const FMake MeleeAttack = [] { return MakeTask<UBTTask_MeleeAttack>(); };
	const FMake CheckShootLine = [] { return MakeTask<UBTTask_CheckShootLine>(); };

	const FDriver EnemyTree;
	// Running no tree leaves the controller without a blackboard; Run then hands the task a bare
	// tree component.
	const FDriver NoBlackboard{ AEnemyAIController::StaticClass(), false };
	// Keeps the tree and its blackboard, so the controller's class is what differs from EnemyTree.
	const FDriver PlainController{ AAIController::StaticClass(), true };
	// Here Run spawns an AEnemyAIController that possesses nothing, so the task meets a controller
	// whose pawn is null, and the pawn under test must stay as it was.
	const FDriver NoController{ nullptr, false };
	// Distances are from Target at the origin. The dash rows about a blackboard, a target or the
	// pawn's kind start at 1500, beyond the dash's limit of 1000, so that distance cannot be why
	// they fail.
	const FVector Far(1500.f, 0.f, 0.f);
	const FVector Near(300.f, 0.f, 0.f);

	struct FCase
	{
		const char* Name;
		// A factory and not a node, so that each row runs on a task of its own and nothing a node
		// stores carries over.
		FMake Make;
		UClass* PawnClass;
		FDriver Driver;
		FVector Location;
		bool bTracking = true;
		bool bTeleportPointSet = true;
	};
	// In the row with the target exactly 1000 away, the Mariachi has its controller, blackboard
	// and target, so the distance alone stops it. The limit itself is excluded, while a start
	// 1000.1 away dashes in the movement tests.
	const FCase Cases[] = {
		{"speed: a character that is no enemy", SetSpeed, ACharacter::StaticClass(), EnemyTree, Near},
		{"speed: no blackboard", SetSpeed, AEnemyTestEnemy::StaticClass(), NoBlackboard, Near},
		{"speed: a controller without a pawn", SetSpeed, AEnemyTestEnemy::StaticClass(), NoController, Near},
		{"move target: a character that is no enemy", SetTargetPoint, ACharacter::StaticClass(), EnemyTree, Near},
		{"move target: no blackboard", SetTargetPoint, AEnemyTestEnemy::StaticClass(), NoBlackboard, Near},
		{"facing: a character that is no enemy", OrientToPlayer, ACharacter::StaticClass(), EnemyTree, Near},
		{"teleport facing: an enemy that is no Mariachi", OrientToTeleportPoint, AEnemyTestEnemy::StaticClass(), EnemyTree, Near},
		{"teleport facing: not the enemy controller", OrientToTeleportPoint, AMariachi::StaticClass(), PlainController, Near},
		{"teleport facing: no blackboard", OrientToTeleportPoint, AMariachi::StaticClass(), NoBlackboard, Near},
		{"teleport facing: the point is unset", OrientToTeleportPoint, AMariachi::StaticClass(), EnemyTree, Near, true, false},
		{"teleport: a character that is no enemy", TeleportTo, ACharacter::StaticClass(), EnemyTree, Near},
		{"teleport: not the enemy controller", TeleportTo, AMariachi::StaticClass(), PlainController, Near},
		{"teleport: no blackboard", TeleportTo, AMariachi::StaticClass(), NoBlackboard, Near},
		{"teleport: the point is unset", TeleportTo, AMariachi::StaticClass(), EnemyTree, Near, true, false},
		{"dash: no blackboard", CalculateDashPoint, AMariachi::StaticClass(), NoBlackboard, Far},
		{"dash: no target", CalculateDashPoint, AMariachi::StaticClass(), EnemyTree, Far, false},
		{"dash: the target exactly 1000 away", CalculateDashPoint, AMariachi::StaticClass(), EnemyTree, FVector(1000.f, 0.f, 0.f)},
		{"dash: an enemy that is no Mariachi", CalculateDashPoint, AEnemyTestEnemy::StaticClass(), EnemyTree, Far},
		{"shot: an enemy that is no Bandit", ShootPlayer, AMexican::StaticClass(), EnemyTree, Near},
		{"shot: no blackboard", ShootPlayer, ABandit::StaticClass(), NoBlackboard, Near},
		{"throw: an enemy that is no Mexican", ThrowToPlayer, ABandit::StaticClass(), EnemyTree, Near},
		{"throw: no blackboard", ThrowToPlayer, AMexican::StaticClass(), NoBlackboard, Near},
		{"blow: a character that is no enemy", MeleeAttack, ACharacter::StaticClass(), EnemyTree, Near},
		{"line check: an enemy of none of the five kinds", CheckShootLine, AEnemyTestEnemy::StaticClass(), EnemyTree, Near},
		{"line check: no target", CheckShootLine, AMariachi::StaticClass(), EnemyTree, Near, false},
		{"line check: no blackboard", CheckShootLine, AMariachi::StaticClass(), NoBlackboard, Near},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		APawn* Pawn = SpawnDriven(Case.PawnClass, Case.Location, Case.Driver);
		ASSERT_NE(Pawn, nullptr);
		// Has to follow SpawnDriven, which assigns Target to an enemy, and to precede the run that
		// needs it gone.
		if (ABasicEnemy* Enemy = Cast<ABasicEnemy>(Pawn); Enemy && !Case.bTracking)
		{
			Enemy->TrackingReference = nullptr;
		}
		// Filled before the snapshot, so the setup isn't taken for the task's doing. With Ammo at
		// 3 a shot is not refused for want of ammunition, and a spent one would show as a changed
		// value.
		if (UBlackboardComponent* Keys = KeysOf(*Pawn))
		{
			Keys->SetValueAsInt(TEXT("Ammo"), 3);
			if (Case.bTeleportPointSet)
			{
				Keys->SetValueAsVector(TEXT("TeleportPoint"), FVector(0.f, 500.f, -200.f));
			}
		}
		const FState Before = FState::Of(*Pawn);

		EXPECT_EQ(Run(*Case.Make(), *Pawn), EBTNodeResult::Failed);
		// A failure here tells that something changed but not which field; the trace names the
		// row.
		EXPECT_TRUE(FState::Of(*Pawn) == Before);
		Pawn->Destroy();
	}
}

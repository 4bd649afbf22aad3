// Moves of AI controllers on a navigation mesh: paths around obstacles, the reach test, moving goals, Blocked,
// aborts, facing along the path, and the MoveTo task of behaviour trees.

#include "AIController.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Tasks/BTTask_MoveTo.h"
#include "CollisionTestTypes.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFrameworkTestTypes.h"
#include "Navigation/PathFollowingComponent.h"
#include "NavigationTestWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace
{
	// Both points are at floor height, 500 to either side of the wall, and the straight line
	// between them runs through its middle. A move from one to the other therefore needs a detour.
	const FVector Start(-500.f, 0.f, 0.f);
	const FVector BeyondWall(500.f, 0.f, 0.f);

	class PathFollowingTest : public FNavigationTestWorld
	{
	protected:
		/** A character standing at Feet, possessed by a new AI controller. */
		AAIController* SpawnAgent(const FVector& Feet, ACharacter** OutPawn = nullptr)
		{
			// A character's location is the centre of its capsule, so the pawn is placed 90 above
			// the point where its feet should be.
			ACharacter* Pawn = Spawn<ACharacter>(Feet + FVector(0.f, 0.f, 90.f));
			AAIController* Controller = Spawn<AAIController>(Feet);
			Controller->Possess(Pawn);
			Tick();
			if (OutPawn)
			{
				*OutPawn = Pawn;
			}
			return Controller;
		}

		/** Ticks while the controller moves (at most MaxFrames); returns the frames taken. */
		int32 TickWhileMoving(AAIController* Controller, int32 MaxFrames = 900)
		{
			// Returns 0 if no move is running, so a caller must be sure that the move has started.
			// At 90 frames per second the default limit is ten seconds; hitting it is not reported
			// as a failure, so callers check the move's result or the frame count.
			int32 Frames = 0;
			while (Frames < MaxFrames && Controller->GetMoveStatus() == EPathFollowingStatus::Moving)
			{
				Tick();
				++Frames;
			}
			return Frames;
		}

		/** Listens to the path following's end notifications. */
		struct FEnds
		{
			// The two arrays run in parallel: the same index in both describes one notification.
			TArray<FAIRequestID> Ids;
			TArray<EPathFollowingResult::Type> Codes;
		};
		static void Listen(AAIController* Controller, FEnds& Ends)
		{
			// Ends is captured by reference, so it must outlive any notification the controller
			// can still send. A test that leaves a move running has to destroy the controller
			// while Ends is in scope.
			Controller->GetPathFollowingComponent()->OnRequestFinished.AddLambda([&Ends](FAIRequestID Id, const FPathFollowingResult& Result)
			{
				Ends.Ids.Add(Id);
				Ends.Codes.Add(Result.Code);
			});
		}
	};

	TEST_F(PathFollowingTest, AMoveWalksAroundTheWallFacingAlongThePathAndEndsInReach)
	{
		ACharacter* Pawn = nullptr;
		AAIController* Controller = SpawnAgent(Start, &Pawn);
		FEnds Ends;
		Listen(Controller, Ends);
		UPathFollowingComponent* PathFollowing = Controller->GetPathFollowingComponent();

		// After the radius of 10, the flags ask for the agent's own radius to count towards the
		// reach, for pathfinding, for no projection of the goal onto the mesh, and for no
		// strafing. The last is what makes the pawn turn along its path.
		ASSERT_EQ(Controller->MoveToLocation(BeyondWall, 10.f, true, true, false, false), EPathFollowingRequestResult::RequestSuccessful);
		const FAIRequestID MoveId = PathFollowing->GetCurrentRequestId();
		EXPECT_TRUE(MoveId.IsValid());
		ASSERT_NE(PathFollowing->GetPath(), nullptr);
		// A straight path has just two points, its start and its end. A third means at least one
		// corner on the way round the wall.
		EXPECT_GT(PathFollowing->GetPath()->PathPoints.Num(), 2);

		float WidestY = 0.f;
		bool bFacedAlongTheMove = true;
		int32 Frames = 0;
		// The loop is written out instead of calling TickWhileMoving because position and facing
		// have to be checked after each frame.
		for (; Frames < 900 && Controller->GetMoveStatus() == EPathFollowingStatus::Moving; ++Frames)
		{
			Tick();
			const FVector Location = Pawn->GetActorLocation();
			WidestY = FMath::Max(WidestY, FMath::Abs(Location.Y));
			// Never inside the wall.
			EXPECT_FALSE(FMath::Abs(Location.X) < WallHalfSize.X && FMath::Abs(Location.Y) < WallHalfSize.Y);
			const FVector Velocity = Pawn->GetCharacterMovement()->Velocity.GetSafeNormal2D();
			// The first half second (45 frames) is left out, as the pawn still turns from its
			// spawn heading, and so are slow frames, where the direction of the velocity says
			// little. The dot product of the two directions must be at least 0.8, which allows
			// about 37 degrees between them in corners.
			if (Frames > 45 && Pawn->GetCharacterMovement()->Velocity.Size() > 300.f && (Pawn->GetActorForwardVector() | Velocity) < 0.8f)
			{
				bFacedAlongTheMove = false;
			}
		}
		EXPECT_LT(Frames, 900);
		EXPECT_GT(WidestY, WallHalfSize.Y);
		EXPECT_TRUE(bFacedAlongTheMove);
		// The reach: the acceptance radius plus the agent's 34.
		EXPECT_LE(FVector::Dist2D(Pawn->GetActorLocation(), BeyondWall), 10.f + 34.f + 1.f);
		// Exactly one notification may arrive for the move. The assertion also guards the indexing
		// below.
		ASSERT_EQ(Ends.Codes.Num(), 1);
		EXPECT_EQ(Ends.Codes[0], EPathFollowingResult::Success);
		EXPECT_EQ(Ends.Ids[0], MoveId);
		EXPECT_EQ(PathFollowing->GetStatus(), EPathFollowingStatus::Idle);
		EXPECT_EQ(PathFollowing->GetPath(), nullptr);
		// The path's focus goes with the move.
		EXPECT_FALSE(FAISystem::IsValidLocation(Controller->GetFocalPointForPriority(EAIFocusPriority::Move)));

		// Without requests the character brakes to a stop.
		Tick(60);
		EXPECT_EQ(Pawn->GetCharacterMovement()->Velocity, FVector::ZeroVector);
	}

	TEST_F(PathFollowingTest, AMoveEndsOnlyWhereTheMovementMayStop)
	{
		// SpawnAgent makes a plain ACharacter; this test needs the character whose movement
		// component can refuse to stop, so it repeats the same steps by hand.
		AFrameworkTestCharacter* Pawn = Spawn<AFrameworkTestCharacter>(Start + FVector(0.f, 0.f, 90.f));
		AAIController* Controller = Spawn<AAIController>(Start);
		Controller->Possess(Pawn);
		Tick();
		UFrameworkTestMovement* Movement = Cast<UFrameworkTestMovement>(Pawn->GetCharacterMovement());
		ASSERT_NE(Movement, nullptr);
		Movement->bRefuseStop = true;
		ASSERT_EQ(Controller->MoveToLocation(Start + FVector(0.f, 300.f, 0.f), 20.f), EPathFollowingRequestResult::RequestSuccessful);
		Tick(120);
		// In reach, but not allowed to stop: still moving, held at the goal.
		EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Moving);
		EXPECT_LE(FVector::Dist2D(Pawn->GetActorLocation(), Start + FVector(0.f, 300.f, 0.f)), 20.f + 34.f);
		// One frame after the refusal is lifted the move must end, so the question whether the
		// movement may stop is asked again while the agent waits at the goal.
		Movement->bRefuseStop = false;
		Tick();
		EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Idle);
		EXPECT_TRUE(Controller->GetPathFollowingComponent()->GetLastResult().IsSuccess());
	}

	TEST_F(PathFollowingTest, RequestsThatCannotStartFailOrFindTheAgentAlreadyThere)
	{
		ACharacter* Pawn = nullptr;
		AAIController* Controller = SpawnAgent(Start, &Pawn);
		ACharacter* Near = Spawn<ACharacter>(Start + FVector(70.f, 0.f, 90.f));
		struct FCase
		{
			const char* Name;
			TFunction<EPathFollowingRequestResult::Type()> Move;
			EPathFollowingRequestResult::Type Expected;
		};
		// The reach is the acceptance radius plus the agent's 34, and plus the goal's 34 where
		// that counts. A point 30 away is within 5 + 34 = 39, so no move is needed. With the
		// goal's radius left out, the actor 70 away is beyond 39 and a real move starts. The point
		// at X = 5000 lies far outside the navigation bounds, so it cannot be projected.
		const FCase Cases[] = {
			{ "no goal actor", [&] { return Controller->MoveToActor(nullptr); }, EPathFollowingRequestResult::Failed },
			{ "an invalid location", [&] { return Controller->MoveToLocation(FAISystem::InvalidLocation); }, EPathFollowingRequestResult::Failed },
			{ "a point off the mesh, projected", [&] { return Controller->MoveToLocation(FVector(5000.f, 0.f, 0.f), 5.f, true, true, true); }, EPathFollowingRequestResult::Failed },
			{ "within the acceptance radius", [&] { return Controller->MoveToLocation(Start + FVector(30.f, 0.f, 0.f), 5.f); }, EPathFollowingRequestResult::AlreadyAtGoal },
			// 70 apart is within 5 plus both radii of 34.
			{ "touching the goal actor", [&] { return Controller->MoveToActor(Near, 5.f); }, EPathFollowingRequestResult::AlreadyAtGoal },
			{ "beside it, goal radius left out", [&] { return Controller->MoveToActor(Near, 5.f, false); }, EPathFollowingRequestResult::RequestSuccessful },
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			EXPECT_EQ(Case.Move(), Case.Expected);
			// The last case does start a move, which must not run on into the check below. No
			// frame is ticked in this loop, so each case finds the agent at Start.
			Controller->StopMovement();
		}

		// Without a pawn nothing moves.
		Controller->UnPossess();
		EXPECT_EQ(Controller->MoveToLocation(BeyondWall), EPathFollowingRequestResult::Failed);
	}

	TEST_F(PathFollowingTest, AMovingGoalActorIsFollowedToWhereItWent)
	{
		ACharacter* Pawn = nullptr;
		AAIController* Controller = SpawnAgent(Start, &Pawn);
		// The goal starts on the agent's side of the wall and is moved to the far side while the
		// agent is on its way. An agent that kept to its first path would end far from the goal
		// and fail the distance check.
		ACharacter* Goal = Spawn<ACharacter>(FVector(-500.f, 600.f, 90.f));
		Tick();
		ASSERT_EQ(Controller->MoveToActor(Goal, 5.f), EPathFollowingRequestResult::RequestSuccessful);
		Tick(20);
		// The goal goes behind the wall.
		Goal->SetActorLocation(FVector(500.f, 0.f, 90.f));
		TickWhileMoving(Controller);
		EXPECT_TRUE(Controller->GetPathFollowingComponent()->GetLastResult().IsSuccess());
		// Both capsules count towards the reach here: 5 + 34 + 34, plus 1 of tolerance.
		EXPECT_LE(FVector::Dist2D(Pawn->GetActorLocation(), Goal->GetActorLocation()), 5.f + 68.f + 1.f);
	}

	TEST_F(PathFollowingTest, AGoalActorThatIsDestroyedEndsTheMoveAsInvalid)
	{
		AAIController* Controller = SpawnAgent(Start);
		ACharacter* Goal = Spawn<ACharacter>(FVector(500.f, 0.f, 90.f));
		ASSERT_EQ(Controller->MoveToActor(Goal), EPathFollowingRequestResult::RequestSuccessful);
		// Ten frames are far too few to walk round the wall, so the move is still running when its
		// goal disappears.
		Tick(10);
		Goal->Destroy();
		Tick();
		EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Idle);
		EXPECT_EQ(Controller->GetPathFollowingComponent()->GetLastResult().Code, EPathFollowingResult::Invalid);
	}

	TEST_F(PathFollowingTest, AnAgentHeldInPlaceEndsBlockedAfterTenSamplesHalfASecondApart)
	{
		ACharacter* Pawn = nullptr;
		AAIController* Controller = SpawnAgent(Start, &Pawn);
		// A barrier spawned after the build: the path leads through it.
		ACollisionBoxActor* Barrier = Spawn<ACollisionBoxActor>(Start + FVector(120.f, 0.f, 100.f));
		// The half width of 900 blocks the direct way on both sides. The barrier's near face is at
		// X = -400, only 100 ahead of the agent's centre, and the goal at X = -100 still lies
		// before the wall, so only the barrier can hold the agent up.
		Barrier->Box->SetBoxExtent(FVector(20.f, 900.f, 100.f));
		FEnds Ends;
		Listen(Controller, Ends);
		ASSERT_EQ(Controller->MoveToLocation(Start + FVector(400.f, 0.f, 0.f)), EPathFollowingRequestResult::RequestSuccessful);
		const int32 Frames = TickWhileMoving(Controller);
		ASSERT_EQ(Ends.Codes.Num(), 1);
		EXPECT_EQ(Ends.Codes[0], EPathFollowingResult::Blocked);
		// The agent reaches the barrier in under half a second; ten samples then take 4.5 s more.
		EXPECT_GE(Frames, 5 * 90 - 2);
		// Ten samples have nine gaps of half a second, 4.5 s or 405 frames at 90 per second. With
		// the first sample about 45 frames into the move, that makes about 450; the upper limit
		// leaves one second of slack.
		EXPECT_LE(Frames, 6 * 90);
		EXPECT_LT(Pawn->GetActorLocation().X, Barrier->GetActorLocation().X);
	}

	TEST_F(PathFollowingTest, StoppingLettingThePawnGoOrANewMoveEndsTheMoveAsAborted)
	{
		struct FCase
		{
			const char* Name;
			TFunction<void(AAIController*)> End;
			int32 ExpectedEnds;
		};
		// Each action is one way to end a running move, and each must report the first move
		// exactly once. For the new move this means that its own start adds no notification.
		const FCase Cases[] = {
			{ "StopMovement", [](AAIController* Controller) { Controller->StopMovement(); }, 1 },
			{ "UnPossess", [](AAIController* Controller) { Controller->UnPossess(); }, 1 },
			// The old move ends, then the new one runs.
			{ "a new move", [](AAIController* Controller) { Controller->MoveToLocation(Start + FVector(0.f, 300.f, 0.f)); }, 1 },
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			ACharacter* Pawn = nullptr;
			AAIController* Controller = SpawnAgent(Start + FVector(0.f, -300.f, 0.f), &Pawn);
			FEnds Ends;
			Listen(Controller, Ends);
			ASSERT_EQ(Controller->MoveToLocation(BeyondWall), EPathFollowingRequestResult::RequestSuccessful);
			// The id has to be read while the first move is running, because the path following no
			// longer reports it as the current one afterwards.
			const FAIRequestID FirstMove = Controller->GetPathFollowingComponent()->GetCurrentRequestId();
			Tick(30);
			Case.End(Controller);
			// No frame is ticked between the action and this check, so the notification must be
			// sent from within the call itself.
			ASSERT_EQ(Ends.Codes.Num(), Case.ExpectedEnds);
			EXPECT_EQ(Ends.Codes[0], EPathFollowingResult::Aborted);
			EXPECT_EQ(Ends.Ids[0], FirstMove);
			EXPECT_NE(Controller->GetPathFollowingComponent()->GetCurrentRequestId(), FirstMove);
			// Aborting again, or the old id, does nothing.
			Controller->GetPathFollowingComponent()->AbortMove(*Controller, FirstMove);
			// In the third case a new move is running by now, and aborting with the first move's
			// id must not end it.
			EXPECT_EQ(Ends.Codes.Num(), Case.ExpectedEnds);
			// The controller goes while Ends is still in scope, since the third case leaves a move
			// running that could yet notify it. Removing the pawn as well frees the spot where the
			// next case spawns its own.
			Controller->Destroy();
			Pawn->Destroy();
			Tick();
		}
	}

	/** A tree of one MoveTo task on the key "Goal" (of the key type) under a sequence. */
	template <typename TKeyType>
	UBehaviorTree* MoveToTree(UBTTask_MoveTo** OutTask = nullptr)
	{
		UBlackboardData* Blackboard = NewObject<UBlackboardData>(GetTransientPackage());
		TKeyType* Key = Blackboard->AddKey<TKeyType>(TEXT("Goal"));
		// The check is made at compile time, so BaseClass is only named for the object key type
		// and the vector version compiles without such a member.
		if constexpr (std::is_same_v<TKeyType, UBlackboardKeyType_Object>)
		{
			Key->BaseClass = AActor::StaticClass();
		}
		UBehaviorTree* Tree = NewObject<UBehaviorTree>(GetTransientPackage());
		Tree->BlackboardAsset = Blackboard;
		UBTTask_MoveTo* Task = NewObject<UBTTask_MoveTo>(Tree);
		Task->BlackboardKey.SelectedKeyName = TEXT("Goal");
		Task->AcceptableRadius = 10.f;
		UBTComposite_Sequence* Root = NewObject<UBTComposite_Sequence>(Tree);
		Root->AddChild(Task);
		Tree->RootNode = Root;
		// Handing out the task lets a caller change its settings before the tree is run.
		if (OutTask)
		{
			*OutTask = Task;
		}
		return Tree;
	}

	TEST_F(PathFollowingTest, TheMoveToTaskSucceedsWhenTheMoveDoesAndFailsWithoutAGoal)
	{
		ACharacter* Pawn = nullptr;
		AAIController* Controller = SpawnAgent(Start, &Pawn);
		ASSERT_TRUE(Controller->RunBehaviorTree(MoveToTree<UBlackboardKeyType_Vector>()));
		// The brain component is fetched only after RunBehaviorTree, which is what sets the tree
		// component up on the controller.
		UBehaviorTreeComponent* Tree = Cast<UBehaviorTreeComponent>(Controller->BrainComponent);

		// An unset key fails the task at once, again and again: nothing moves.
		Tick(5);
		EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Idle);
		EXPECT_NEAR(FVector::Dist2D(Pawn->GetActorLocation(), Start), 0.f, 0.5f);

		Controller->GetBlackboardComponent()->SetValueAsVector(TEXT("Goal"), BeyondWall);
		Tick(2);
		// Without this assertion a move that had not started would make TickWhileMoving return at
		// once, and the checks below would look at an agent still at Start.
		ASSERT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Moving);
		TickWhileMoving(Controller);
		EXPECT_TRUE(Controller->GetPathFollowingComponent()->GetLastResult().IsSuccess());
		EXPECT_LE(FVector::Dist2D(Pawn->GetActorLocation(), BeyondWall), 10.f + 34.f + 1.f);
		// The loop starts it again: already there, it succeeds without moving.
		const FAIRequestID LastMove = Controller->GetPathFollowingComponent()->GetLastRequestId();
		Tick(10);
		EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Idle);
		// The repeated task finds the agent already at the goal, and such a request takes no new
		// id. An unchanged id therefore proves that no further move was started, not just that
		// none is running now.
		EXPECT_EQ(Controller->GetPathFollowingComponent()->GetLastRequestId(), LastMove);
		EXPECT_TRUE(Tree->IsRunning());
	}

	TEST_F(PathFollowingTest, StoppingTheTreeStopsTheMoveOfItsTask)
	{
		AAIController* Controller = SpawnAgent(Start);
		ASSERT_TRUE(Controller->RunBehaviorTree(MoveToTree<UBlackboardKeyType_Vector>()));
		Controller->GetBlackboardComponent()->SetValueAsVector(TEXT("Goal"), BeyondWall);
		Tick(5);
		ASSERT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Moving);
		Cast<UBehaviorTreeComponent>(Controller->BrainComponent)->StopTree(EBTStopMode::Safe);
		// No tick comes between stopping the tree and this check: the task has to abort its move
		// during StopTree, not on a later frame.
		EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Idle);
		EXPECT_EQ(Controller->GetPathFollowingComponent()->GetLastResult().Code, EPathFollowingResult::Aborted);
	}

	TEST_F(PathFollowingTest, TheMoveToTaskFollowsAChangedKeyOnlyWhenItObservesIt)
	{
		for (const bool bObserve : { false, true })
		{
			SCOPED_TRACE(bObserve ? "observing" : "not observing");
			ACharacter* Pawn = nullptr;
			AAIController* Controller = SpawnAgent(Start, &Pawn);
			UBTTask_MoveTo* Task = nullptr;
			UBehaviorTree* Tree = MoveToTree<UBlackboardKeyType_Vector>(&Task);
			// The flag is set before the tree runs, so it already holds when the task starts and
			// decides whether to watch the key.
			Task->bObserveBlackboardValue = bObserve;
			ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
			Controller->GetBlackboardComponent()->SetValueAsVector(TEXT("Goal"), Start + FVector(0.f, 700.f, 0.f));
			Tick(20);
			Controller->GetBlackboardComponent()->SetValueAsVector(TEXT("Goal"), Start + FVector(0.f, -700.f, 0.f));
			// Half a second later the agent heads for the new goal only when observing.
			Tick(45);
			// The two goals lie in opposite directions along Y, so the sign of the velocity tells
			// which one the agent is heading for: negative for the new goal, positive for the old.
			const float VelocityY = Pawn->GetCharacterMovement()->Velocity.Y;
			if (bObserve)
			{
				EXPECT_LT(VelocityY, 0.f);
			}
			else
			{
				EXPECT_GT(VelocityY, 0.f);
			}
			Controller->Destroy();
			Pawn->Destroy();
			Tick();
		}
	}

	TEST_F(PathFollowingTest, TheMoveToTaskFollowsAnActorKey)
	{
		ACharacter* Pawn = nullptr;
		AAIController* Controller = SpawnAgent(Start, &Pawn);
		ACharacter* Goal = Spawn<ACharacter>(BeyondWall + FVector(0.f, 0.f, 90.f));
		ASSERT_TRUE(Controller->RunBehaviorTree(MoveToTree<UBlackboardKeyType_Object>()));
		Controller->GetBlackboardComponent()->SetValueAsObject(TEXT("Goal"), Goal);
		// Two frames let the task pick up the key and start its move; TickWhileMoving would return
		// at once if nothing were moving yet.
		Tick(2);
		TickWhileMoving(Controller);
		EXPECT_TRUE(Controller->GetPathFollowingComponent()->GetLastResult().IsSuccess());
		// The task's radius of 10, plus 34 for the agent and 34 for the goal actor, plus 1 of
		// tolerance.
		EXPECT_LE(FVector::Dist2D(Pawn->GetActorLocation(), Goal->GetActorLocation()), 10.f + 68.f + 1.f);
	}
}

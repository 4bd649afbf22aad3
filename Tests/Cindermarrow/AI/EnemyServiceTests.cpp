// The enemies' blackboard services: the flags each kind's service writes from its distance to the target (and, for
// the bandit, its sight of the player), what makes a service write nothing, and when the engine runs them.

#include "BehaviorTree/BTService.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Core/AI/Decorators/BTDecorator_CompareDistances.h"
#include "Core/AI/Services/BTService_UpdateBanditData.h"
#include "Core/AI/Services/BTService_UpdateChihuahuaData.h"
#include "Core/AI/Services/BTService_UpdateMariachiData.h"
#include "Core/AI/Services/BTService_UpdateMexicanData.h"
#include "Core/AI/Services/BTService_UpdateRollingSkullData.h"
#include "Core/Characters/Bandit.h"
#include "Core/Characters/Mariachi.h"
#include "Core/Characters/Mexican.h"
#include "Core/Characters/RollingSkull.h"
#include "Core/Components/ShootingComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "UObject/ReflectionCall.h"

#include "Cindermarrow/Enemies/EnemyTest.h"
#include "CollisionTestTypes.h"

#include "AITestTypes.h"

namespace
{
	/** Frames enough for a service's first interval (at most 0.6 s) to run out. */
	constexpr int32 FirstIntervalFrames = 56;

	/** Whether the class declares the reflected member a service reads. */
	bool Declares(const UClass* Class, const TCHAR* Member)
	{
		// The lookup goes by name through the reflected properties, inherited ones included; a
		// plain C++ member outside reflection would count as not declared.
		return Class->FindPropertyByName(Member) != nullptr;
	}

	// Runs one service on one enemy. A test takes the enemy with TakeWithService, sets the flags
	// it wants to see change, ticks past the service's first interval and compares the blackboard
	// with ExpectFlags. The enemy does not walk meanwhile, so the distance that was set up is the
	// one the service reads.
	class EnemyServiceTest : public FEnemyTest
	{
	protected:
		/** A tree on the enemies' blackboard that waits for ever with the service on its wait. */
		UBehaviorTree* TreeWith(UClass* ServiceClass) const
		{
			UBehaviorTree* ServiceTree = MakeTree(MakeEnemyBlackboard());
			UBTCompositeNode* Root = ServiceTree->RootNode;
			// The service hangs on the task, not on the root, so it is active as long as the wait
			// runs. The cast relies on MakeTree putting that wait first under the root.
			Cast<UBTTaskNode>(Root->GetChildNode(0))->AddService(NewObject<UBTService>(ServiceTree, ServiceClass));
			return ServiceTree;
		}

		/** Pools one enemy of kind T running a tree with the service, takes it out and, one frame later, places it
		 *  Offset from its target, standing still; Configure runs on the idle enemy first. */
		template <typename T, typename FConfigure>
		T* TakeWithService(UClass* ServiceClass, const FVector& Offset, FConfigure&& Configure)
		{
			SpawnPool(T::StaticClass());
			UBehaviorTree* ServiceTree = TreeWith(ServiceClass);
			// The controller class and the tree must be in place before Take, because taking the
			// enemy out is what leads to its tree being started.
			ForEachEnemy<T>([&](T& Idle) {
				Idle.AIControllerClass = AEnemyAIController::StaticClass();
				Idle.MyBT = ServiceTree;
				Configure(Idle);
			});
			T* Enemy = Take<T>();
			Tick(); // the player's pawn takes its place, and with it the target
			// With no enemy or no target the placement is skipped and the enemy is returned as it
			// is, so callers check for null before they use it.
			if (Enemy && Enemy->TrackingReference)
			{
				Enemy->GetCharacterMovement()->SetComponentTickEnabled(false); // it stands where it is put
				Enemy->SetActorLocation(Enemy->TrackingReference->GetActorLocation() + Offset);
			}
			return Enemy;
		}

		/** Expects each Bool key of the enemy's blackboard to hold its value. */
		static void ExpectFlags(const ABasicEnemy* Enemy, std::initializer_list<std::pair<const TCHAR*, bool>> Expected)
		{
			UBlackboardComponent* Blackboard = BlackboardOf(Enemy);
			// A failed ASSERT leaves this helper only; the calling test goes on after it.
			ASSERT_NE(Blackboard, nullptr);
			for (const auto& [Key, bValue] : Expected)
			{
				// EXPECT rather than ASSERT, so one wrong flag does not hide the state of those
				// after it.
				EXPECT_EQ(Blackboard->GetValueAsBool(Key), bValue) << Key;
			}
		}
	};
}

// Covers both sides of the closeness limit and the limit itself, which still counts as close.
TEST_F(EnemyServiceTest, TheDogIsAlwaysFreeToMoveNeverAttacksAndKnowsWhenItIsClose)
{
	struct FCase
	{
		const char* Name;
		/** MeleeDistance less the dog's distance to its target. */
		float Margin;
		bool bClose;
	};
	const FCase Cases[] = {
		{ "inside melee distance", 50.f, true },
		{ "exactly at melee distance", 0.f, true },
		{ "beyond melee distance", -1.f, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ResetWorld();
		AChihuahua* Dog = TakeWithService<AChihuahua>(UBTService_UpdateChihuahuaData::StaticClass(), FVector(150.f, 0.f, 0.f), [](AChihuahua&) {});
		ASSERT_NE(Dog, nullptr);
		// Derived from the measured distance instead of a fixed 150, so that a margin of 0 lands
		// on the limit itself. At about 150 units the three cases give melee distances of 200, 150
		// and 149.
		Dog->MeleeDistance = FVector::Dist(Dog->GetActorLocation(), Dog->TrackingReference->GetActorLocation()) + Case.Margin;
		// Both flags start as the opposite of what is expected, so a service that wrote nothing
		// would fail the test. bCanMove needs no preset: it starts false and is expected true.
		BlackboardOf(Dog)->SetValueAsBool(TEXT("bAttack"), true);
		BlackboardOf(Dog)->SetValueAsBool(TEXT("bCloseToTarget"), !Case.bClose);
		Tick(FirstIntervalFrames);
		ExpectFlags(Dog, { { TEXT("bCanMove"), true }, { TEXT("bAttack"), false }, { TEXT("bCloseToTarget"), Case.bClose } });
	}
}

TEST_F(EnemyServiceTest, TheSkullIsOnAirWithNoGroundWithinFiftyUnitsBelowItsCentre)
{
	struct FCase
	{
		const char* Name;
		float Height;
		bool bOnAir;
	};
	// The two heights lie on either side of the 50 units: at 40 the floor is within reach below
	// the centre, at 60 it is not.
	const FCase Cases[] = {
		{ "40 units above the floor", 40.f, false },
		{ "60 units above the floor", 60.f, true },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ResetWorld();
		SpawnFloor(5000.f);
		// A melee distance of 1000 keeps the skull close at both heights, so bCloseToTarget
		// turning true shows that the service ran, even where bIsOnAir is expected false.
		ARollingSkull* Skull = TakeWithService<ARollingSkull>(UBTService_UpdateRollingSkullData::StaticClass(), FVector(300.f, 0.f, 0.f),
			[](ARollingSkull& Idle) { Idle.MeleeDistance = 1000.f; });
		ASSERT_NE(Skull, nullptr);
		// Held still: its simulated body would otherwise fall or be pushed out of the floor.
		Skull->GetCapsuleComponent()->SetSimulatePhysics(false);
		// Replaces the placement made by TakeWithService, since the height here counts from the
		// floor and not from the target.
		Skull->SetActorLocation(FVector(300.f, 0.f, Case.Height));
		// Starts as the opposite of the expected value, so the flag must really be written in both
		// cases.
		BlackboardOf(Skull)->SetValueAsBool(TEXT("bIsOnAir"), !Case.bOnAir);
		Tick(FirstIntervalFrames);
		ExpectFlags(Skull, { { TEXT("bIsOnAir"), Case.bOnAir }, { TEXT("bCloseToTarget"), true } });
	}
}

// Checks that nothing is written, not even a default, when the pawn is of another kind or has no
// target.
TEST_F(EnemyServiceTest, AServiceWritesNothingForAnotherKindOrWithoutATarget)
{
	struct FCase
	{
		const char* Name;
		bool bOtherKind;
	};
	for (const FCase& Case : { FCase{ "a dog's service on a skull", true }, FCase{ "a dog without a target", false } })
	{
		SCOPED_TRACE(Case.Name);
		ResetWorld();
		// Both branches are cast to the common base because the conditional operator needs one
		// type for its result.
		ABasicEnemy* Enemy = Case.bOtherKind
			? static_cast<ABasicEnemy*>(TakeWithService<ARollingSkull>(UBTService_UpdateChihuahuaData::StaticClass(), FVector(50.f, 0.f, 0.f), [](ARollingSkull&) {}))
			: static_cast<ABasicEnemy*>(TakeWithService<AChihuahua>(UBTService_UpdateChihuahuaData::StaticClass(), FVector(50.f, 0.f, 0.f), [](AChihuahua&) {}));
		ASSERT_NE(Enemy, nullptr);
		if (!Case.bOtherKind)
		{
			// Cleared after the take, because TakeWithService needs the target to place the dog.
			Enemy->SetTargetReference(nullptr);
		}
		// A dog's service that did run would turn bAttack false and bCanMove true. Finding true
		// and false after the interval therefore shows that neither was touched.
		BlackboardOf(Enemy)->SetValueAsBool(TEXT("bAttack"), true);
		Tick(FirstIntervalFrames);
		ExpectFlags(Enemy, { { TEXT("bCanMove"), false }, { TEXT("bAttack"), true }, { TEXT("bCloseToTarget"), false } });
	}
}

// Measures the delay before the first write, then checks that later writes come in each frame.
TEST_F(EnemyServiceTest, AServiceFirstWritesOneIntervalAfterItsBranchStartsThenEveryFrame)
{
	AChihuahua* Dog = TakeWithService<AChihuahua>(UBTService_UpdateChihuahuaData::StaticClass(), FVector(500.f, 0.f, 0.f), [](AChihuahua&) {});
	ASSERT_NE(Dog, nullptr);
	UBlackboardComponent* Blackboard = BlackboardOf(Dog);
	// The tree's first search entered the branch one frame ago, in the frame after the take.
	const double Start = Now() - FBareWorld::FrameSeconds;
	int32 Frames = 0;
	// The limit of 200 frames ends the loop if the service never writes. As 56 frames outlast 0.6
	// s, 200 take more than 2 s, and the upper bound below then fails instead of the test hanging.
	while (!Blackboard->GetValueAsBool(TEXT("bCanMove")) && Frames < 200)
	{
		Tick();
		++Frames;
	}
	const double FirstWrite = Now() - Start;
	EXPECT_GE(FirstWrite, 0.4);
	// One frame is added because a write can be noticed only at the end of a whole frame, up to
	// one frame after the interval has run out.
	EXPECT_LE(FirstWrite, 0.6 + FBareWorld::FrameSeconds);
	for (int32 Frame = 0; Frame < 3; ++Frame)
	{
		// The flag is cleared before each tick, so finding it true again needs a fresh write in
		// that very frame.
		Blackboard->SetValueAsBool(TEXT("bCanMove"), false);
		Tick();
		EXPECT_TRUE(Blackboard->GetValueAsBool(TEXT("bCanMove"))) << "written again the next frame";
	}
}

// The comparison is strict: at 399 units the Mariachi attacks and stops moving, at exactly 400 it
// keeps moving and does not attack.
TEST_F(EnemyServiceTest, TheMariachiAttacksOnlyCloserThanItsDashRange)
{
	if (!Declares(AMariachi::StaticClass(), TEXT("DashRange")))
	{
		GTEST_SKIP() << "the mariachi declares no DashRange yet";
	}
	struct FCase
	{
		const char* Name;
		float Distance;
		bool bAttack;
	};
	const FCase Cases[] = {
		{ "inside the dash range", 399.f, true },
		{ "exactly at the dash range", 400.f, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ResetWorld();
		// The range is set by name through reflection, so this compiles whether or not the class
		// has the member; the check at the top skips the test when it does not.
		AMariachi* Mariachi = TakeWithService<AMariachi>(UBTService_UpdateMariachiData::StaticClass(), FVector(Case.Distance, 0.f, 0.f),
			[](AMariachi& Idle) { SetPropertyValue<float>(&Idle, TEXT("DashRange"), 400.f); });
		ASSERT_NE(Mariachi, nullptr);
		Tick(FirstIntervalFrames);
		// The two flags are opposites in each case, so moving and attacking exclude each other
		// here.
		ExpectFlags(Mariachi, { { TEXT("bCanMove"), !Case.bAttack }, { TEXT("bCanAttack"), Case.bAttack } });
	}
}

// Covers both sorts of Mexican: bIsDistance decides whether the throwing range or the melee range
// counts.
TEST_F(EnemyServiceTest, TheMexicanAttacksFromItsThrowingOrMeleeRange)
{
	if (!Declares(AMexican::StaticClass(), TEXT("bIsDistance")) || !Declares(AMexican::StaticClass(), TEXT("MaxThrowRange")))
	{
		GTEST_SKIP() << "the Mexican declares no bIsDistance or MaxThrowRange yet";
	}
	struct FCase
	{
		const char* Name;
		bool bIsDistance;
		float Distance;
		bool bAttack;
		bool bAttackMelee;
		bool bCanAttackMelee;
	};
	// With a MeleeDistance of 150, a melee Mexican at 200 units may attack but has no melee flag
	// set, at 100 it has both, and at 250 it does nothing but move. A thrower attacks at 1200 and
	// no longer at exactly 1500, its MaxThrowRange.
	const FCase Cases[] = {
		{ "a melee Mexican 200 units away", false, 200.f, true, false, false },
		{ "a melee Mexican 100 units away", false, 100.f, true, true, true },
		{ "a melee Mexican at 250 units", false, 250.f, false, false, false },
		{ "a thrower 1200 units away", true, 1200.f, true, false, false },
		{ "a thrower at its range", true, 1500.f, false, false, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ResetWorld();
		AMexican* Mexican = TakeWithService<AMexican>(UBTService_UpdateMexicanData::StaticClass(), FVector(Case.Distance, 0.f, 0.f),
			[&](AMexican& Idle) {
				// Both ranges are set in every case, so the result depends on bIsDistance choosing
				// the right one.
				SetPropertyValue<bool>(&Idle, TEXT("bIsDistance"), Case.bIsDistance);
				SetPropertyValue<float>(&Idle, TEXT("MaxThrowRange"), 1500.f);
				Idle.MeleeDistance = 150.f;
			});
		ASSERT_NE(Mexican, nullptr);
		Tick(FirstIntervalFrames);
		ExpectFlags(Mexican, { { TEXT("bMexicanType"), Case.bIsDistance }, { TEXT("bAttackMelee"), Case.bAttackMelee },
								 { TEXT("bCanMove"), !Case.bAttack }, { TEXT("bCanAttack"), Case.bAttack },
								 { TEXT("bCanAttackMelee"), Case.bCanAttackMelee } });
	}
}

TEST_F(EnemyServiceTest, TheBanditStopsOnlyWhenInRangeAndSeeingThePlayerButMayShootBlind)
{
	if (!Declares(ABandit::StaticClass(), TEXT("ShootingComponent")) || !Declares(ABandit::StaticClass(), TEXT("MaxShootRange")))
	{
		GTEST_SKIP() << "the bandit declares no ShootingComponent or MaxShootRange yet";
	}
	struct FCase
	{
		const char* Name;
		float RangeBeyondDistance;
		bool bWall;
		bool bCanMove;
		bool bCanAttack;
	};
	// bCanAttack follows the range alone, so it stays true behind the wall. bCanMove turns false
	// in just the second case, where the range, limit included, and the clear line come together.
	const FCase Cases[] = {
		{ "in range, line blocked", 100.f, true, true, true },
		{ "exactly at range, clear line", 0.f, false, false, true },
		{ "out of range, clear line", -1.f, false, true, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ResetWorld();
		// Nothing is configured up front: the range depends on where the muzzle is, which is known
		// only once the bandit has been placed.
		ABandit* Bandit = TakeWithService<ABandit>(UBTService_UpdateBanditData::StaticClass(), FVector(600.f, 0.f, 0.f), [](ABandit&) {});
		ASSERT_NE(Bandit, nullptr);
		const USceneComponent* Muzzle = Bandit->FindComponentByClass<UShootingComponent>();
		ASSERT_NE(Muzzle, nullptr);
		// Measured from the muzzle and not from the bandit's own location, as a margin of 0 must
		// fall exactly on the service's limit.
		const float Distance = FVector::Dist(Muzzle->GetComponentLocation(), Bandit->TrackingReference->GetActorLocation());
		SetPropertyValue<float>(Bandit, TEXT("MaxShootRange"), Distance + Case.RangeBeyondDistance);
		if (Case.bWall)
		{
			// Near the bandit: the pawn's own shapes reach out in front of it.
			const FVector WallLocation = FMath::Lerp(Muzzle->GetComponentLocation(), Bandit->TrackingReference->GetActorLocation(), 0.2f);
			ACollisionBoxActor* Wall = Spawn<ACollisionBoxActor>(WallLocation);
			// The extent is half the size, so the wall is 20 units thick and 600 wide and high,
			// enough to cut the line to the target.
			Wall->Box->SetBoxExtent(FVector(10.f, 300.f, 300.f));
			Wall->Box->SetCollisionProfileName(TEXT("BlockAll"));
		}
		Tick(FirstIntervalFrames);
		ExpectFlags(Bandit, { { TEXT("bCanMove"), Case.bCanMove }, { TEXT("bCanAttack"), Case.bCanAttack } });
	}
}

TEST_F(EnemyServiceTest, TheDistanceDecoratorGatesItsBranchOnTwoEntriesAndAbortsItWhenTheyDiffer)
{
	// Selector [ (DashPoint == ChargeEndPosition) Guarded, Wait ]
	UBehaviorTree* Gated = MakeTree(MakeEnemyBlackboard());
	UAITestTask* Guarded = NewObject<UAITestTask>(Gated);
	Guarded->NodeName = TEXT("Guarded");
	// The task stays in progress, so it is still running when the keys change and there is
	// something to abort.
	Guarded->Result = EBTNodeResult::InProgress;
	UBTComposite_Selector* Root = NewObject<UBTComposite_Selector>(Gated);
	Root->AddChild(Guarded);
	// The wait of the original root becomes the second child, which gives the tree somewhere to go
	// once the guarded branch is closed.
	Root->AddChild(Gated->RootNode->GetChildNode(0));
	Gated->RootNode = Root;
	UBTDecorator_CompareDistances* Compare = NewObject<UBTDecorator_CompareDistances>(Gated);
	Compare->BlackboardKeyA.SelectedKeyName = TEXT("DashPoint");
	Compare->BlackboardKeyB.SelectedKeyName = TEXT("ChargeEndPosition");
	Compare->Operator = EBlackBoardEntryComparison::Equal;
	// Self makes the decorator watch its keys while its own branch runs; without it the change
	// below would not interrupt the task.
	Compare->FlowAbortMode = EBTFlowAbortMode::Self;
	// Index 0 is the guarded task, so the wait stays without a condition.
	ASSERT_TRUE(Root->AddChildDecorator(0, Compare));
	// The counts are static and shared between tests, hence a reset before the run and another at
	// the end.
	FAITestState::Reset();
	SpawnPool(AEnemyTestEnemy::StaticClass());
	ForEachEnemy([&](AEnemyTestEnemy& Idle) { Idle.MyBT = Gated; });
	AEnemyTestEnemy* Enemy = Take();
	ASSERT_NE(Enemy, nullptr);
	Tick(2);
	EXPECT_EQ(FAITestState::Count(TEXT("Guarded"), TEXT("Execute")), 1) << "two unset points are equal";
	// One point is set and the other stays unset, so they differ and the condition turns false
	// during the run.
	BlackboardOf(Enemy)->SetValueAsVector(TEXT("DashPoint"), FVector(100.f, 0.f, 0.f));
	Tick();
	EXPECT_EQ(FAITestState::Count(TEXT("Guarded"), TEXT("Abort")), 1);
	FAITestState::Reset();
}

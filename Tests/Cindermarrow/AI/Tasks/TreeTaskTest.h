#pragma once

// Tree tasks run the way content runs them: the task under test in a tree of an enemy's controller, followed by a wait
// when it succeeds and replaced by a longer wait when it fails, so that the running node tells the task's outcome (the
// world runs its own copies of the nodes: they are told apart by class and wait time).

#include "BehaviorTree/Composites/BTComposite_Sequence.h"

#include "Cindermarrow/Enemies/EnemyKindTest.h"

/** Where the task under test stands. */
enum class ETaskOutcome
{
	NotRun,
	Running,
	Succeeded,
	Failed
};

class FTreeTaskTest : public FEnemyKindTest
{
protected:
	/** Pools an enemy of T running a tree around the task, sets it up by Configure while idle, then takes it out. */
	template <typename T, typename FConfigure>
	T* TakeRunning(UBTTaskNode* Task, FConfigure&& Configure)
	{
		UnderTest = Task;
		UBehaviorTree* Around = MakeTree(MakeEnemyBlackboard());
		UBTComposite_Selector* Root = NewObject<UBTComposite_Selector>(Around);
		UBTComposite_Sequence* Sequence = NewObject<UBTComposite_Sequence>(Around);
		AfterSuccess = NewObject<UBTTask_Wait>(Around);
		AfterSuccess->WaitTime = 1000.f;
		AfterFailure = NewObject<UBTTask_Wait>(Around);
		AfterFailure->WaitTime = FailureWaitTime;
		Sequence->AddChild(Task);
		Sequence->AddChild(AfterSuccess);
		Root->AddChild(Sequence);
		Root->AddChild(AfterFailure);
		Around->RootNode = Root;

		SpawnPool(T::StaticClass());
		ForEachEnemy<T>([&](T& Enemy) {
			Enemy.MyBT = Around;
			Enemy.AIControllerClass = AEnemyAIController::StaticClass();
			Configure(Enemy);
		});
		return Take<T>();
	}

	/** The task's outcome as the enemy's tree shows it. */
	ETaskOutcome OutcomeOf(const ABasicEnemy* Enemy) const
	{
		const AEnemyAIController* Controller = Enemy ? Enemy->EnemyAIController : nullptr;
		const UBehaviorTreeComponent* Brain = Controller ? Cast<UBehaviorTreeComponent>(Controller->BrainComponent) : nullptr;
		const UBTTaskNode* Active = Brain ? Brain->GetActiveNode() : nullptr;
		if (!Active)
		{
			return ETaskOutcome::NotRun;
		}
		if (Active->GetClass() == UnderTest->GetClass())
		{
			return ETaskOutcome::Running;
		}
		const UBTTask_Wait* Wait = Cast<UBTTask_Wait>(Active);
		return Wait && Wait->WaitTime == FailureWaitTime ? ETaskOutcome::Failed : ETaskOutcome::Succeeded;
	}

	/** Ticks until the task has left Running (or MaxFrames ran); answers the outcome. */
	ETaskOutcome TickUntilDone(const ABasicEnemy* Enemy, int32 MaxFrames = 900) const
	{
		for (int32 Frame = 0; Frame < MaxFrames; ++Frame)
		{
			Tick();
			const ETaskOutcome Outcome = OutcomeOf(Enemy);
			if (Outcome == ETaskOutcome::Succeeded || Outcome == ETaskOutcome::Failed)
			{
				return Outcome;
			}
		}
		return OutcomeOf(Enemy);
	}

	/** A fresh world where a task of the class runs for an enemy of another kind: it fails at once. */
	void ExpectFailsForAnotherKind(UClass* TaskClass)
	{
		SCOPED_TRACE(*TaskClass->GetName());
		ResetWorld();
		UBTTaskNode* Task = NewObject<UBTTaskNode>(GetTransientPackage(), TaskClass);
		AEnemyTestEnemy* Enemy = TakeRunning<AEnemyTestEnemy>(Task, [](AEnemyTestEnemy&) {});
		ASSERT_NE(Enemy, nullptr);
		EXPECT_EQ(TickUntilDone(Enemy, 5), ETaskOutcome::Failed);
	}

	static constexpr float FailureWaitTime = 2000.f;
	UBTTaskNode* UnderTest = nullptr;
	UBTTask_Wait* AfterSuccess = nullptr;
	UBTTask_Wait* AfterFailure = nullptr;
};

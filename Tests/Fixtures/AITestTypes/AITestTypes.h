#pragma once

// Behaviour-tree nodes, a query context and an observer used only by the AI module's tests. Nodes record what the
// tree does to them in one shared journal ("Node:Event"), named by their NodeName; switches that tests flip between
// frames live in FAITestState, since the nodes a tree runs are the world's copies, not the ones a test built.

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"
#include "EnvironmentQuery/EnvQueryContext.h"
#include "GameFramework/Character.h"
#include "AITestTypes.generated.h"

/** The shared journal and switches of the AI tests. */
struct FAITestState
{
	/** Entries in call order ("Name:Event"). */
	static TArray<FString>& Journal();
	static void Record(const FString& Node, const FString& Event);
	/** The events of one node, in order. */
	static TArray<FString> EventsOf(const FString& Node);
	/** How many times a node logged an event. */
	static int32 Count(const FString& Node, const FString& Event);
	/** Condition switches of UAITestDecorator, by decorator name (false unless set). */
	static TMap<FString, bool>& Conditions();
	/** What UAITestContext provides. */
	static TArray<AActor*>& ContextActors();
	static TArray<FVector>& ContextPoints();
	/** Called inside a task's ExecuteTask (by name), for tests that act from within the tree. */
	static TMap<FString, TFunction<void(UBehaviorTreeComponent&)>>& OnExecute();
	static void Reset();
};

/** A task whose outcome its properties choose. */
UCLASS()
class UAITestTask : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UAITestTask();

	/** What ExecuteTask returns. */
	UPROPERTY(EditAnywhere)
	TEnumAsByte<EBTNodeResult::Type> Result = EBTNodeResult::Succeeded;

	/** With Result InProgress: TickTask finishes the task with LatentResult after this many ticks (0: never). */
	UPROPERTY(EditAnywhere)
	int32 TicksToFinish = 0;

	/** The result of the latent finish. */
	UPROPERTY(EditAnywhere)
	TEnumAsByte<EBTNodeResult::Type> LatentResult = EBTNodeResult::Succeeded;

	/** Makes the latent finish inside ExecuteTask, then returns Result anyway. */
	UPROPERTY(EditAnywhere)
	bool bFinishInsideExecute = false;

	/** Runs of ExecuteTask through this node object, across every agent (unreflected node data). */
	int32 SharedExecutions = 0;

	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	uint16 GetInstanceMemorySize() const override { return sizeof(int32); }

protected:
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	void OnTaskFinished(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTNodeResult::Type TaskResult) override;
};

/** A task that asks for one node object per agent, which trees do not offer. */
UCLASS()
class UAITestInstancedTask : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UAITestInstancedTask();
};

/** A character that records its ticks ("Pawn:Tick"). */
UCLASS()
class AAITestPawn : public ACharacter
{
	GENERATED_BODY()

public:
	AAITestPawn() = default;

	void Tick(float DeltaSeconds) override;
};

/** A service that records its calls and, unless told to, does not re-arm its interval (as the game's do). */
UCLASS()
class UAITestService : public UBTService
{
	GENERATED_BODY()

public:
	UAITestService() = default;

	/** Calls the base TickNode, which arms the next interval. */
	UPROPERTY(EditAnywhere)
	bool bCallBaseTick = false;

	/** A Bool key set true at every TickNode, for tests of services that drive decorators. */
	UPROPERTY(EditAnywhere)
	FName WriteBoolKey;

protected:
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};

/** A decorator whose condition is a switch in FAITestState::Conditions. */
UCLASS()
class UAITestDecorator : public UBTDecorator
{
	GENERATED_BODY()

public:
	UAITestDecorator() = default;

	bool CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const override;
};

/** Provides the actors, else the points, of FAITestState. */
UCLASS()
class UAITestContext : public UEnvQueryContext
{
	GENERATED_BODY()

public:
	UAITestContext() = default;

	void ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const override;
};

/** A blackboard observer that counts notifications. */
UCLASS()
class UAITestObserver : public UObject
{
	GENERATED_BODY()

public:
	UAITestObserver() = default;

	int32 Notifications = 0;
	/** The value of an Int key read inside the notification. */
	int32 SeenValue = 0;
	/** Asks to be removed after the first notification. */
	bool bRemoveAfterFirst = false;

	EBlackboardNotificationResult::Type OnKeyChanged(const UBlackboardComponent& Blackboard, FBlackboard::FKey KeyID);
};

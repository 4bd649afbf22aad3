// Behaviour-tree ticks at the game's scale: 30 agents each running a small tree (a selector with a service, three
// guarded branches of Wait tasks, blackboard decorators that abort both ways and a comparison of two entries),
// with their flags flipping as a service's would. Reports the cost of one agent's tree tick and the heap
// allocations of a steady frame, counted at malloc level.

#include "HeapCounter.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Core/AI/Decorators/BTDecorator_CompareDistances.h"
#include "Core/AI/Services/BTService_UpdateBanditData.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
	constexpr float FrameSeconds = 1.f / 90.f;
	constexpr int32 NumAgents = 30;
	/** Frames run before measuring, so that every branch has been entered and every array has grown. */
	constexpr int32 WarmUpFrames = 900;

	const FName CanAttackKey(TEXT("bCanAttack"));
	const FName CanMoveKey(TEXT("bCanMove"));

	/** 30 controlled characters running the tree, each frame ticking their trees only. */
	struct FTreeWorld
	{
		FTreeWorld()
		{
			World = UWorld::CreateWorld(FName(TEXT("BehaviorTreeBenchmark")), 1);
			World->BeginPlay();
			BuildTree();
			for (int32 Index = 0; Index < NumAgents; ++Index)
			{
				const FVector Location(200.f * Index, 0.f, 100.f);
				ACharacter* Pawn = World->SpawnActor<ACharacter>(ACharacter::StaticClass(), Location, FRotator::ZeroRotator);
				AAIController* Controller = World->SpawnActor<AAIController>(AAIController::StaticClass(), Location, FRotator::ZeroRotator);
				Controller->Possess(Pawn);
				Controller->RunBehaviorTree(Tree);
				Controller->GetBlackboardComponent()->SetValueAsObject(TEXT("Player"), Pawn);
				Trees.Add(Cast<UBehaviorTreeComponent>(Controller->BrainComponent));
				Blackboards.Add(Controller->GetBlackboardComponent());
			}
		}
		~FTreeWorld() { World->DestroyWorld(EEndPlayReason::Quit); }

		/** Selector (service) [ (bCanAttack, Both) Sequence [Wait, Wait] | (bCanMove, Self) Wait | (Target != Player) Wait | Wait ]. */
		void BuildTree()
		{
			UBlackboardData* Blackboard = NewObject<UBlackboardData>(GetTransientPackage());
			Blackboard->AddKey<UBlackboardKeyType_Object>(TEXT("Player"));
			Blackboard->AddKey<UBlackboardKeyType_Object>(TEXT("Target"));
			Blackboard->AddKey<UBlackboardKeyType_Bool>(CanAttackKey);
			Blackboard->AddKey<UBlackboardKeyType_Bool>(CanMoveKey);
			Tree = NewObject<UBehaviorTree>(GetTransientPackage());
			Tree->BlackboardAsset = Blackboard;

			auto Wait = [this](float Seconds)
			{
				UBTTask_Wait* Task = NewObject<UBTTask_Wait>(Tree);
				Task->WaitTime = Seconds;
				Task->RandomDeviation = Seconds * 0.2f;
				return Task;
			};
			auto Flag = [this](FName Key, EBTFlowAbortMode::Type Mode)
			{
				UBTDecorator_Blackboard* Decorator = NewObject<UBTDecorator_Blackboard>(Tree);
				Decorator->BlackboardKey.SelectedKeyName = Key;
				Decorator->FlowAbortMode = Mode;
				return Decorator;
			};
			UBTComposite_Sequence* Attack = NewObject<UBTComposite_Sequence>(Tree);
			Attack->AddChild(Wait(0.25f));
			Attack->AddChild(Wait(0.1f));
			UBTDecorator_CompareDistances* Compare = NewObject<UBTDecorator_CompareDistances>(Tree);
			Compare->BlackboardKeyA.SelectedKeyName = TEXT("Target");
			Compare->BlackboardKeyB.SelectedKeyName = TEXT("Player");
			Compare->Operator = EBlackBoardEntryComparison::NotEqual;
			Compare->FlowAbortMode = EBTFlowAbortMode::LowerPriority;

			UBTComposite_Selector* Root = NewObject<UBTComposite_Selector>(Tree);
			Root->AddService(NewObject<UBTService_UpdateBanditData>(Tree));
			Root->AddChildDecorator(Root->AddChild(Attack), Flag(CanAttackKey, EBTFlowAbortMode::Both));
			Root->AddChildDecorator(Root->AddChild(Wait(0.4f)), Flag(CanMoveKey, EBTFlowAbortMode::Self));
			Root->AddChildDecorator(Root->AddChild(Wait(0.3f)), Compare);
			Root->AddChild(Wait(1.f));
			Tree->RootNode = Root;
			TArray<FBehaviorTreeAssetError> Errors;
			check(Tree->Validate(Errors));
		}

		/** One frame of trees: the flags a service would set, then each agent's tree tick. */
		void Frame()
		{
			for (int32 Index = 0; Index < NumAgents; ++Index)
			{
				Blackboards[Index]->SetValueAsBool(CanAttackKey, ((FrameNumber + 17 * Index) / 60) % 3 == 0);
				Blackboards[Index]->SetValueAsBool(CanMoveKey, ((FrameNumber + 11 * Index) / 45) % 2 == 0);
				Trees[Index]->TickComponent(FrameSeconds, LEVELTICK_All, nullptr);
			}
			++FrameNumber;
		}

		UWorld* World = nullptr;
		UBehaviorTree* Tree = nullptr;
		TArray<UBehaviorTreeComponent*> Trees;
		TArray<UBlackboardComponent*> Blackboards;
		int32 FrameNumber = 0;
	};

	void BM_BehaviorTreeTickPerAgent(benchmark::State& State)
	{
		FTreeWorld Setup;
		for (int32 Frame = 0; Frame < WarmUpFrames; ++Frame)
		{
			Setup.Frame();
		}
		// Counted around each frame only, so that the benchmark library's own bookkeeping stays out.
		uint64 Allocations = 0;
		for (auto _ : State)
		{
			const uint64 Before = GetHeapAllocationCount();
			Setup.Frame();
			Allocations += GetHeapAllocationCount() - Before;
		}
		const double Frames = static_cast<double>(State.iterations());
		State.counters["agent_tick"] = benchmark::Counter(Frames * NumAgents, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
		State.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(Allocations) / Frames);
	}
	BENCHMARK(BM_BehaviorTreeTickPerAgent)->Unit(benchmark::kMicrosecond);
}

#pragma once

// A playing world for the AI tests, with helpers that build blackboards and trees and spawn controlled agents.
// Trees built here belong to the world and go with it.

#include "AIController.h"
#include "AITestTypes.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/BTCompositeNode.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "Math/RandomSource.h"
#include "Support/TestWorld.h"

class FAITestWorld
{
public:
	FAITestWorld() { FAITestState::Reset(); }
	~FAITestWorld() { FAITestState::Reset(); }

	UWorld* GetWorld() const { return Level.GetWorld(); }
	void Tick(int32 Frames = 1) { Level.Tick(Frames); }
	/** Ticks until the node has logged the event (at most MaxFrames); returns the frames taken, or -1. */
	int32 TickUntil(const FString& Node, const FString& Event, int32 MaxFrames = 200)
	{
		for (int32 Frame = 1; Frame <= MaxFrames; ++Frame)
		{
			Tick();
			if (FAITestState::Count(Node, Event) > 0)
			{
				return Frame;
			}
		}
		return -1;
	}

	/** A character at the location possessed by a new AI controller. */
	AAIController* SpawnAgent(const FVector& Location = FVector::ZeroVector, ACharacter** OutPawn = nullptr, UClass* PawnClass = nullptr)
	{
		ACharacter* Pawn = Level.Spawn<ACharacter>(PawnClass ? PawnClass : ACharacter::StaticClass(), Location);
		AAIController* Controller = Level.Spawn<AAIController>(AAIController::StaticClass(), Location);
		Controller->Possess(Pawn);
		if (OutPawn)
		{
			*OutPawn = Pawn;
		}
		return Controller;
	}
	/** The agent's tree component. */
	static UBehaviorTreeComponent* TreeOf(AAIController* Controller)
	{
		return Controller ? Cast<UBehaviorTreeComponent>(Controller->BrainComponent) : nullptr;
	}

	// Building
	UBlackboardData* NewBlackboard() { return NewObject<UBlackboardData>(GetTransientPackage()); }
	/** A tree with its blackboard; nodes are created with the tree as their outer. */
	UBehaviorTree* NewTree(UBlackboardData* Blackboard = nullptr)
	{
		UBehaviorTree* Tree = NewObject<UBehaviorTree>(GetTransientPackage());
		Tree->BlackboardAsset = Blackboard;
		return Tree;
	}
	template <typename T>
	static T* NewNode(UBehaviorTree* Tree, const TCHAR* Name)
	{
		T* Node = NewObject<T>(Tree);
		Node->NodeName = Name;
		return Node;
	}
	static UAITestTask* NewTask(UBehaviorTree* Tree, const TCHAR* Name, EBTNodeResult::Type Result = EBTNodeResult::Succeeded, int32 TicksToFinish = 0)
	{
		UAITestTask* Task = NewNode<UAITestTask>(Tree, Name);
		Task->Result = Result;
		Task->TicksToFinish = TicksToFinish;
		return Task;
	}
	/** A composite with the children appended in order; returns it. */
	template <typename T>
	static T* NewComposite(UBehaviorTree* Tree, const TCHAR* Name, std::initializer_list<UBTNode*> Children)
	{
		T* Composite = NewNode<T>(Tree, Name);
		for (UBTNode* Child : Children)
		{
			Composite->AddChild(Child);
		}
		return Composite;
	}

	/** A scripted generator for tests that steer draws; install with UseScriptedRandom. It outlives the world. */
	FScriptedRandom Scripted;
	FTestWorld Level;
	void UseScriptedRandom() { GetWorld()->SetRandomSource(&Scripted); }
};

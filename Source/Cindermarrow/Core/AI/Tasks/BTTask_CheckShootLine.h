#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_CheckShootLine.generated.h"

class AActor;
class ABandit;
class AChihuahua;
class AMariachi;
class AMexican;
class UBlackboardComponent;

/** Behaviour-tree task: checks for a clear line to the player. */
UCLASS()
class CINDERMARROW_API UBTTask_CheckShootLine : public UBTTaskNode
{
	GENERATED_BODY()

public:
	/** Writes, as Int 0/1, whether the enemy is within melee distance of its target and whether it sees the player
	 *  within its kind's attack range; fails, writing nothing, without a blackboard, an enemy of one of the five kinds
	 *  or a target. */
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

private:
	/** From the muzzle: close, and seen within the shooting range. */
	void CheckBanditShootLine(UBlackboardComponent* Blackboard, AActor* Target, ABandit* Bandit) const;
	/** From the throwing point: close, melee move, seen between melee distance and the throwing range, melee blow. */
	void CheckMexicanShootLine(UBlackboardComponent* Blackboard, AActor* Target, AMexican* Mexican) const;
	/** From the dog: close, and seen within charge range while on the ground. */
	void CheckChihuahuaShootLine(UBlackboardComponent* Blackboard, AActor* Target, AChihuahua* Chihuahua) const;
	/** From the Mariachi: close, and seen within dash range. */
	void CheckMariachiShootLine(UBlackboardComponent* Blackboard, AActor* Target, AMariachi* Mariachi) const;
};

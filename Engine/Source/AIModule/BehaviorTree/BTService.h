#pragma once

// UBTService: runs on a composite or task while that node is on the active path. Its interval (Interval plus or
// minus RandomDeviation, drawn from the world's generator) is armed when it becomes relevant with no time left (or
// always, with bRestartTimerOnEachActivation); TickNode runs when it has run out, and the base TickNode arms the
// next one. A service whose TickNode does not call the base therefore runs on every tree tick after its first.

#include "BehaviorTree/BTAuxiliaryNode.h"
#include "BTService.generated.h"

UCLASS(Abstract)
class AIMODULE_API UBTService : public UBTAuxiliaryNode
{
	GENERATED_BODY()

public:
	UBTService();

	/** Seconds between TickNode calls. */
	UPROPERTY(EditAnywhere, Category = Service)
	float Interval = 0.5f;

	/** The interval varies by up to this many seconds either way. */
	UPROPERTY(EditAnywhere, Category = Service)
	float RandomDeviation = 0.1f;

	/** Runs TickNode (with 0 seconds) when a search passes the node, before its children are chosen. */
	UPROPERTY(EditAnywhere, Category = Service)
	bool bCallTickOnSearchStart = false;

	/** Arms a fresh interval at every activation, not only when the last one has run out. */
	UPROPERTY(EditAnywhere, Category = Service)
	bool bRestartTimerOnEachActivation = false;

	/** A search passed the node: with bCallTickOnSearchStart, one TickNode at once. */
	virtual void OnSearchStart(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory);

protected:
	/** Arms the next interval. */
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	void PrepareActivation(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	/** Draws the next interval from the world's generator. */
	void ScheduleNextTick(uint8* NodeMemory);
};

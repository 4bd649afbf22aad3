#pragma once

// UBrainComponent: the logic an AI controller runs (here, a behaviour tree), with the blackboard it works on.

#include "Components/ActorComponent.h"
#include "BrainComponent.generated.h"

class AAIController;
class UBlackboardComponent;

UCLASS(ClassGroup = AI, BlueprintType)
class AIMODULE_API UBrainComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UBrainComponent() = default;

	// Logic
	/** Starts the logic. */
	virtual void StartLogic() {}
	/** Starts the logic again from its beginning. */
	virtual void RestartLogic() {}
	/** Stops the logic; Reason is for the log. */
	UFUNCTION(BlueprintCallable)
	virtual void StopLogic(const FString& Reason) {}
	/** Stops the logic and forgets it (the controller let its pawn go). */
	virtual void Cleanup() {}
	UFUNCTION(BlueprintCallable)
	virtual bool IsRunning() const { return false; }

	// Owner and blackboard
	/** The AI controller owning this component, or null. */
	AAIController* GetAIOwner() const;
	UBlackboardComponent* GetBlackboardComponent() { return BlackboardComp; }
	const UBlackboardComponent* GetBlackboardComponent() const { return BlackboardComp; }
	/** Uses this blackboard from now on. */
	void CacheBlackboardComponent(UBlackboardComponent* BBComp) { BlackboardComp = BBComp; }

protected:
	/** The blackboard the logic reads and writes. */
	UPROPERTY(Transient)
	UBlackboardComponent* BlackboardComp = nullptr;
};

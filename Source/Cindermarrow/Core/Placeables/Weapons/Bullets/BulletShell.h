#pragma once

#include "GameFramework/Actor.h"
#include "Core/Pool/PoolableActor.h"
#include "TimerManager.h"
#include "BulletShell.generated.h"

class UStaticMeshComponent;

/** A pooled ejected casing that goes back to its pool after its life time. */
UCLASS()
class CINDERMARROW_API ABulletShell : public AActor, public IPoolableActor
{
	GENERATED_BODY()

public:
	/** Creates the mesh "Bullet Mesh" as the root; never ticks. */
	ABulletShell();

	/** The casing; content gives it a simulating body, which the shooting component pushes out. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* MeshComponent = nullptr;

	/** Seconds from ejection back to the pool. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ShellDuration = 5.f;

	/** Starts the life timer of an ejected shell. */
	UFUNCTION()
	void StartLifeTime();
	/** Back to the pool; also the life timer's target. */
	UFUNCTION()
	void ReturnToPool();

	/** Below the kill Z the shell goes back to its pool. */
	void OnFellBelowKillZ() override;

	// Pooling
	/** Leaves the pool; a shell has no activity of its own. */
	void Enable() override;
	/** Enters the pool; a shell has no activity of its own. */
	void Disable() override;
	::OnActorEnabledEvent& GetOnActorEnabledEvent() override { return OnActorEnabledEvent; }
	::OnActorDisabledEvent& GetOnActorDisabledEvent() override { return OnActorDisabledEvent; }
	/** In use: whether it is shown in game. */
	bool IsEnabled() override;

private:
	/** Heard once after the actor leaves its pool. */
	UPROPERTY()
	::OnActorEnabledEvent OnActorEnabledEvent;

	/** Heard once before the actor enters its pool. */
	UPROPERTY()
	::OnActorDisabledEvent OnActorDisabledEvent;

	/** The life timer of the current ejection. */
	FTimerHandle LifeTimeTimerHandle;
};

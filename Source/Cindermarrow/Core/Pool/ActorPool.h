#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Containers/Queue.h"
#include "Templates/SubclassOf.h"
#include "GameFramework/Actor.h"
#include "ActorPool.generated.h"

class UWorld;

/**
 * One pool of actors of one class. Copies carry the configuration only: a copy never brings the idle queue, so a pool
 * manager spawned from class defaults starts with empty queues. Moves carry the queue, so maps of pools can grow.
 */
USTRUCT()
struct CINDERMARROW_API FActorPool
{
	GENERATED_BODY()

	/** Class of the pooled actors; written by the pool manager from its map key. */
	UPROPERTY(AdvancedDisplay)
	TSubclassOf<AActor> ActorType;

	/** How many actors filling creates; negative makes the pool unlimited. Content holds at most 65,536. */
	UPROPERTY(EditInstanceOnly, meta = (ClampMax = "65536"))
	int32 NumberOfActors = 0;

	/** The idle actors, first in first out. A pool that was moved from owns none until it is assigned to. */
	TUniquePtr<TQueue<AActor*>> IdleActors;

	/** An empty pool with its own empty queue. */
	FActorPool();
	/** Destroying a pool frees its queue, never the actors in it. */
	~FActorPool();
	/** Copies the configuration; the new pool starts with an empty queue. */
	FActorPool(const FActorPool& Other);
	/** Copies the configuration; this pool keeps its own queue. */
	FActorPool& operator=(const FActorPool& Other);
	/** Takes the configuration and the queue. */
	FActorPool(FActorPool&& Other) noexcept;
	/** Takes the configuration and the queue; the other pool gets this pool's queue. */
	FActorPool& operator=(FActorPool&& Other) noexcept;

	// Operations, called by the pool manager
	/** Creates NumberOfActors disabled actors of ActorType (deferred, finished while parked) and queues them. The
	 *  callback, when given, sees each new actor before its spawn finishes. TActor is AActor, or AAudioActor for
	 *  sound pools: an actor of another class leaves its slot empty. */
	template <typename TActor>
	void Fill(UWorld* World, const TFunction<void(TActor*)>& Callback = nullptr);
	/** The first idle actor enabled (a new one for an unlimited pool), or null when there is none. */
	AActor* GetActor(UWorld* World);
	/** Disables and queues the actor (destroys it for an unlimited pool). The pool does not look for the actor in its
	 *  queue: the pool manager keeps an actor from being queued twice. */
	void ReturnActor(AActor* Actor);
	/** Switches one actor between idle and in use, restoring what the class defaults allow on enable. */
	void EnableActor(AActor* Actor, bool bEnable);

private:
	/** ActorType when it is set and an actor class, else null. */
	UClass* GetUsableClass() const;
};

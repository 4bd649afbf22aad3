#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Templates/SubclassOf.h"
#include "GameFramework/Actor.h"
#include "ActorPool.generated.h"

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

	/** How many actors filling creates; negative makes the pool unlimited. */
	UPROPERTY(EditInstanceOnly)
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
};

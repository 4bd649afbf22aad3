#pragma once

#include "GameFramework/Actor.h"
#include "Core/Pool/ActorPool.h"
#include "Core/Pool/SpawnerRef.h"
#include "Templates/SubclassOf.h"
#include "PoolManager.generated.h"

class AAudioActor;
class UPaperFlipbook;
class USoundBase;

/** The level's actor and sound pools: fills them at begin play, hands pooled actors out, takes them back, and tells
 *  the spawner that asked for an actor when it comes back. */
UCLASS()
class CINDERMARROW_API APoolManager : public AActor
{
	GENERATED_BODY()

public:
	/** Never ticks; all pools empty. */
	APoolManager();

	/** One pool per actor class; the key is the pooled class, the value's NumberOfActors its size. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TMap<TSubclassOf<AActor>, FActorPool> ActorPools;

	/** One pool of audio actors per sound; every actor of the pool has that sound set. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TMap<USoundBase*, FActorPool> SoundActorPools;

	/** Flipbook the grab points show while their object is not selected. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UPaperFlipbook* IndicatorFlipbook = nullptr;

	/** Flipbook the grab points show while their object is selected by a hand. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UPaperFlipbook* IndicatorOverlapFlipbook = nullptr;

	/** The level's registered pool manager; null while none is registered. */
	static APoolManager* Instance;

	// Static operations on the registered instance
	/** An actor of exactly this class from its pool, for no spawner; null without an instance or pool. */
	UFUNCTION(BlueprintCallable)
	static AActor* GetFromPool(TSubclassOf<AActor> ActorType);
	/** An audio actor with the sound set; null without an instance. */
	UFUNCTION(BlueprintCallable)
	static AAudioActor* GetAudioActorFromPool(USoundBase* Sound);
	/** True when an instance is registered and has a pool of exactly this class. */
	UFUNCTION(BlueprintCallable)
	static bool HasPoolOf(TSubclassOf<AActor> ActorType);
	/** Takes the actor back into its class's pool; nothing without an instance. */
	UFUNCTION(BlueprintCallable)
	static void ReturnToPool(AActor* Actor);
	/** Takes an audio actor back into its sound's pool, else into its class's pool. */
	UFUNCTION(BlueprintCallable)
	static void ReturnAudioActorToPool(AAudioActor* Actor);

	// Native operations
	/** An enabled actor of exactly this class, recorded against the spawner reference when it names a spawner. */
	AActor* GetActorFromPool(TSubclassOf<AActor> ActorClass, const FSpawnerRef& SpawnedBy);
	/** An audio actor with the sound set: from the sound's pool, else the general audio-actor pool, else new. */
	AAudioActor* GetAudioActorFromPoolImpl(USoundBase* Sound);
	/** Tells the actor's spawner it is gone, then disables and queues it (destroys it for an unlimited pool). */
	void ReturnToPoolImpl(AActor* Actor);

	/** Registers this manager, fills every pool, then the engine's begin play. */
	void BeginPlay() override;
	/** One line per pool, actor pools then sound pools in map order: how many of its actors are out in use and how many
	 *  wait; for the run's summary. */
	void DescribeState(TArray<FString>& Lines) const;

	/** Drops the registration if it is still this manager's and empties the queues (the actors stay), then the
	 *  engine's end play. */
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

private:
	/** Which spawner and instruction received each pooled actor handed out to a spawner. */
	UPROPERTY()
	TMap<AActor*, FSpawnerRef> SpawnedBy;

	/** Every actor that has waited in one of this manager's pools, and whether it waits in one now: what keeps an
	 *  actor from being queued twice, in one pool or in two. Entries stay for the level, as pooled actors do, so
	 *  going idle and back allocates nothing. */
	TMap<const AActor*, bool> IdleFlags;

	/** True while the actor waits in one of this manager's pools. */
	bool IsIdle(const AActor* Actor) const;
	/** Hands the actor to the pool (queued, or destroyed by an unlimited pool) unless it already waits in one of this
	 *  manager's pools. An audio actor that goes idle leaves the audio tracks it played in. */
	void QueueInPool(FActorPool& Pool, AActor* Actor);
	/** The pool's next actor (enabled), no longer idle; null when it has none. */
	AActor* TakeFromPool(FActorPool& Pool);
	/** Counts every actor in the pool's queue as idle, after a fill. */
	void MarkQueuedIdle(const FActorPool& Pool);
	/** The pool a handed-out actor goes back to: its sound's pool for an audio actor whose sound has one, else its
	 *  class's pool; null for none. */
	const FActorPool* HomePoolOf(const AActor* Actor) const;
};

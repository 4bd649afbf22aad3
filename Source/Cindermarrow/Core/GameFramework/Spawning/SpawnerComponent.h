#pragma once

#include "Components/SceneComponent.h"
#include "Templates/SubclassOf.h"
#include "SpawnerComponent.generated.h"

class UParticleSystem;
class USoundWave;
struct FSpawnerRef;

/** Asks the pool manager for a spawner's actors, places and announces them, and counts those still alive per
 *  instruction; raises the spawner's done and all-destroyed events. */
UCLASS()
class CINDERMARROW_API USpawnerComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	/** Never ticks. */
	USpawnerComponent();

	/** Effect spawned at every actor brought in. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* SpawnParticleEffect = nullptr;

	/** The owner has finished its program; never cleared once set. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	bool bDoneSpawning = false;

	/** A check found no live actor after the owner finished; never cleared once set. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	bool bAllSpawnedActorsDestroyed = false;

	/** Live actors per instruction index (-1 for spawners without instructions). */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TMap<int32, int32> ActorsInSceneByInstruction;

	/** Sound played at the component for every actor brought in. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundWave* SpawnEnemySoundWave = nullptr;

	/** Takes an actor of the class from the pools for the reference, counts it, lifts it along Direction clear of the
	 *  component, plays the effect and sound and announces it; null when the pools have none. */
	AActor* SpawnActor(TSubclassOf<AActor> ActorClass, const FSpawnerRef& Ref, const FVector& Direction, const FVector& Offset);
	/** The live count of an instruction, 0 when it has none. */
	int32 GetActorsInSceneByInstruction(int32 InstructionIdx) const;
	/** The owner has finished its program: raises done, then checks whether everything it brought in is gone. */
	void NotifyDoneSpawning();
	/** An actor handed out for the instruction has come back, still enabled: lowers its count (never below 0, and
	 *  never adding an entry), then checks whether everything is gone once the owner has finished. */
	void NotifySpawnedActorReturned(int32 InstructionIdx);
	/** With no live actor left: sets the flag and raises all-destroyed once per listener. */
	void CheckAllSpawnedActorsDestroyed();
};

#pragma once

#include "Core/GameFramework/Spawning/Spawner.h"
#include "Core/GameFramework/Spawning/SpawnInstruction.h"
#include "Engine/EngineTypes.h"
#include "Engine/TimerHandle.h"
#include "SpawnPoint.generated.h"

class UArrowComponent;

/** A spawner that runs a program of spawn instructions at one spot: each instruction brings in its actors one by one
 *  from the pools, after its delay and with its pause between them, within its cap of live actors. At the end of the
 *  program it reports done, or starts over in horde mode. */
UCLASS()
class CINDERMARROW_API ASpawnPoint : public ASpawner
{
	GENERATED_BODY()

public:
	/** Creates the root "Spawn Point" with the spawner component and the arrow "ArrowComp" on it; never ticks. */
	ASpawnPoint();

	// Program
	/** The program, run from the first instruction to the last. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FSpawnInstruction> Instructions;

	/** After the last instruction, start again from the first instead of finishing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bEnableHordeMode = false;

	/** Start the program when play begins. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bAutoStartSpawning = false;

	/** Shows the spawn direction in the editor; nothing reads it. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UArrowComponent* RotationArrow = nullptr;

	// Play
	/** The engine's begin play, then the program's start when it starts by itself. */
	void BeginPlay() override;
	/** Stops the program, then the engine's end play. */
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	/** Starts the program with the instruction after the current one; nothing while it runs. */
	void StartSpawning() override;
	/** Stops the program and its pending timer; the current instruction stays where it is. */
	void StopSpawning() override;

	/** The offset from the spawner component at which the next actor goes; none here. */
	virtual FVector GetSpawnLocation();

	// Program steps, also the targets of SpawnTimerHandle
	/** Moves on to the next instruction, or ends the program (done, or the horde restart). */
	void StartNextInstruction();
	/** Brings in the current instruction's next actor, or waits for its cap or its pool. */
	void SpawnNextActor();

	/** The instruction at CurrentInstructionIndex, or null when the index is outside the program (content may resize
	 *  it while it runs); never kept across a call that can reach content. */
	FSpawnInstruction* GetCurrentInstruction();

	// State
	/** The program is running, between StartSpawning and StopSpawning. */
	bool bIsSpawning = false;
	/** Index of the instruction being run; -1 before the first. */
	int32 CurrentInstructionIndex = -1;
	/** The one pending timer: next actor, next instruction or the horde restart. */
	FTimerHandle SpawnTimerHandle;

private:
	/** Arms SpawnTimerHandle once to call the step after the delay. */
	void ArmSpawnTimer(void (ASpawnPoint::*Step)(), float Delay);
};

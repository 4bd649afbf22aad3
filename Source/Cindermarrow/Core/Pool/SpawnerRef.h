#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "SpawnerRef.generated.h"

class ASpawner;

/** Which spawner, and which of its instructions, asked the pool manager for an actor. */
USTRUCT()
struct CINDERMARROW_API FSpawnerRef
{
	GENERATED_BODY()

	/** The spawner that asked; null for a request from no spawner. */
	UPROPERTY()
	ASpawner* Spawner = nullptr;

	/** The spawner's instruction that asked; -1 for none. */
	int32 InstructionIdx = -1;

	/** The empty reference: no spawner, no instruction. */
	FSpawnerRef() = default;
	/** A request of the given spawner's instruction. */
	FSpawnerRef(ASpawner* InSpawner, int32 InInstructionIdx) : Spawner(InSpawner), InstructionIdx(InInstructionIdx) {}
};

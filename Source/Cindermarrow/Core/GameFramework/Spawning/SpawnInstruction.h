#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Templates/SubclassOf.h"
#include "SpawnInstruction.generated.h"

class AActor;

/** One step of a spawn point's program: which class, how many, and how fast. */
USTRUCT(BlueprintType)
struct CINDERMARROW_API FSpawnInstruction
{
	GENERATED_BODY()

	/** Class asked of the pool manager. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<AActor> ActorType;

	/** Seconds between the start of this instruction and its first actor. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float SpawnDelay = 0.f;

	/** Seconds between two actors; after the last instruction of a horde program also the pause before it restarts. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TimeBetweenSpawns = 5.f;

	/** Actors brought in by one run of this instruction. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 NumberOfActors = 1;

	/** Cap on this instruction's live actors; below 1 means no cap. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 MaxNumberOfActorsInScene = 0;

	/** Shown in the editor only. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	float FirstSpawnTimeFromStart = 0.f;

	/** Shown in the editor only. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	float LastSpawnTimeFromStart = 0.f;

	/** Actors still to bring in during the current run. */
	int32 RemainingActors = 0;
};

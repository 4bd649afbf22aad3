#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "DropChance.generated.h"

/** One entry of a weighted drop table. */
USTRUCT(BlueprintType)
struct CINDERMARROW_API FDropChance
{
	GENERATED_BODY()

	/** The entry's chance as authored in the editor. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float SpawnChance = 0.f;

	/** Upper bound of the entry on the roll's scale from 0 to 1; the only field a roll reads. */
	UPROPERTY(VisibleAnywhere)
	float AccumSpawnChance = 0.f;

	/** Shown in the editor only. */
	UPROPERTY(VisibleAnywhere)
	float PreviousSpawnChance = 0.f;
};

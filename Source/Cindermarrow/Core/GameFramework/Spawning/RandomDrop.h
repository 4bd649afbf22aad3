#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Templates/SubclassOf.h"
#include "Core/GameFramework/Spawning/DropChance.h"
#include "RandomDrop.generated.h"

class AActor;

/** A weighted drop table, rolled by random spawn volumes and the breakable drop target. */
USTRUCT(BlueprintType)
struct CINDERMARROW_API FRandomDrop
{
	GENERATED_BODY()

	/** Number of rolls made at once. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 NumberItemsDrop = 0;

	/** Shown in the editor only. */
	UPROPERTY(VisibleAnywhere)
	float NoneSpawnChance = 1.f;

	/** The candidates and their chances; a roll tests them in the map's order. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TMap<TSubclassOf<AActor>, FDropChance> PosibleItems;

	/** One roll: a single uniform draw in [0, 1] against every entry in the map's order; the first entry whose
	 *  AccumSpawnChance is above it wins. Null when none is. */
	TSubclassOf<AActor> Roll() const;
};

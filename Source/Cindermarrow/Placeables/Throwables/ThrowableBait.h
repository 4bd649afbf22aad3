#pragma once

#include "Placeables/Throwables/ThrowableObject.h"
#include "Delegates/DelegateCombinations.h"
#include "ThrowableBait.generated.h"

/** Raised once when the bait has been eaten; its bindings are cleared after the broadcast. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(OnEaten);

/** Bait that lures enemies and is eaten. */
UCLASS()
class CINDERMARROW_API AThrowableBait : public AThrowableObject
{
	GENERATED_BODY()

public:
	/** Seconds the exploded bait stays in the world; also how long an enemy it lured stays lured. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float BaitTime = 3.f;
};

#pragma once

#include "GameFramework/Actor.h"
#include "ButterflyFaceIndicator.generated.h"

/** One butterfly of the turn-around indicator. */
UCLASS()
class CINDERMARROW_API AButterflyFaceIndicator : public AActor
{
	GENERATED_BODY()

public:
	/** Sets the class defaults; touches no world, service or asset. */
	AButterflyFaceIndicator();
};

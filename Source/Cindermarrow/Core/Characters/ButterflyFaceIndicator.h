#pragma once

#include "GameFramework/Actor.h"
#include "ButterflyFaceIndicator.generated.h"

/** One butterfly of the turn-around indicator. */
UCLASS()
class CINDERMARROW_API AButterflyFaceIndicator : public AActor
{
	GENERATED_BODY()
};

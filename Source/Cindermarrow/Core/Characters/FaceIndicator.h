#pragma once

#include "GameFramework/Actor.h"
#include "FaceIndicator.generated.h"

/** Guides the player back to face the front when they have turned away. */
UCLASS()
class CINDERMARROW_API AFaceIndicator : public AActor
{
	GENERATED_BODY()

public:
	/** Sets the class defaults; touches no world, service or asset. */
	AFaceIndicator();
};

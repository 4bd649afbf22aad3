#pragma once

#include "GameFramework/Actor.h"
#include "FaceIndicator.generated.h"

/** Guides the player back to face the front when they have turned away. */
UCLASS()
class CINDERMARROW_API AFaceIndicator : public AActor
{
	GENERATED_BODY()
};

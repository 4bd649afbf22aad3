#pragma once

#include "GameFramework/Actor.h"
#include "UserMotionController.generated.h"

/** One hand: grabs, holds, throws, shoots and punches. */
UCLASS()
class CINDERMARROW_API AUserMotionController : public AActor
{
	GENERATED_BODY()
};

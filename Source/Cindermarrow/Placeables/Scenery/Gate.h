#pragma once

#include "GameFramework/Actor.h"
#include "Gate.generated.h"

/** A gate that level scripts open and close. */
UCLASS()
class CINDERMARROW_API AGate : public AActor
{
	GENERATED_BODY()
};

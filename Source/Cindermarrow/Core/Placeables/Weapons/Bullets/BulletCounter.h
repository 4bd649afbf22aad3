#pragma once

#include "GameFramework/Actor.h"
#include "BulletCounter.generated.h"

/** The ammunition display a fire weapon carries. */
UCLASS()
class CINDERMARROW_API ABulletCounter : public AActor
{
	GENERATED_BODY()
};

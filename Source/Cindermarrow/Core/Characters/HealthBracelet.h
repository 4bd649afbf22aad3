#pragma once

#include "GameFramework/Actor.h"
#include "HealthBracelet.generated.h"

/** The bracelet on the right hand that shows the player's remaining health. */
UCLASS()
class CINDERMARROW_API AHealthBracelet : public AActor
{
	GENERATED_BODY()
};

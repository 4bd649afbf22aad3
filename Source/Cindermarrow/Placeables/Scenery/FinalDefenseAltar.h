#pragma once

#include "GameFramework/Actor.h"
#include "FinalDefenseAltar.generated.h"

/** The altar that enemies attack and the player defends. */
UCLASS()
class CINDERMARROW_API AFinalDefenseAltar : public AActor
{
	GENERATED_BODY()
};

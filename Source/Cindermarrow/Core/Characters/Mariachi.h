#pragma once

#include "Core/Characters/BasicEnemy.h"
#include "Mariachi.generated.h"

/** An enemy that dashes and teleports toward the player. */
UCLASS()
class CINDERMARROW_API AMariachi : public ABasicEnemy
{
	GENERATED_BODY()
};

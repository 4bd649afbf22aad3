#pragma once

#include "Core/Characters/BasicEnemy.h"
#include "RollingSkull.generated.h"

/** A skull that rolls at its target and explodes. */
UCLASS()
class CINDERMARROW_API ARollingSkull : public ABasicEnemy
{
	GENERATED_BODY()
};

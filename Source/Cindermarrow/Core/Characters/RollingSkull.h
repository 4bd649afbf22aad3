#pragma once

#include "Core/Characters/BasicEnemy.h"
#include "RollingSkull.generated.h"

/** A skull that rolls at its target and explodes. */
UCLASS()
class CINDERMARROW_API ARollingSkull : public ABasicEnemy
{
	GENERATED_BODY()

public:
	/** Sets the class defaults; touches no world, service or asset. */
	ARollingSkull();
};

#pragma once

#include "Core/Characters/BasicEnemy.h"
#include "Mexican.generated.h"

/** An enemy that throws rolling skulls on a ballistic arc. */
UCLASS()
class CINDERMARROW_API AMexican : public ABasicEnemy
{
	GENERATED_BODY()
};

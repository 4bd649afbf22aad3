#pragma once

#include "Engine/DecalActor.h"
#include "MainDecal.generated.h"

/** A decal actor for content. */
UCLASS()
class CINDERMARROW_API AMainDecal : public ADecalActor
{
	GENERATED_BODY()

public:
	/** Never ticks. */
	AMainDecal();
};

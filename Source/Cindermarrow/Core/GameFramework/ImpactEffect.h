#pragma once

#include "GameFramework/Actor.h"
#include "ImpactEffect.generated.h"

/** A pooled impact effect: a particle system and a decal where a shot lands. */
UCLASS()
class CINDERMARROW_API AImpactEffect : public AActor
{
	GENERATED_BODY()
};

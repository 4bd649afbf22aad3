#pragma once

#include "Engine/DecalActor.h"
#include "MainDecal.generated.h"

/** A pooled decal left by an impact. */
UCLASS()
class CINDERMARROW_API AMainDecal : public ADecalActor
{
	GENERATED_BODY()
};

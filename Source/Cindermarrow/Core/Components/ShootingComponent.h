#pragma once

#include "Components/SceneComponent.h"
#include "ShootingComponent.generated.h"

/** A muzzle: ammunition, cadence, spread and pooled bullets and shells. */
UCLASS()
class CINDERMARROW_API UShootingComponent : public USceneComponent
{
	GENERATED_BODY()
};

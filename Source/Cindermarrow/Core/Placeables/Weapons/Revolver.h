#pragma once

#include "Core/Placeables/Weapons/FireWeapon.h"
#include "Revolver.generated.h"

/** A holstered revolver whose durability wears down with hits. */
UCLASS()
class CINDERMARROW_API ARevolver : public AFireWeapon
{
	GENERATED_BODY()
};

#pragma once

#include "Core/Placeables/Weapons/FireWeapon.h"
#include "Shotgun.generated.h"

/** A shotgun. */
UCLASS()
class CINDERMARROW_API AShotgun : public AFireWeapon
{
	GENERATED_BODY()
};

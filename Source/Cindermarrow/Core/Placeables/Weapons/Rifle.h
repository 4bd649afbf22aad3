#pragma once

#include "Core/Placeables/Weapons/FireWeapon.h"
#include "Rifle.generated.h"

/** A rifle. */
UCLASS()
class CINDERMARROW_API ARifle : public AFireWeapon
{
	GENERATED_BODY()
};

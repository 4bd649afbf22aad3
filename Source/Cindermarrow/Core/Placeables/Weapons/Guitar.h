#pragma once

#include "Core/Placeables/Weapons/MeleeWeapon.h"
#include "Guitar.generated.h"

/** The guitar, swung as a club. */
UCLASS()
class CINDERMARROW_API AGuitar : public AMeleeWeapon
{
	GENERATED_BODY()
};

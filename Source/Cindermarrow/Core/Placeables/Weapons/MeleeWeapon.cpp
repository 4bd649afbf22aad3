#include "Core/Placeables/Weapons/MeleeWeapon.h"

namespace
{
	/** Hits of a weapon fresh out of its pool. */
	constexpr int32 FullDurability = 10;
}

void AMeleeWeapon::Enable()
{
	Super::Enable();
	Durability = FullDurability;
}

/*
 * Adjusts what the base enemy's constructor has set up, namely fist size and ragdoll death, and
 * answers the drop-class query from its own property.
 */
#include "Core/Characters/Mariachi.h"

#include "Components/SphereComponent.h"
#include "Core/Placeables/Pickupables/PickupableObject.h"

namespace
{
	/** Reach of the mariachi's fists. */
	constexpr float FistRadius = 15.f;
}

AMariachi::AMariachi(const FObjectInitializer& ObjectInitializer)
	: ABasicEnemy(ObjectInitializer)
{
	for (USphereComponent* Fist : { RPunch, LPunch })
	{
		if (Fist)
		{
			Fist->SetSphereRadius(FistRadius, true);
		}
	}
	bMakeRagdollWhenDying = true;
}

TSubclassOf<APickupableObject> AMariachi::GetDropActorClass() const
{
	return DropActorClass;
}

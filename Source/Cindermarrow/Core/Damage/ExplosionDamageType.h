#pragma once

#include "GameFramework/DamageType.h"
#include "ExplosionDamageType.generated.h"

/** Marks damage dealt by an explosion; receivers branch on this exact class. */
UCLASS()
class CINDERMARROW_API UExplosionDamageType : public UDamageType
{
	GENERATED_BODY()
};

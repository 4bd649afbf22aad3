#pragma once

#include "GameFramework/DamageType.h"
#include "StunDamageType.generated.h"

/** Marks damage dealt by a stun charge; receivers branch on this exact class. */
UCLASS()
class CINDERMARROW_API UStunDamageType : public UDamageType
{
	GENERATED_BODY()
};

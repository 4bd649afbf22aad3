#pragma once

#include "GameFramework/DamageType.h"
#include "PunchDamageType.generated.h"

/** Marks damage dealt by the player's punch; receivers branch on this exact class. */
UCLASS()
class CINDERMARROW_API UPunchDamageType : public UDamageType
{
	GENERATED_BODY()
};

#pragma once

#include "GameFramework/DamageType.h"
#include "BaitDamageType.generated.h"

/** Marks damage dealt by a bite of bait; receivers branch on this exact class. */
UCLASS()
class CINDERMARROW_API UBaitDamageType : public UDamageType
{
	GENERATED_BODY()
};

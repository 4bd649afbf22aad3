#pragma once

#include "GameFramework/DamageType.h"
#include "BulletDamageType.generated.h"

/** Marks damage dealt by a bullet hit; receivers branch on this exact class. */
UCLASS()
class CINDERMARROW_API UBulletDamageType : public UDamageType
{
	GENERATED_BODY()
};

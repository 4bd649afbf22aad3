#pragma once

#include "GameFramework/DamageType.h"
#include "EnemyPunchDamageType.generated.h"

/** Marks damage dealt by an enemy's punch or weapon contact; receivers branch on this exact class. */
UCLASS()
class CINDERMARROW_API UEnemyPunchDamageType : public UDamageType
{
	GENERATED_BODY()
};

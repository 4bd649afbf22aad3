/*
 * Appends one record per damage call and reports the full amount as taken, without calling the
 * base class.
 */
#include "PlaceablesTestTypes.h"

#include "Engine/DamageEvents.h"

APlaceablesTestEnemy::APlaceablesTestEnemy(const FObjectInitializer& ObjectInitializer)
	: ABasicEnemy(ObjectInitializer)
{
}

float APlaceablesTestEnemy::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	FPlaceablesTestDamage& Record = Damages.Emplace_GetRef();
	Record.Amount = DamageAmount;
	Record.DamageType = DamageEvent.DamageTypeClass;
	Record.Causer = DamageCauser;
	// The cast is valid only for point damage; for other kinds the direction keeps its zero
	// default.
	if (DamageEvent.IsOfType(FPointDamageEvent::ClassID))
	{
		Record.ShotDirection = static_cast<const FPointDamageEvent&>(DamageEvent).ShotDirection;
	}
	return DamageAmount;
}

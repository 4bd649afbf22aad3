#pragma once

#include "Components/ActorComponent.h"
#include "Delegates/DelegateCombinations.h"
#include "HealthComponent.generated.h"

/** Raised when the owner's health reaches zero. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(OnActorDeath);

/** The health of a damageable actor; announces its death when the health runs out. */
UCLASS()
class CINDERMARROW_API UHealthComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	/** Sets the class defaults; touches no world, service or asset. */
	UHealthComponent();
};

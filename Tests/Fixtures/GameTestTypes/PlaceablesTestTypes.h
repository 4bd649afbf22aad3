#pragma once

// Actors used only by the tests of the altar object, the drink, the melee weapons and the drop target: an enemy that
// records the damage reaching it without reacting to it.

#include "Core/Characters/BasicEnemy.h"
#include "PlaceablesTestTypes.generated.h"

class UDamageType;

/** One TakeDamage call of the recording enemy. */
struct FPlaceablesTestDamage
{
	float Amount = 0.f;
	TSubclassOf<UDamageType> DamageType;
	AActor* Causer = nullptr;
	/** The shot direction of point damage; zero for other kinds. */
	FVector ShotDirection = FVector::ZeroVector;
};

/** An enemy that keeps every TakeDamage call and otherwise ignores the damage. */
UCLASS()
class APlaceablesTestEnemy : public ABasicEnemy
{
	GENERATED_BODY()

public:
	explicit APlaceablesTestEnemy(const FObjectInitializer& ObjectInitializer);

	TArray<FPlaceablesTestDamage> Damages;

	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;
};

#pragma once

#include "GameFramework/Actor.h"
#include "Engine/DamageEvents.h"
#include "FinalDefenseAltar.generated.h"

class UHealthComponent;
class UMaterialInstanceDynamic;
class USphereComponent;
class UStaticMeshComponent;

/**
 * The altar the player defends: enemy punches, bullets and explosions (at half strength) charge its health, and a
 * floating sphere shows the life left: its material at once, its size easing toward it. What its death means is
 * content's, through the health component's OnActorDeath.
 */
UCLASS()
class CINDERMARROW_API AFinalDefenseAltar : public AActor
{
	GENERATED_BODY()

public:
	/** Creates the root, the health, the altar mesh and the overlapping health sphere; ticks. */
	AFinalDefenseAltar();

	/** The altar's life. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UHealthComponent* HealthComponent = nullptr;

	/** The altar's mesh. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* Altar = nullptr;

	/** The life display: its material's "LifePercent" and its size follow the life left. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* HealthSphere = nullptr;

	/** For content; the altar never creates one. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USphereComponent* HealthSphereCollision = nullptr;

	/** The engine's begin play, then the health sphere's own material instance. */
	void BeginPlay() override;
	/** Eases the sphere's size toward the life left. */
	void Tick(float DeltaTime) override;
	/** Charges enemy punches, bullets and half of each explosion to the health and shows the life left; returns the
	 *  amount charged, or the engine's amount for damage the altar ignores. */
	UFUNCTION()
	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

private:
	/** The sphere's material 0 as a dynamic instance; null when the sphere has no material. */
	UMaterialInstanceDynamic* HealthSphereMaterial = nullptr;
	/** Health over MaxHealth after the last hit charged. */
	float LifePercent = 1.f;
	/** The share of life the sphere's size shows; follows LifePercent at 0.1 per second. */
	float DisplayedLifePercent = 1.f;
};

#pragma once

#include "GameFramework/Actor.h"
#include "DestructibleActor.generated.h"

class UHealthComponent;
class UStaticMeshComponent;

/** A prop that only explosions hurt; it is destroyed when they have emptied its health. */
UCLASS()
class CINDERMARROW_API ADestructibleActor : public AActor
{
	GENERATED_BODY()

public:
	/** Creates the mesh as the root with the "Destructible" profile, and the health. */
	ADestructibleActor();

	/** The prop's mesh, the root. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* MeshComponent = nullptr;

	/** The prop's life; explosions charge it. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UHealthComponent* HealthComponent = nullptr;

	/** The engine's begin play. */
	void BeginPlay() override;
	/** Charges explosions to the health (as the engine scaled them) and destroys the prop once it is empty; other
	 *  damage types leave it untouched. Returns the engine's amount. */
	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;
};

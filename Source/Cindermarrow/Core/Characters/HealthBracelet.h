#pragma once

#include "GameFramework/Actor.h"
#include "HealthBracelet.generated.h"

class UMaterialInstance;
class UMaterialInstanceDynamic;
class UStaticMeshComponent;

/** The bracelet on the right hand that shows the player's remaining health through its material. */
UCLASS()
class CINDERMARROW_API AHealthBracelet : public AActor
{
	GENERATED_BODY()

public:
	/** Never ticks; the bracelet mesh is the root, with no hit events and no shadow. */
	AHealthBracelet();

	/** The bracelet mesh. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* Mesh = nullptr;

	/** Material reference for content; the bracelet itself shows health on the mesh's own material. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	UMaterialInstance* BraceletMaterial = nullptr;

	/** Dynamic instance of the mesh's first material, made at begin play. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	UMaterialInstanceDynamic* DynamicBraceletMaterial = nullptr;

	/** Makes the mesh's first material dynamic after the engine's begin play. */
	void BeginPlay() override;

	/** Shows the player's health ratio (1 at full health), unclamped; called after each hit and each bite of bait. */
	void UpdateLife(float LifePercent);
};

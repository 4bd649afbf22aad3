#pragma once

#include "GameFramework/Actor.h"
#include "DecalActor.generated.h"

class UDecalComponent;
class UMaterialInterface;

/** Projects a decal material onto the surfaces it covers; its decal component is the root. */
UCLASS()
class ENGINE_API ADecalActor : public AActor
{
	GENERATED_BODY()

public:
	/** Creates the decal component "NewDecalComponent" as the root. */
	ADecalActor();

	/** The decal component. */
	UDecalComponent* GetDecal() const { return Decal; }
	/** Sets the decal component's material. */
	UFUNCTION(BlueprintCallable)
	void SetDecalMaterial(UMaterialInterface* NewDecalMaterial);
	/** The decal component's material, or null. */
	UFUNCTION(BlueprintCallable)
	UMaterialInterface* GetDecalMaterial() const;

private:
	/** The decal component, the root. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UDecalComponent* Decal = nullptr;
};

#pragma once

// Types used only by the content tests of asset values: an actor whose properties take effects, materials and
// render targets, with a mesh and an effect component that content can give them to.

#include "GameFramework/Actor.h"
#include "AssetValuesTestTypes.generated.h"

class UMaterialInstance;
class UMaterialInterface;
class UParticleSystem;
class UParticleSystemComponent;
class UStaticMeshComponent;
class UTextureRenderTarget2D;

/** An actor with a static mesh "Mesh" as its root and a particle component "Effect" attached to it. */
UCLASS()
class AAssetValuesTestActor : public AActor
{
	GENERATED_BODY()

public:
	AAssetValuesTestActor();

	UPROPERTY(VisibleAnywhere)
	UStaticMeshComponent* Mesh = nullptr;

	UPROPERTY(VisibleAnywhere)
	UParticleSystemComponent* Effect = nullptr;

	UPROPERTY(EditAnywhere)
	UParticleSystem* HitEffect = nullptr;

	UPROPERTY(EditAnywhere)
	TMap<FString, UParticleSystem*> EffectsBySurface;

	UPROPERTY(EditAnywhere)
	UMaterialInterface* Material = nullptr;

	/** Takes instances only, not base materials. */
	UPROPERTY(EditAnywhere)
	UMaterialInstance* Instance = nullptr;

	UPROPERTY(EditAnywhere)
	TArray<UMaterialInterface*> AlternativeMaterials;

	UPROPERTY(EditAnywhere)
	UTextureRenderTarget2D* Target = nullptr;
};

/*
 * Builds the actor with its mesh as root before the effect component, which attaches to that mesh.
 */
#include "AssetValuesTestTypes.h"

#include "Components/StaticMeshComponent.h"
#include "Particles/ParticleSystemComponent.h"

AAssetValuesTestActor::AAssetValuesTestActor()
{
	Mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Mesh"));
	RootComponent = Mesh;
	Effect = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("Effect"));
	Effect->SetupAttachment(Mesh);
}

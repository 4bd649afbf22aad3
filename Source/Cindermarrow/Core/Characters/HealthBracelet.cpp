/*
 * Shows a health ratio by writing it to a scalar parameter of the dynamic material that BeginPlay
 * creates on the mesh; UpdateLife calls before that have no effect.
 */
#include "Core/Characters/HealthBracelet.h"

#include "Components/StaticMeshComponent.h"
#include "Materials/MaterialInstance.h"
#include "Materials/MaterialInstanceDynamic.h"

namespace
{
	const FName LifePercentParameter(TEXT("LifePercent"));
}

AHealthBracelet::AHealthBracelet()
{
	PrimaryActorTick.bCanEverTick = false;

	Mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("BraceletMesh"));
	Mesh->SetNotifyRigidBodyCollision(false);
	Mesh->SetCastShadow(false);
	SetRootComponent(Mesh);
}

void AHealthBracelet::BeginPlay()
{
	Super::BeginPlay();
	if (Mesh)
	{
		// Null when the mesh has no material in slot 0.
		DynamicBraceletMaterial = Mesh->CreateAndSetMaterialInstanceDynamic(0);
	}
}

void AHealthBracelet::UpdateLife(float LifePercent)
{
	if (DynamicBraceletMaterial)
	{
		DynamicBraceletMaterial->SetScalarParameterValue(LifePercentParameter, LifePercent);
	}
}

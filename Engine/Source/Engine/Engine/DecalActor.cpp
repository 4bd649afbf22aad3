/*
 * Gives the actor one decal component as its root and passes material reads and writes through to
 * it, tolerating a null component.
 */
#include "Engine/DecalActor.h"

#include "Components/DecalComponent.h"

ADecalActor::ADecalActor()
{
	Decal = CreateDefaultSubobject<UDecalComponent>(TEXT("NewDecalComponent"));
	RootComponent = Decal;
}

void ADecalActor::SetDecalMaterial(UMaterialInterface* NewDecalMaterial)
{
	if (Decal)
	{
		Decal->SetDecalMaterial(NewDecalMaterial);
	}
}

UMaterialInterface* ADecalActor::GetDecalMaterial() const
{
	return Decal ? Decal->GetDecalMaterial() : nullptr;
}

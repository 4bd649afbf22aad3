// The health bracelet shows the health ratio it is given on its own material.

#include "Core/Characters/HealthBracelet.h"

#include "Components/StaticMeshComponent.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "Support/BareWorld.h"

namespace
{
	using HealthBraceletTest = FBareWorldTest;

	/** A bracelet whose mesh has the material (or none) when it begins play. */
	AHealthBracelet* SpawnBracelet(UWorld* World, UMaterialInterface* Material)
	{
		const FTransform Origin;
		// The spawn is deferred so that slot 0 is filled before FinishSpawning lets the bracelet
		// begin play. A material set after that would come too late for the dynamic instance that
		// the tests look for right after the spawn.
		AHealthBracelet* Bracelet = World->SpawnActorDeferred<AHealthBracelet>(AHealthBracelet::StaticClass(), Origin);
		Bracelet->Mesh->SetMaterial(0, Material);
		Bracelet->FinishSpawning(Origin);
		return Bracelet;
	}
}

TEST_F(HealthBraceletTest, TheBraceletShowsTheHealthRatioItIsGivenUnclamped)
{
	UMaterial* Material = NewObject<UMaterial>(GetTransientPackage());
	AHealthBracelet* Bracelet = SpawnBracelet(World, Material);
	EXPECT_EQ(Bracelet->GetRootComponent(), Bracelet->Mesh);
	EXPECT_EQ(Bracelet->Mesh->GetFName(), FName("BraceletMesh"));
	ASSERT_NE(Bracelet->DynamicBraceletMaterial, nullptr);
	EXPECT_EQ(Bracelet->DynamicBraceletMaterial->Parent, Material);
	EXPECT_EQ(Bracelet->Mesh->GetMaterial(0), Bracelet->DynamicBraceletMaterial);

	// The order matters: 0 follows 0.5, so a skipped write of zero would still read 0.5, and 1.25
	// must come back as 1.25 rather than being cut to 1.
	for (const float Ratio : { 0.5f, 0.f, 1.25f })
	{
		Bracelet->UpdateLife(Ratio);
		EXPECT_FLOAT_EQ(Bracelet->DynamicBraceletMaterial->K2_GetScalarParameterValue(FName("LifePercent")), Ratio);
	}
}

TEST_F(HealthBraceletTest, ABraceletWithoutAMaterialShowsNothing)
{
	AHealthBracelet* Bracelet = SpawnBracelet(World, nullptr);
	EXPECT_EQ(Bracelet->DynamicBraceletMaterial, nullptr);
	// Without a dynamic instance the update has nothing to write to. It must pass quietly and
	// leave slot 0 empty.
	Bracelet->UpdateLife(0.5f);
	EXPECT_EQ(Bracelet->Mesh->GetMaterial(0), nullptr);
}

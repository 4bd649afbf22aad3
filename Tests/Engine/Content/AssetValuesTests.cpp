// Effects, materials and render targets as property values: in data classes (properties, maps and arrays of them,
// component values), in placed actors, and the errors of a value of the wrong kind.

#include "AssetValuesTestTypes.h"
#include "AssetTestSupport.h"
#include "Components/StaticMeshComponent.h"
#include "ContentTestProject.h"
#include "CoreUObject.h"
#include "Engine/StaticMesh.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Engine/World.h"
#include "Maps/MapLoader.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"

#include <gtest/gtest.h>

namespace
{
	// World stays null unless a test creates one. TearDown destroys it even when an assertion
	// ended the test early, so a failed test does not leave its world behind.
	class AssetValues : public ::testing::Test
	{
	protected:
		void SetUp() override { FContentTestProject::Get().Activate(); }
		void TearDown() override
		{
			if (World)
			{
				World->DestroyWorld(EEndPlayReason::Quit);
			}
		}

		UWorld* World = nullptr;
	};
}

TEST_F(AssetValues, ADataClassTakesEffectsMaterialsAndTargets)
{
	FString Error;
	UClass* Class = StaticLoadClass(AAssetValuesTestActor::StaticClass(), nullptr, TEXT("/Game/Classes/BP_AssetValues"), &Error);
	ASSERT_NE(Class, nullptr) << *Error;
	// The values from the class file are read from the class default object, so no actor has to be
	// created for this half of the test.
	const AAssetValuesTestActor* Defaults = CastChecked<AAssetValuesTestActor>(Class->GetDefaultObject());
	UObject* Sparks = LoadAsset<UObject>(TEXT("/Game/Effects/PS_Sparks"));
	UObject* Smoke = LoadAsset<UObject>(TEXT("/Game/Effects/PS_Smoke"));
	UObject* Glow = LoadAsset<UObject>(TEXT("/Game/Materials/M_Glow"));
	UObject* Red = LoadAsset<UObject>(TEXT("/Game/Materials/MI_GlowRed"));
	UObject* Dim = LoadAsset<UObject>(TEXT("/Game/Materials/MI_GlowRedDim"));

	EXPECT_EQ(Defaults->HitEffect, Sparks);
	ASSERT_EQ(Defaults->EffectsBySurface.Num(), 2);
	EXPECT_EQ(Defaults->EffectsBySurface.FindRef("Grass"), Smoke);
	EXPECT_EQ(Defaults->Material, Glow);
	EXPECT_EQ(Defaults->Instance, Dim);
	// The null in the middle must keep its place; dropping it would move Glow from index 2 to
	// index 1.
	EXPECT_EQ(Defaults->AlternativeMaterials, TArray<UMaterialInterface*>({ Cast<UMaterialInterface>(Red), nullptr, Cast<UMaterialInterface>(Glow) }));
	ASSERT_NE(Defaults->Target, nullptr);
	EXPECT_EQ(Defaults->Target, LoadAsset<UObject>(TEXT("/Game/Textures/RT_Hud")));
	EXPECT_EQ(Defaults->Effect->Template, Smoke);

	// The mesh's slots and the class's override of its empty slot, as the component answers for them.
	AAssetValuesTestActor* Actor = NewObject<AAssetValuesTestActor>(GetTransientPackage(), Class);
	UStaticMeshComponent* Mesh = Actor->Mesh;
	ASSERT_EQ(Mesh->GetNumMaterials(), 4);
	EXPECT_EQ(Mesh->GetMaterial(0), Red) << "the slot's own material";
	EXPECT_EQ(Mesh->GetMaterial(1), Dim) << "the override of an empty slot";
	EXPECT_EQ(Mesh->GetMaterial(2), Glow);
	EXPECT_EQ(Mesh->GetMaterial(3), nullptr) << "a slot written with a null material is empty";
	// An empty slot has no material to serve as the parent, so no dynamic instance is made.
	EXPECT_EQ(Mesh->CreateAndSetMaterialInstanceDynamic(3), nullptr);
	// The new instance takes the slot's current material as its parent and replaces it on this
	// component only. The mesh asset is shared, and the last check makes sure that its own slot 0
	// still holds Red.
	UMaterialInstanceDynamic* Dynamic = Mesh->CreateAndSetMaterialInstanceDynamic(0);
	ASSERT_NE(Dynamic, nullptr);
	EXPECT_EQ(Dynamic->Parent, Red);
	EXPECT_EQ(Mesh->GetMaterial(0), Dynamic);
	EXPECT_EQ(Cast<UStaticMesh>(LoadAsset<UObject>(TEXT("/Game/Meshes/SM_Lamp")))->GetMaterial(0), Red) << "the mesh asset keeps its material";
}

TEST_F(AssetValues, APlacedActorReplacesTheAssetsOfItsClass)
{
	World = UWorld::CreateWorld(FName("AssetValuesWorld"), 1);
	FString Error;
	ASSERT_TRUE(FMapLoader::LoadMap(World, "/Game/Maps/AssetValues", Error)) << *Error;
	AAssetValuesTestActor* Lamp = nullptr;
	for (AActor* Actor : World->GetActorList())
	{
		// Keeps the first actor of the wanted type: once Lamp is set, the later actors leave it as
		// it is.
		Lamp = Lamp ? Lamp : Cast<AAssetValuesTestActor>(Actor);
	}
	ASSERT_NE(Lamp, nullptr);
	EXPECT_EQ(Lamp->HitEffect, LoadAsset<UObject>(TEXT("/Game/Effects/PS_Smoke")));
	EXPECT_EQ(Lamp->Instance, LoadAsset<UObject>(TEXT("/Game/Materials/MI_GlowRed")));
	EXPECT_EQ(Lamp->Material, LoadAsset<UObject>(TEXT("/Game/Materials/M_Glow"))) << "values the map leaves alone come from the class";
	// The class gives this component PS_Smoke, as the test above shows, so null here means the
	// placed actor can also clear a value.
	EXPECT_EQ(Lamp->Effect->Template, nullptr);
	// Without the map's override, slot 0 would show the mesh's own MI_GlowRed.
	EXPECT_EQ(Lamp->Mesh->GetMaterial(0), LoadAsset<UObject>(TEXT("/Game/Materials/M_Glow")));
	// The class fills slot 1 with MI_GlowRedDim. It is empty here because the lists are not merged
	// slot by slot.
	EXPECT_EQ(Lamp->Mesh->GetMaterial(1), nullptr) << "the map's override list replaces the class's";
}

TEST_F(AssetValues, AValueOfTheWrongKindIsRefused)
{
	// Leaves two braces open, the root and "Properties", which each string below closes with " }
	// }". The text is 93 characters long, so the columns in the expected messages follow from it:
	// "Instance": and a space take 12 more, and the value starts at column 106.
	const char* const Head = R"({ "Type": "Class", "Parent": "/Script/EngineTestTypes.AssetValuesTestActor", "Properties": { )";
	const std::string Base(Head);
	// The strings are named locals because the cases keep only the pointers from c_str(), which
	// must stay valid until ExpectBadAssets returns.
	const std::string Instance = Base + R"("Instance": "/Game/Materials/M_Glow" } })";
	const std::string Effect = Base + R"("HitEffect": "/Game/Materials/M_Glow" } })";
	const std::string Material = Base + R"("Material": "/Game/Textures/RT_Hud" } })";
	const std::string Target = Base + R"("Target": "/Game/Effects/PS_Sparks" } })";
	// A map is written as an array of [key, value] pairs, so the message names the entry by its
	// index and says that the value is at fault, not the key.
	const std::string InMap = Base + R"("EffectsBySurface": [["Stone", "/Game/Materials/MI_GlowRed"]] } })";
	ExpectBadAssets("BadAssetValues", {
		{ "BaseAsInstance", Instance.c_str(), "Content/BadAssetValues/BaseAsInstance.json:1:106: BaseAsInstance_C.Instance: \"/Game/Materials/M_Glow\" is a Material, not a MaterialInstance" },
		{ "MaterialAsEffect", Effect.c_str(), "Content/BadAssetValues/MaterialAsEffect.json:1:107: MaterialAsEffect_C.HitEffect: \"/Game/Materials/M_Glow\" is a Material, not a ParticleSystem" },
		{ "TargetAsMaterial", Material.c_str(), "Content/BadAssetValues/TargetAsMaterial.json:1:106: TargetAsMaterial_C.Material: \"/Game/Textures/RT_Hud\" is a TextureRenderTarget2D, not a MaterialInterface" },
		{ "EffectAsTarget", Target.c_str(), "Content/BadAssetValues/EffectAsTarget.json:1:104: EffectAsTarget_C.Target: \"/Game/Effects/PS_Sparks\" is a ParticleSystem, not a TextureRenderTarget2D" },
		{ "InstanceInEffectMap", InMap.c_str(), "Content/BadAssetValues/InstanceInEffectMap.json:1:125: InstanceInEffectMap_C.EffectsBySurface[0].Value: \"/Game/Materials/MI_GlowRed\" is a MaterialInstanceConstant, not a ParticleSystem" },
	});
}

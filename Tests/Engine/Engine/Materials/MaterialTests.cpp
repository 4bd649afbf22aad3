/*
 * Checks how material values and material slots are resolved. A dynamic instance looks in its own
 * values, then up its parent chain to the base material, and falls back to zero. Mesh components
 * and decals give an override before the underlying material, and can create a dynamic instance
 * that becomes that override. The last test covers the weighted list of post-process blendables.
 * Small helpers build the parameters and materials in memory, so no assets are loaded.
 */
#include "Materials/MaterialInstanceDynamic.h"

#include "Components/DecalComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/DecalActor.h"
#include "Engine/GameInstance.h"
#include "Engine/Scene.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Support/TestWorld.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// Uses the plain engine game mode and game instance, so a component test runs without the
	// framework test classes.
	FTestWorldOptions BareOptions()
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AGameModeBase::StaticClass();
		Options.GameInstanceClass = UGameInstance::StaticClass();
		return Options;
	}

	UMaterial* MakeMaterial(std::initializer_list<FScalarParameterValue> Scalars, std::initializer_list<FVectorParameterValue> Vectors = {})
	{
		UMaterial* Material = NewObject<UMaterial>(GetTransientPackage());
		for (const FScalarParameterValue& Scalar : Scalars)
		{
			Material->ScalarParameters.Add(Scalar);
		}
		for (const FVectorParameterValue& Vector : Vectors)
		{
			Material->VectorParameters.Add(Vector);
		}
		return Material;
	}

	FScalarParameterValue Scalar(const TCHAR* Name, float Value)
	{
		FScalarParameterValue Result;
		Result.ParameterName = FName(Name);
		Result.ParameterValue = Value;
		return Result;
	}

	FVectorParameterValue Vector(const TCHAR* Name, const FLinearColor& Value)
	{
		FVectorParameterValue Result;
		Result.ParameterName = FName(Name);
		Result.ParameterValue = Value;
		return Result;
	}
}

TEST(Materials, DynamicInstancesReadTheirOwnValueThenTheParentChainThenZero)
{
	// The chain is Dynamic, Constant, Base. "Glow" is 2 in the base and 3 in the constant
	// instance, so reading 3 shows that the nearer parent wins, while "Validity" exists only in
	// the base and has to come from there.
	UMaterial* Base = MakeMaterial({ Scalar(TEXT("Validity"), 0.5f), Scalar(TEXT("Glow"), 2.f) }, { Vector(TEXT("Tint"), FLinearColor::Red) });
	UMaterialInstanceConstant* Constant = NewObject<UMaterialInstanceConstant>(GetTransientPackage());
	Constant->Parent = Base;
	Constant->ScalarParameterValues.Add(Scalar(TEXT("Glow"), 3.f));

	UMaterialInstanceDynamic* Dynamic = UMaterialInstanceDynamic::Create(Constant, nullptr);
	ASSERT_NE(Dynamic, nullptr);
	EXPECT_EQ(Dynamic->Parent, Constant);
	// Parent is the direct parent; GetMaterial follows the chain to the base material at its end.
	EXPECT_EQ(Dynamic->GetMaterial(), Base);
	EXPECT_FLOAT_EQ(Dynamic->K2_GetScalarParameterValue(FName("Validity")), 0.5f) << "the base material's default";
	EXPECT_FLOAT_EQ(Dynamic->K2_GetScalarParameterValue(FName("Glow")), 3.f) << "the constant instance's override";
	EXPECT_FLOAT_EQ(Dynamic->K2_GetScalarParameterValue(FName("Unknown")), 0.f);
	EXPECT_EQ(Dynamic->K2_GetVectorParameterValue(FName("Tint")), FLinearColor::Red);

	// Three scalar writes to two names. "Validity" goes from 1 to 0.75 in place, so the instance
	// ends with two scalar entries.
	Dynamic->SetScalarParameterValue(FName("Validity"), 1.f);
	Dynamic->SetScalarParameterValue(FName("Validity"), 0.75f);
	Dynamic->SetScalarParameterValue(FName("NotInTheMaterial"), 4.f);
	Dynamic->SetVectorParameterValue(FName("Tint"), FLinearColor::Blue);
	EXPECT_FLOAT_EQ(Dynamic->K2_GetScalarParameterValue(FName("Validity")), 0.75f);
	EXPECT_FLOAT_EQ(Dynamic->K2_GetScalarParameterValue(FName("NotInTheMaterial")), 4.f) << "unknown names are harmless";
	EXPECT_EQ(Dynamic->ScalarParameterValues.Num(), 2) << "a value set again replaces the old one";
	EXPECT_EQ(Dynamic->K2_GetVectorParameterValue(FName("Tint")), FLinearColor::Blue);
	float Read = 0.f;
	// Reads the base directly to show that the writes stayed in the instance and did not travel up
	// the chain.
	EXPECT_TRUE(Base->GetScalarParameterValue(FName("Validity"), Read));
	EXPECT_FLOAT_EQ(Read, 0.5f) << "the parents are untouched";

	EXPECT_EQ(UMaterialInstanceDynamic::Create(nullptr, nullptr), nullptr);
}

TEST(Materials, PrimitiveElementsGiveTheOverrideThenTheMeshSlotThenNull)
{
	FTestWorld Test(BareOptions());
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	UMaterial* Body = MakeMaterial({ Scalar(TEXT("CompletionRate"), 0.f) });
	UMaterial* Override = MakeMaterial({});
	UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage());
	// Two slot names but only one material. The number of materials follows the names, so slot 1
	// exists and is empty, while index 2 is out of range.
	Mesh->MaterialSlotNames = { FName("Body"), FName("Empty") };
	Mesh->SlotMaterials = { Body };

	AActor* Actor = Test.Spawn<AActor>();
	UStaticMeshComponent* Component = NewObject<UStaticMeshComponent>(Actor);
	Component->RegisterComponent();
	EXPECT_EQ(Component->GetNumMaterials(), 0);
	EXPECT_EQ(Component->CreateAndSetMaterialInstanceDynamic(0), nullptr) << "no mesh, no slot";
	Component->SetStaticMesh(Mesh);
	EXPECT_EQ(Component->GetNumMaterials(), 2);
	EXPECT_EQ(Component->GetMaterial(0), Body);
	EXPECT_EQ(Component->GetMaterial(1), nullptr) << "an empty slot";
	EXPECT_EQ(Component->GetMaterial(2), nullptr) << "out of range";

	Component->SetMaterial(1, Override);
	EXPECT_EQ(Component->GetMaterial(1), Override);
	// Clearing the override uncovers the mesh slot again, and slot 1 has no material, so the
	// result is null.
	Component->SetMaterial(1, nullptr);
	EXPECT_EQ(Component->GetMaterial(1), nullptr) << "null clears the override";
	// A negative index must not store anything; the read after it still gives null.
	Component->SetMaterial(-1, Override);
	EXPECT_EQ(Component->GetMaterial(-1), nullptr);

	UMaterialInstanceDynamic* Dynamic = Component->CreateAndSetMaterialInstanceDynamic(0);
	ASSERT_NE(Dynamic, nullptr);
	EXPECT_EQ(Dynamic->Parent, Body);
	EXPECT_EQ(Dynamic->GetOuter(), Component);
	EXPECT_EQ(Component->GetMaterial(0), Dynamic) << "set as the element's override";
	// The element now holds a dynamic instance. It is returned as it is, and no second instance is
	// created with the first as its parent.
	EXPECT_EQ(Component->CreateAndSetMaterialInstanceDynamic(0), Dynamic) << "the existing instance comes back";
	// Element 1 is a real slot without a material, since its override was cleared above; 2 and -1
	// are no slots at all. In each case there is nothing to use as a parent.
	for (const int32 Element : { 1, 2, -1 })
	{
		SCOPED_TRACE(Element);
		EXPECT_EQ(Component->CreateAndSetMaterialInstanceDynamic(Element), nullptr) << "empty or out of range";
	}
	EXPECT_TRUE(Test.Log.Contains(ELogVerbosity::Warning, TEXT("has no material")));

	// A plain primitive has no elements at all.
	USphereComponent* Sphere = NewObject<USphereComponent>(Actor);
	// The primitive accepts the call but has no element to store it in, so the count stays 0 and
	// the read gives null.
	Sphere->SetMaterial(0, Override);
	EXPECT_EQ(Sphere->GetNumMaterials(), 0);
	EXPECT_EQ(Sphere->GetMaterial(0), nullptr);
}

TEST(Materials, TheDecalMaterialIsElementZero)
{
	FTestWorld Test(BareOptions());
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	ADecalActor* Actor = Test.Spawn<ADecalActor>();
	UDecalComponent* Decal = Actor->GetDecal();
	ASSERT_NE(Decal, nullptr);
	EXPECT_EQ(Actor->GetRootComponent(), Decal);
	EXPECT_EQ(Decal->CreateDynamicMaterialInstance(), nullptr) << "nothing to make an instance of";

	UMaterial* Splat = MakeMaterial({ Scalar(TEXT("Fade"), 1.f) });
	// A decal has a single material. Setting element 1 is ignored and does not end up in element
	// 0.
	Decal->SetMaterial(1, Splat);
	EXPECT_EQ(Decal->GetDecalMaterial(), nullptr) << "only element 0 is the decal's";
	Decal->SetMaterial(0, Splat);
	EXPECT_EQ(Actor->GetDecalMaterial(), Splat);
	// The new instance takes the place of the decal's material and keeps Splat as its parent, so
	// the second call below finds it and returns it.
	UMaterialInstanceDynamic* Dynamic = Decal->CreateDynamicMaterialInstance();
	ASSERT_NE(Dynamic, nullptr);
	EXPECT_EQ(Dynamic->Parent, Splat);
	EXPECT_EQ(Decal->GetMaterial(0), Dynamic);
	EXPECT_EQ(Decal->CreateDynamicMaterialInstance(), Dynamic);
}

TEST(Materials, PostProcessBlendablesKeepOneWeightEach)
{
	UMaterialInstanceDynamic* First = UMaterialInstanceDynamic::Create(MakeMaterial({}), nullptr);
	UMaterialInstanceDynamic* Second = UMaterialInstanceDynamic::Create(MakeMaterial({}), nullptr);
	FPostProcessSettings Settings;
	Settings.AddBlendable(First, 1.f);
	Settings.AddBlendable(Second, 0.5f);
	// First is already listed, so its entry keeps position 0 and its weight drops from 1 to 0.25.
	// The null added next is ignored, which leaves two entries.
	Settings.AddBlendable(First, 0.25f);
	Settings.AddBlendable(nullptr, 1.f);
	ASSERT_EQ(Settings.WeightedBlendables.Array.Num(), 2);
	EXPECT_EQ(Settings.WeightedBlendables.Array[0].Object, First);
	EXPECT_FLOAT_EQ(Settings.WeightedBlendables.Array[0].Weight, 0.25f) << "added again, only the weight changes";
	// Removal takes out the whole entry and does not just set its weight to zero, so Second moves
	// up to index 0.
	Settings.RemoveBlendable(First);
	ASSERT_EQ(Settings.WeightedBlendables.Array.Num(), 1);
	EXPECT_EQ(Settings.WeightedBlendables.Array[0].Object, Second);
}

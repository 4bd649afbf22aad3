// Material assets from content: base materials and the parameters they offer, instances that name a parent and
// override some of its parameters, and the errors of bad material files.

#include "AssetTestSupport.h"
#include "ContentTestProject.h"
#include "CoreUObject.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInstanceDynamic.h"

#include <gtest/gtest.h>

namespace
{
	// The fixture for the material tests. The two readers take a UMaterialInterface, so one helper
	// serves base materials and instances alike, and a test can ask the same question at each
	// level of a parent chain.
	class MaterialAssets : public ::testing::Test
	{
	protected:
		// gtest calls this before each test body, so the /Game paths below are looked up with the
		// test project already active.
		void SetUp() override { FContentTestProject::Get().Activate(); }

		// Uses EXPECT rather than ASSERT because gtest's ASSERT macros return without a value and
		// so do not compile in a function that returns one. After a failed lookup the test goes on
		// with whatever Value holds.
		static float Scalar(const UMaterialInterface* Material, const TCHAR* Name)
		{
			// No test here expects -1, so if a failed lookup leaves the value untouched, the
			// caller's comparison fails too instead of passing by chance.
			float Value = -1.f;
			EXPECT_TRUE(Material->GetScalarParameterValue(FName(Name), Value)) << Name;
			return Value;
		}

		static FLinearColor Vector(const UMaterialInterface* Material, const TCHAR* Name)
		{
			// All four channels start at -1, alpha included, so a lookup that fills only some of
			// them does not match an expected colour.
			FLinearColor Value(-1.f, -1.f, -1.f, -1.f);
			EXPECT_TRUE(Material->GetVectorParameterValue(FName(Name), Value)) << Name;
			return Value;
		}
	};
}

TEST_F(MaterialAssets, ABaseMaterialOffersItsParametersInOrder)
{
	UMaterial* Glow = LoadAsset<UMaterial>(TEXT("/Game/Materials/M_Glow"));
	ASSERT_NE(Glow, nullptr);
	// Stops the test on a wrong count, before elements 0 and 1 are read.
	ASSERT_EQ(Glow->ScalarParameters.Num(), 2);
	// The order is part of what is checked. The same order, Opacity and then Intensity, appears in
	// the list of offered parameters that the UnknownOverride case below expects.
	EXPECT_EQ(Glow->ScalarParameters[0].ParameterName, FName("Opacity"));
	EXPECT_EQ(Glow->ScalarParameters[1].ParameterName, FName("Intensity"));
	EXPECT_FLOAT_EQ(Scalar(Glow, TEXT("Intensity")), 4.f);
	EXPECT_EQ(Vector(Glow, TEXT("Tint")), FLinearColor(1.f, 1.f, 1.f, 1.f));
	// A base material ends the chain and answers with itself. That is why an instance two levels
	// up can reach the same object in the next test.
	EXPECT_EQ(Glow->GetMaterial(), Glow);
}

TEST_F(MaterialAssets, AnInstanceOverridesSomeParametersOfItsParentChain)
{
	UMaterial* Glow = LoadAsset<UMaterial>(TEXT("/Game/Materials/M_Glow"));
	UMaterialInstanceConstant* Red = LoadAsset<UMaterialInstanceConstant>(TEXT("/Game/Materials/MI_GlowRed"));
	UMaterialInstanceConstant* Dim = LoadAsset<UMaterialInstanceConstant>(TEXT("/Game/Materials/MI_GlowRedDim"));
	// One check covers all three pointers, as the lines below dereference them freely.
	ASSERT_TRUE(Glow && Red && Dim);
	// Compares pointers, not names: the parent named in the file must resolve to the very object
	// that loading its path gives.
	EXPECT_EQ(Red->Parent, Glow);
	EXPECT_EQ(Dim->Parent, Red) << "an instance may be made from another instance";
	// Goes through two links, from Dim to Red to Glow, and not just to the direct parent.
	EXPECT_EQ(Dim->GetMaterial(), Glow);

	// The next three reads each end at another level: Opacity at Dim, Tint at Red and Intensity at
	// Glow. A lookup that skipped a level or stopped early would fail at least one of them.
	EXPECT_FLOAT_EQ(Scalar(Dim, TEXT("Opacity")), 0.25f) << "its own override; names compare as names";
	EXPECT_EQ(Vector(Dim, TEXT("Tint")), FLinearColor(1.f, 0.f, 0.f, 1.f)) << "its parent's override";
	EXPECT_FLOAT_EQ(Scalar(Dim, TEXT("Intensity")), 4.f) << "the base material's default";
	EXPECT_FLOAT_EQ(Scalar(Red, TEXT("Opacity")), 1.f) << "a child's override leaves its parent alone";

	// Dynamic gets no values of its own here, so it stands as a fourth link on top of Dim, and the
	// 0.25 read from it has to come from Dim's override.
	UMaterialInstanceDynamic* Dynamic = UMaterialInstanceDynamic::Create(Dim, nullptr);
	ASSERT_NE(Dynamic, nullptr);
	EXPECT_FLOAT_EQ(Dynamic->K2_GetScalarParameterValue("Opacity"), 0.25f) << "instances made in play read through the chain";
}

// Positions are line:column, counted from 1. An unknown key is reported where the key starts, a
// bad value where the value starts, and a missing key at the opening brace of its object. In
// ScalarsKind the key starts at column 23 and takes 18 characters with its quotes, then come a
// colon and a space, so the array is at 43.
TEST_F(MaterialAssets, BadMaterialFilesGiveTheirPosition)
{
	// Each row gives an asset name, its JSON and the message. Some rows depend on others:
	// BrokenParent needs the file of ScalarValue, and MissingParent needs M_Gone to stay unused as
	// a name. The text expected for CycleB is the inner part of the one for CycleA, with the
	// circle starting at CycleA, which fits a load that entered the circle there; so keep CycleA
	// ahead of CycleB. A changed name or a shifted character in the JSON also changes the expected
	// path or column.
	ExpectBadAssets("BadMaterials", {
		// Base materials
		{ "UnknownKey", R"({ "Type": "Material", "Scalars": {} })", "Content/BadMaterials/UnknownKey.json:1:23: unknown key \"Scalars\" in a Material asset (keys: Type, ScalarParameters, VectorParameters)" },
		{ "BaseWithParent", R"({ "Type": "Material", "Parent": "/Game/Materials/M_Glow" })", "Content/BadMaterials/BaseWithParent.json:1:33: Parent: a base material has no parent; a material made from another is a \"MaterialInstanceConstant\" asset" },
		{ "ScalarsKind", R"({ "Type": "Material", "ScalarParameters": [1] })", "Content/BadMaterials/ScalarsKind.json:1:43: ScalarParameters: expected an object of scalar parameters {\"Name\": value}, found an array" },
		{ "ScalarValue", R"({ "Type": "Material", "ScalarParameters": { "Opacity": true } })", "Content/BadMaterials/ScalarValue.json:1:56: ScalarParameters.Opacity: expected a number, found a boolean" },
		{ "VectorValue", R"({ "Type": "Material", "VectorParameters": { "Tint": [1, 1, 1] } })", "Content/BadMaterials/VectorValue.json:1:53: VectorParameters.Tint: expected [r, g, b, a] (4 numbers), found 3 elements" },
		{ "NameTwice", R"({ "Type": "Material", "VectorParameters": { "Tint": [1, 1, 1, 1], "TINT": [0, 0, 0, 1] } })", "Content/BadMaterials/NameTwice.json:1:67: VectorParameters: another vector parameter is named \"TINT\" (Content/BadMaterials/NameTwice.json:1:45); names do not tell case apart" },
		// Instances and their parents
		{ "InstanceKey", R"({ "Type": "MaterialInstanceConstant", "Parent": "/Game/Materials/M_Glow", "Tint": [1, 0, 0, 1] })", "Content/BadMaterials/InstanceKey.json:1:75: unknown key \"Tint\" in a MaterialInstanceConstant asset (keys: Type, Parent, ScalarParameters, VectorParameters)" },
		{ "NoParent", R"({ "Type": "MaterialInstanceConstant" })", "Content/BadMaterials/NoParent.json:1:1: missing key \"Parent\"" },
		{ "NullParent", R"({ "Type": "MaterialInstanceConstant", "Parent": null })", "Content/BadMaterials/NullParent.json:1:49: Parent: an instance needs a parent material" },
		{ "MissingParent", R"({ "Type": "MaterialInstanceConstant", "Parent": "/Game/BadMaterials/M_Gone" })", "Content/BadMaterials/MissingParent.json:1:49: Parent: cannot load /Game/BadMaterials/M_Gone: asset /Game/BadMaterials/M_Gone not found: Content/BadMaterials/M_Gone.json does not exist" },
		{ "NativeParent", R"({ "Type": "MaterialInstanceConstant", "Parent": "/Script/Engine.Material" })", "Content/BadMaterials/NativeParent.json:1:49: Parent: \"/Script/Engine.Material\" is not a content path (\"/Game/...\")" },
		{ "EffectParent", R"({ "Type": "MaterialInstanceConstant", "Parent": "/Game/Effects/PS_Sparks" })", "Content/BadMaterials/EffectParent.json:1:49: Parent: \"/Game/Effects/PS_Sparks\" is a ParticleSystem, not a MaterialInterface" },
		{ "OwnParent", R"({ "Type": "MaterialInstanceConstant", "Parent": "/Game/BadMaterials/OwnParent" })", "Content/BadMaterials/OwnParent.json:1:49: Parent: cannot load /Game/BadMaterials/OwnParent: circular reference: /Game/BadMaterials/OwnParent -> /Game/BadMaterials/OwnParent" },
		{ "CycleA", R"({ "Type": "MaterialInstanceConstant", "Parent": "/Game/BadMaterials/CycleB" })", "Content/BadMaterials/CycleA.json:1:49: Parent: cannot load /Game/BadMaterials/CycleB: Content/BadMaterials/CycleB.json:1:49: Parent: cannot load /Game/BadMaterials/CycleA: circular reference: /Game/BadMaterials/CycleA -> /Game/BadMaterials/CycleB -> /Game/BadMaterials/CycleA" },
		{ "CycleB", R"({ "Type": "MaterialInstanceConstant", "Parent": "/Game/BadMaterials/CycleA" })", "Content/BadMaterials/CycleB.json:1:49: Parent: cannot load /Game/BadMaterials/CycleA: circular reference: /Game/BadMaterials/CycleA -> /Game/BadMaterials/CycleB -> /Game/BadMaterials/CycleA" },
		{ "BrokenParent", R"({ "Type": "MaterialInstanceConstant", "Parent": "/Game/BadMaterials/ScalarValue" })", "Content/BadMaterials/BrokenParent.json:1:49: Parent: cannot load /Game/BadMaterials/ScalarValue: Content/BadMaterials/ScalarValue.json:1:56: ScalarParameters.Opacity: expected a number, found a boolean" },
		// Overrides name what the base material offers
		{ "UnknownOverride", R"({ "Type": "MaterialInstanceConstant", "Parent": "/Game/Materials/MI_GlowRed", "ScalarParameters": { "Glow": 1 } })", "Content/BadMaterials/UnknownOverride.json:1:109: ScalarParameters.Glow: the base material /Game/Materials/M_Glow offers no scalar parameter \"Glow\" (scalar parameters: Opacity, Intensity)" },
		{ "OverrideOtherKind", R"({ "Type": "MaterialInstanceConstant", "Parent": "/Game/Materials/M_Glow", "VectorParameters": { "Opacity": [1, 1, 1, 1] } })", "Content/BadMaterials/OverrideOtherKind.json:1:108: VectorParameters.Opacity: the base material /Game/Materials/M_Glow offers no vector parameter \"Opacity\" (vector parameters: Tint)" },
		{ "OverrideValue", R"({ "Type": "MaterialInstanceConstant", "Parent": "/Game/Materials/M_Glow", "ScalarParameters": { "Opacity": "half" } })", "Content/BadMaterials/OverrideValue.json:1:108: ScalarParameters.Opacity: expected a number, found a string" },
	});
}

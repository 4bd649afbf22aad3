// Particle effect assets from content: a lifetime or looping, parameter defaults by name, and the errors of bad
// effect files.

#include "AssetTestSupport.h"
#include "ContentTestProject.h"
#include "CoreUObject.h"
#include "Particles/ParticleSystem.h"

#include <gtest/gtest.h>

namespace
{
	class ParticleSystemAssets : public ::testing::Test
	{
	protected:
		// The effects are content of the shared test project, which has to be active before a test
		// asks for a /Game path.
		void SetUp() override { FContentTestProject::Get().Activate(); }
	};
}

TEST_F(ParticleSystemAssets, AnEffectCarriesItsLifetimeAndParameterDefaults)
{
	UParticleSystem* Sparks = LoadAsset<UParticleSystem>(TEXT("/Game/Effects/PS_Sparks"));
	ASSERT_NE(Sparks, nullptr);
	EXPECT_EQ(Sparks->GetPathName(), FString("/Game/Effects/PS_Sparks.PS_Sparks"));
	EXPECT_FLOAT_EQ(Sparks->Lifetime, 1.5f);
	EXPECT_FALSE(Sparks->bLooping);
	// The count is asserted, not just expected, because the next check reads the first pair, which
	// an empty list would not have.
	ASSERT_EQ(Sparks->FloatParameters.Num(), 2);
	EXPECT_EQ(Sparks->FloatParameters.GetPairAt(0).Key, FName("Validity")) << "parameters keep the authored order";
	// Size starts at 0, a value the effect does not hold, so the 0.25 checked below can only have
	// come from the lookup.
	float Size = 0.f;
	EXPECT_TRUE(Sparks->GetFloatParameterDefault("size", Size)) << "parameter names compare as names";
	EXPECT_FLOAT_EQ(Size, 0.25f);
	FVector Color;
	// Color is worth comparing only once the lookup has filled it, so a failed lookup ends the
	// test here.
	ASSERT_TRUE(Sparks->GetVectorParameterDefault("Color", Color));
	EXPECT_EQ(Color, FVector(1.f, 0.5f, 0.f));

	UParticleSystem* Smoke = LoadAsset<UParticleSystem>(TEXT("/Game/Effects/PS_Smoke"));
	ASSERT_NE(Smoke, nullptr);
	EXPECT_TRUE(Smoke->bLooping);
	// A looping effect has no end to time, so its lifetime stays 0. The bad files below show the
	// rule from the other side: a looping file may not give a lifetime, and one that does not loop
	// must.
	EXPECT_FLOAT_EQ(Smoke->Lifetime, 0.f);
	EXPECT_TRUE(Smoke->FloatParameters.IsEmpty() && Smoke->VectorParameters.IsEmpty()) << "both lists are optional";
}

// Each expected message starts with the path inside the project, then line and column. A fault
// with no text of its own, such as a missing lifetime, is placed at the start of the root object,
// 1:1.
TEST_F(ParticleSystemAssets, BadEffectFilesGiveTheirPosition)
{
	// Parameter names are checked as keys, so their faults point at the name and not at its value.
	// NameTwice gives both places: the second name at column 76 is the error, and the first at
	// column 65 is quoted inside the message. In NulName the raw string keeps the six characters
	// of the escape, so it is the JSON reader that turns them into a NUL, and the message writes
	// the name in its escaped form again.
	ExpectBadAssets("BadEffects", {
		{ "UnknownKey", R"({ "Type": "ParticleSystem", "Lifetime": 1, "Duration": 2 })", "Content/BadEffects/UnknownKey.json:1:44: unknown key \"Duration\" in a ParticleSystem asset (keys: Type, Lifetime, Looping, FloatParameters, VectorParameters)" },
		// A lifetime, or looping, and never both
		{ "NoLifetime", R"({ "Type": "ParticleSystem" })", "Content/BadEffects/NoLifetime.json:1:1: missing key \"Lifetime\" (seconds until the effect completes), or \"Looping\": true" },
		{ "NotLoopingNoLifetime", R"({ "Type": "ParticleSystem", "Looping": false })", "Content/BadEffects/NotLoopingNoLifetime.json:1:1: missing key \"Lifetime\" (seconds until the effect completes), or \"Looping\": true" },
		{ "LoopingLifetime", R"({ "Type": "ParticleSystem", "Looping": true, "Lifetime": 2 })", "Content/BadEffects/LoopingLifetime.json:1:58: Lifetime: a looping effect runs until it is deactivated and takes no lifetime" },
		{ "NegativeLifetime", R"({ "Type": "ParticleSystem", "Lifetime": -0.5 })", "Content/BadEffects/NegativeLifetime.json:1:41: Lifetime: must not be negative (found -0.5)" },
		{ "LifetimeKind", R"({ "Type": "ParticleSystem", "Lifetime": "long" })", "Content/BadEffects/LifetimeKind.json:1:41: Lifetime: expected a number, found a string" },
		{ "LoopingKind", R"({ "Type": "ParticleSystem", "Looping": "yes" })", "Content/BadEffects/LoopingKind.json:1:40: Looping: expected a boolean, found a string" },
		// Parameters
		{ "FloatsKind", R"({ "Type": "ParticleSystem", "Lifetime": 1, "FloatParameters": [["Size", 1]] })", "Content/BadEffects/FloatsKind.json:1:63: FloatParameters: expected an object of float parameters {\"Name\": value}, found an array" },
		{ "FloatValue", R"({ "Type": "ParticleSystem", "Lifetime": 1, "FloatParameters": { "Size": "big" } })", "Content/BadEffects/FloatValue.json:1:73: FloatParameters.Size: expected a number, found a string" },
		{ "VectorValue", R"({ "Type": "ParticleSystem", "Lifetime": 1, "VectorParameters": { "Color": [1, 0] } })", "Content/BadEffects/VectorValue.json:1:75: VectorParameters.Color: expected [x, y, z] (3 numbers), found 2 elements" },
		{ "EmptyName", R"({ "Type": "ParticleSystem", "Lifetime": 1, "FloatParameters": { "": 1 } })", "Content/BadEffects/EmptyName.json:1:65: FloatParameters: a float parameter needs a name (not empty, not \"None\")" },
		{ "NoneName", R"({ "Type": "ParticleSystem", "Lifetime": 1, "VectorParameters": { "None": [0, 0, 0] } })", "Content/BadEffects/NoneName.json:1:66: VectorParameters: a vector parameter needs a name (not empty, not \"None\")" },
		{ "NulName", R"({ "Type": "ParticleSystem", "Lifetime": 1, "FloatParameters": { "Si\u0000ze": 1 } })", "Content/BadEffects/NulName.json:1:65: FloatParameters: \"Si\\u0000ze\" holds a NUL character, which names cannot hold" },
		{ "NameTwice", R"({ "Type": "ParticleSystem", "Lifetime": 1, "FloatParameters": { "Size": 1, "size": 2 } })", "Content/BadEffects/NameTwice.json:1:76: FloatParameters: another float parameter is named \"size\" (Content/BadEffects/NameTwice.json:1:65); names do not tell case apart" },
	});
}

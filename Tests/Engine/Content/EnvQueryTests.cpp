// Environment-query assets from content: a generator and tests by class with their values, a loaded query running,
// and the errors of bad query files.

#include "AssetTestSupport.h"
#include "ContentTestProject.h"
#include "Engine/AIModule/AITestWorld.h"
#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "EnvironmentQuery/EnvQuery.h"
#include "EnvironmentQuery/Generators/EnvQueryGenerator_OnCircle.h"
#include "EnvironmentQuery/Tests/EnvQueryTest_Distance.h"
#include "EnvironmentQuery/Tests/EnvQueryTest_Trace.h"

#include <gtest/gtest.h>

namespace
{
	// GoogleTest builds a new fixture object for each test, so Activate runs again before every
	// body in this suite. The project is one shared object reached through Get, and it has to be
	// active before the first load of a /Game path.
	class EnvQueryAssets : public ::testing::Test
	{
	protected:
		void SetUp() override { FContentTestProject::Get().Activate(); }
	};
}

// Checks the loaded objects without running the query. The ASSERT lines guard pointers and indexes
// that are used right after them; the EXPECT lines let the remaining values be compared even when
// one differs.
TEST_F(EnvQueryAssets, AQueryHoldsItsGeneratorAndTestsInOrder)
{
	UEnvQuery* Query = LoadAsset<UEnvQuery>(TEXT("/Game/AI/EQ_AroundAgent"));
	ASSERT_NE(Query, nullptr);
	// Cast gives null both for a missing generator and for one of another class, so the single
	// check after it covers both.
	const UEnvQueryGenerator_OnCircle* Circle = Cast<UEnvQueryGenerator_OnCircle>(Query->Generator);
	ASSERT_NE(Circle, nullptr);
	EXPECT_EQ(Circle->GetOuter(), Query) << "the parts belong to their query";
	EXPECT_FLOAT_EQ(Circle->CircleRadius, 300.f);
	EXPECT_EQ(Circle->NumberOfPoints, 6);
	// With this method the count decides the spacing: six points on a full circle lie 360 / 6 = 60
	// degrees apart.
	EXPECT_EQ(Circle->PointOnCircleSpacingMethod, EPointOnCircleSpacingMethod::ByNumberOfPoints);
	// The centre is stored as a context class, not as a position. The context supplies the actual
	// points when the query runs, which is why the next test fills ContextPoints.
	EXPECT_EQ(Circle->CircleCenter.Get(), UAITestContext::StaticClass());

	ASSERT_EQ(Query->Tests.Num(), 2);
	const UEnvQueryTest_Distance* Distance = Cast<UEnvQueryTest_Distance>(Query->Tests[0]);
	ASSERT_NE(Distance, nullptr);
	EXPECT_EQ(Distance->TestMode, EEnvTestDistance::Distance2D);
	EXPECT_EQ(Distance->DistanceTo.Get(), UEnvQueryContext_Querier::StaticClass());
	// The negative factor reverses the ranking, so a smaller distance scores higher. The next test
	// relies on this to get the nearest point.
	EXPECT_FLOAT_EQ(Distance->ScoringFactor, -1.f);
	EXPECT_EQ(Distance->TestPurpose, EEnvTestPurpose::Score) << "values left out keep the class's";
	const UEnvQueryTest_Trace* Trace = Cast<UEnvQueryTest_Trace>(Query->Tests[1]);
	ASSERT_NE(Trace, nullptr);
	// A Filter test only removes items, which leaves the ranking to the Distance test alone.
	EXPECT_EQ(Trace->TestPurpose, EEnvTestPurpose::Filter);
	EXPECT_FALSE(Trace->BoolValue);
	EXPECT_FLOAT_EQ(Trace->ItemHeightOffset, 50.f);
}

TEST_F(EnvQueryAssets, ALoadedQueryPicksTheNearestPoint)
{
	UEnvQuery* Query = LoadAsset<UEnvQuery>(TEXT("/Game/AI/EQ_AroundAgent"));
	ASSERT_NE(Query, nullptr);
	FAITestWorld Test;
	ACharacter* Pawn = nullptr;
	// The agent stands on the positive X axis, well outside the circle of radius 300, so exactly
	// one of the six points is nearest to it.
	Test.SpawnAgent(FVector(1000.f, 0.f, 0.f), &Pawn);
	// Puts the circle's centre at the origin. The points then lie at (300, 0), (150, 259.8) and so
	// on; their distances to the agent at (1000, 0) run from 700 through about 889 to 1300 on the
	// far side.
	FAITestState::ContextPoints().Add(FVector::ZeroVector);

	const TSharedPtr<FEnvQueryResult> Result = FEnvQueryRequest(Query, Pawn).Execute(EEnvQueryRunMode::SingleResult);
	// The pointer is tested before IsSuccessful is called through it, so a request that returns
	// nothing fails here instead of crashing.
	ASSERT_TRUE(Result && Result->IsSuccessful());
	// SingleResult mode leaves the winner at index 0.
	const FVector Best = Result->GetItemAsLocation(0);
	EXPECT_NEAR(Best.X, 300.f, 0.01f) << "of the six points on the circle, the one toward the querier scores best";
	EXPECT_NEAR(Best.Y, 0.f, 0.01f);
}

TEST_F(EnvQueryAssets, BadQueryFilesGiveTheirPosition)
{
	// A row holds a file name, its JSON and the whole expected message, path included. Columns
	// start at 1. An unknown key is reported where the key starts, a bad value where the value
	// starts, and a missing key at the opening brace of the object that lacks it: NoGenerator
	// gives 1:1, GeneratorNoClass gives 1:36. Messages about a value also spell out the way to it,
	// as in Tests[0].Properties.TestPurpose, so changing the wording or the path format means
	// updating these rows.
	ExpectBadAssets("BadQueries", {
		{ "UnknownKey", R"({ "Type": "EnvQuery", "Generator": { "Class": "/Script/AIModule.EnvQueryGenerator_SimpleGrid" }, "RunMode": "SingleResult" })", "Content/BadQueries/UnknownKey.json:1:98: unknown key \"RunMode\" in an EnvQuery asset (keys: Type, Generator, Tests)" },
		{ "NoGenerator", R"({ "Type": "EnvQuery", "Tests": [] })", "Content/BadQueries/NoGenerator.json:1:1: missing key \"Generator\" (what makes the query's items)" },
		{ "GeneratorKind", R"({ "Type": "EnvQuery", "Generator": "/Script/AIModule.EnvQueryGenerator_SimpleGrid" })", "Content/BadQueries/GeneratorKind.json:1:36: Generator: expected an object {\"Class\", \"Properties\"}, found a string" },
		{ "GeneratorUnknownKey", R"({ "Type": "EnvQuery", "Generator": { "Class": "/Script/AIModule.EnvQueryGenerator_SimpleGrid", "Name": "Grid" } })", "Content/BadQueries/GeneratorUnknownKey.json:1:96: unknown key \"Name\" in a generator (keys: Class, Properties)" },
		{ "GeneratorNoClass", R"({ "Type": "EnvQuery", "Generator": { "Properties": {} } })", "Content/BadQueries/GeneratorNoClass.json:1:36: Generator: missing key \"Class\"" },
		{ "GeneratorIsTest", R"({ "Type": "EnvQuery", "Generator": { "Class": "/Script/AIModule.EnvQueryTest_Distance" } })", "Content/BadQueries/GeneratorIsTest.json:1:47: Generator.Class: class /Script/AIModule.EnvQueryTest_Distance is not derived from EnvQueryGenerator" },
		{ "AbstractGenerator", R"({ "Type": "EnvQuery", "Generator": { "Class": "/Script/AIModule.EnvQueryGenerator_ProjectedPoints" } })", "Content/BadQueries/AbstractGenerator.json:1:47: Generator.Class: class EnvQueryGenerator_ProjectedPoints is abstract" },
		{ "UnknownProperty", R"({ "Type": "EnvQuery", "Generator": { "Class": "/Script/AIModule.EnvQueryGenerator_SimpleGrid", "Properties": { "Radius": 5 } } })", "Content/BadQueries/UnknownProperty.json:1:112: unknown property \"Radius\" of class EnvQueryGenerator_SimpleGrid" },
		{ "ContextNotContext", R"({ "Type": "EnvQuery", "Generator": { "Class": "/Script/AIModule.EnvQueryGenerator_SimpleGrid", "Properties": { "GenerateAround": "/Script/Engine.Actor" } } })", "Content/BadQueries/ContextNotContext.json:1:130: Generator.Properties.GenerateAround: class /Script/Engine.Actor is not derived from EnvQueryContext" },
		{ "TestsKind", R"({ "Type": "EnvQuery", "Generator": { "Class": "/Script/AIModule.EnvQueryGenerator_SimpleGrid" }, "Tests": {} })", "Content/BadQueries/TestsKind.json:1:107: Tests: expected an array of tests, found an object" },
		{ "TestIsGenerator", R"({ "Type": "EnvQuery", "Generator": { "Class": "/Script/AIModule.EnvQueryGenerator_SimpleGrid" }, "Tests": [ { "Class": "/Script/AIModule.EnvQueryGenerator_OnCircle" } ] })", "Content/BadQueries/TestIsGenerator.json:1:120: Tests[0].Class: class /Script/AIModule.EnvQueryGenerator_OnCircle is not derived from EnvQueryTest" },
		{ "TestEnumValue", R"({ "Type": "EnvQuery", "Generator": { "Class": "/Script/AIModule.EnvQueryGenerator_SimpleGrid" }, "Tests": [ { "Class": "/Script/AIModule.EnvQueryTest_Trace", "Properties": { "TestPurpose": "Sort" } } ] })", "Content/BadQueries/TestEnumValue.json:1:190: Tests[0].Properties.TestPurpose: unknown enumerator \"Sort\" of EEnvTestPurpose (one of Filter, Score, FilterAndScore)" },
	});
}

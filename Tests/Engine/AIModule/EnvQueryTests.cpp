// Environment queries: the grid and circle generators around a context, distance and trace tests, the best or a
// random one of the best 5 %, contexts asked of their class default object, and the tree task that writes the item.

#include "AITestWorld.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/Tasks/BTTask_RunEQSQuery.h"
#include "CollisionTestTypes.h"
#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "EnvironmentQuery/EnvQuery.h"
#include "EnvironmentQuery/Generators/EnvQueryGenerator_OnCircle.h"
#include "EnvironmentQuery/Generators/EnvQueryGenerator_SimpleGrid.h"
#include "EnvironmentQuery/Tests/EnvQueryTest_Distance.h"
#include "EnvironmentQuery/Tests/EnvQueryTest_Trace.h"

#include <gtest/gtest.h>

namespace
{
	/** The items a generator makes for a querier. */
	TArray<FVector> Generate(const UEnvQueryGenerator& Generator, UObject* Querier)
	{
		// The instance is filled in by hand and goes straight to the generator, so no test scores,
		// drops or reorders the points. Their order is the generator's own, which the circle
		// checks by index rely on.
		FEnvQueryInstance Instance;
		Instance.Owner = Querier;
		Instance.World = Querier->GetWorld();
		Generator.GenerateItems(Instance);
		TArray<FVector> Points;
		for (int32 Index = 0; Index < Instance.Items.Num(); ++Index)
		{
			Points.Add(Instance.GetItemAsLocation(Index));
		}
		return Points;
	}

	// A linear search that accepts a difference of up to 0.01 on each axis, since computed
	// positions carry rounding error. An empty array gives false.
	bool ContainsNear(const TArray<FVector>& Points, const FVector& Wanted)
	{
		for (const FVector& Point : Points)
		{
			if (Point.Equals(Wanted, 1e-2f))
			{
				return true;
			}
		}
		return false;
	}

	/** A query of a circle of points around the querier, with a distance test to the test context. */
	UEnvQuery* CircleQuery(int32 Points, float Radius, float ScoringFactor)
	{
		// Each call builds a new query that is the outer of its generator and test, so a caller
		// can change either one without affecting another case.
		UEnvQuery* Query = NewObject<UEnvQuery>(GetTransientPackage());
		UEnvQueryGenerator_OnCircle* Circle = NewObject<UEnvQueryGenerator_OnCircle>(Query);
		Circle->PointOnCircleSpacingMethod = EPointOnCircleSpacingMethod::ByNumberOfPoints;
		Circle->NumberOfPoints = Points;
		Circle->CircleRadius = Radius;
		Query->Generator = Circle;
		UEnvQueryTest_Distance* Distance = NewObject<UEnvQueryTest_Distance>(Query);
		// Distances are measured to the points in FAITestState::ContextPoints(), so a caller must
		// fill those before running the query or name another context, as the tree task test does.
		Distance->DistanceTo = UAITestContext::StaticClass();
		// The sign sets the preference: -1 makes the nearest item score best, 1 the farthest.
		Distance->ScoringFactor = ScoringFactor;
		Query->Tests.Add(Distance);
		return Query;
	}
}

TEST(EnvQuery, TheGridAndCircleGeneratorsSurroundTheirContext)
{
	FAITestWorld Test;
	// The querier stands away from the world origin, so points laid out around the origin instead
	// of the context would fail the checks below.
	ACharacter* Querier = Test.Level.Spawn<ACharacter>(ACharacter::StaticClass(), FVector(1000.f, 0.f, 100.f));

	UEnvQueryGenerator_SimpleGrid* Grid = NewObject<UEnvQueryGenerator_SimpleGrid>(GetTransientPackage());
	// GridSize is the distance from the centre to an edge, not the full width: 100 with a spacing
	// of 100 gives -100, 0 and 100 on each axis, so 3 x 3 = 9 points.
	Grid->GridSize = 100.f;
	Grid->SpaceBetween = 100.f;
	const TArray<FVector> GridPoints = Generate(*Grid, Querier);
	EXPECT_EQ(GridPoints.Num(), 9);
	for (const FVector& Offset : { FVector(0.f, 0.f, 0.f), FVector(-100.f, -100.f, 0.f), FVector(100.f, 100.f, 0.f), FVector(100.f, -100.f, 0.f) })
	{
		EXPECT_TRUE(ContainsNear(GridPoints, Querier->GetActorLocation() + Offset)) << *Offset.ToString();
	}

	UEnvQueryGenerator_OnCircle* Circle = NewObject<UEnvQueryGenerator_OnCircle>(GetTransientPackage());
	Circle->CircleRadius = 100.f;
	Circle->PointOnCircleSpacingMethod = EPointOnCircleSpacingMethod::ByNumberOfPoints;
	Circle->NumberOfPoints = 4;
	const TArray<FVector> CirclePoints = Generate(*Circle, Querier);
	ASSERT_EQ(CirclePoints.Num(), 4);
	EXPECT_TRUE(CirclePoints[0].Equals(Querier->GetActorLocation() + FVector(100.f, 0.f, 0.f), 1e-2f)) << "starting along +X";
	EXPECT_TRUE(CirclePoints[1].Equals(Querier->GetActorLocation() + FVector(0.f, 100.f, 0.f), 1e-2f)) << "turning toward +Y";
	Circle->PointOnCircleSpacingMethod = EPointOnCircleSpacingMethod::BySpaceBetween;
	// 2 * pi * 100 = 628.3, and 628.3 / 50 = 12.57, which must round down to 12; rounding to the
	// nearest would give 13. NumberOfPoints is still 4 here, so the result also shows that the
	// spacing method decides which of the two settings counts.
	Circle->SpaceBetween = 50.f;
	EXPECT_EQ(Generate(*Circle, Querier).Num(), 12) << "as many as fit 50 apart on a 628 circumference";

	// No context values: no items.
	Circle->CircleCenter = UAITestContext::StaticClass();
	// This test adds no context points, so the circle has no centre. The generator must then make
	// nothing rather than fall back to the querier.
	EXPECT_TRUE(Generate(*Circle, Querier).IsEmpty());
}

TEST(EnvQuery, TheDistanceTestScoresAndFilters)
{
	FAITestWorld Test;
	ACharacter* Querier = Test.Level.Spawn<ACharacter>();
	// For a querier at X = Y = 0, the four points of a 100 circle lie 900 (+X), about 1005 (+Y and
	// -Y) and 1100 (-X) from this point. Taking the querier's own Z keeps height out of the
	// distances.
	FAITestState::ContextPoints().Add(FVector(1000.f, 0.f, Querier->GetActorLocation().Z));
	struct FCase
	{
		const char* Name;
		float ScoringFactor;
		EEnvTestPurpose::Type Purpose;
		float MaxDistance;
		bool bFinds;
		FVector Offset;
	};
	// The first two cases only score, so their maximum of 0 must not drop anything. In the third,
	// 1050 drops the point at 1100 and leaves 900 and two at 1005; these two tie for farthest, and
	// the +Y one, generated first, is expected. In the last, 800 is below the smallest distance of
	// 900, so no item remains.
	const FCase Cases[] = {
		{ "a negative factor prefers the nearest", -1.f, EEnvTestPurpose::Score, 0.f, true, FVector(100.f, 0.f, 0.f) },
		{ "a positive factor prefers the farthest", 1.f, EEnvTestPurpose::Score, 0.f, true, FVector(-100.f, 0.f, 0.f) },
		{ "a filter can leave the farthest only", 1.f, EEnvTestPurpose::FilterAndScore, 1050.f, true, FVector(0.f, 100.f, 0.f) },
		{ "a filter that keeps nothing finds nothing", 1.f, EEnvTestPurpose::Filter, 800.f, false, FVector::ZeroVector },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UEnvQuery* Query = CircleQuery(4, 100.f, Case.ScoringFactor);
		UEnvQueryTest* Distance = Query->Tests[0];
		Distance->TestPurpose = Case.Purpose;
		Distance->FilterType = EEnvTestFilterType::Maximum;
		Distance->FloatValueMax = Case.MaxDistance;
		const TSharedPtr<FEnvQueryResult> Result = FEnvQueryRequest(Query, Querier).Execute(EEnvQueryRunMode::SingleResult);
		ASSERT_EQ(Result->IsSuccessful(), Case.bFinds);
		if (Case.bFinds)
		{
			EXPECT_TRUE(Result->GetItemAsLocation(0).Equals(Querier->GetActorLocation() + Case.Offset, 1e-2f)) << *Result->GetItemAsLocation(0).ToString();
		}
	}
}

TEST(EnvQuery, TheTraceTestKeepsItemsInPlainView)
{
	FAITestWorld Test;
	ACharacter* Querier = Test.Level.Spawn<ACharacter>();
	const FVector Origin = Querier->GetActorLocation();
	ACollisionBoxActor* Wall = Test.Level.Spawn<ACollisionBoxActor>(ACollisionBoxActor::StaticClass(), Origin + FVector(150.f, 0.f, 0.f));
	ASSERT_NE(Wall, nullptr);

	UEnvQuery* Query = NewObject<UEnvQuery>(GetTransientPackage());
	UEnvQueryGenerator_OnCircle* Circle = NewObject<UEnvQueryGenerator_OnCircle>(Query);
	Circle->PointOnCircleSpacingMethod = EPointOnCircleSpacingMethod::ByNumberOfPoints;
	// Two points lie half a turn apart, at +300 and -300 along X. The wall at +150 stands in the
	// way of the first only, so the chosen item shows which kind of line was kept.
	Circle->NumberOfPoints = 2;
	Circle->CircleRadius = 300.f;
	Query->Generator = Circle;
	UEnvQueryTest_Trace* Trace = NewObject<UEnvQueryTest_Trace>(Query);
	Query->Tests.Add(Trace);

	for (const bool bWantBlocked : { true, false })
	{
		SCOPED_TRACE(bWantBlocked ? "blocked lines" : "clear lines");
		// The same query object runs twice with only this flag changed: true must pick the point
		// behind the wall, false the one on the open side.
		Trace->BoolValue = bWantBlocked;
		const TSharedPtr<FEnvQueryResult> Result = FEnvQueryRequest(Query, Querier).Execute(EEnvQueryRunMode::SingleResult);
		ASSERT_TRUE(Result->IsSuccessful());
		EXPECT_TRUE(Result->GetItemAsLocation(0).Equals(Origin + FVector(bWantBlocked ? 300.f : -300.f, 0.f, 0.f), 1e-2f));
	}
}

TEST(EnvQuery, RandomBest5PctPicksAmongTheItemsScoringNearTheBest)
{
	FAITestWorld Test;
	Test.UseScriptedRandom();
	ACharacter* Querier = Test.Level.Spawn<ACharacter>();
	const FVector Origin = Querier->GetActorLocation();
	// From this far away the distance is close to 10000 - 100 * cos(angle), so scaling it between
	// nearest and farthest gives a score of about (1 + cos(angle)) / 2. A score of 0.95 then means
	// a cosine of 0.9.
	FAITestState::ContextPoints().Add(Origin + FVector(10000.f, 0.f, 0.f));
	// 40 points 9 degrees apart; the nearest to the far point score within 5 % of the best when cos(angle) >= 0.9.
	UEnvQuery* Query = CircleQuery(40, 100.f, -1.f);

	TArray<FVector> Picked;
	for (const int32 Draw : { 0, 8000, 16000, 24000, 32767 })
	{
		// One value is queued just before each query, so the draw count checked at the end shows
		// that a query takes exactly one.
		Test.Scripted.Push(Draw);
		const TSharedPtr<FEnvQueryResult> Result = FEnvQueryRequest(Query, Querier).Execute(EEnvQueryRunMode::RandomBest5Pct);
		ASSERT_TRUE(Result->IsSuccessful());
		const FVector Direction = (Result->GetItemAsLocation(0) - Origin).GetSafeNormal();
		// X of the unit direction is the cosine of the point's angle. Points at 0, 9 and 18
		// degrees to either side pass (cos 18 = 0.951), while those at 27 degrees fail (0.891),
		// which leaves five candidates.
		EXPECT_GE(Direction.X, 0.9f - 1e-3f) << *Direction.ToString();
		// A point picked twice is added once, so the count reaches five only if the five draws
		// pick five different points.
		Picked.AddUnique(Result->GetItemAsLocation(0));
	}
	EXPECT_EQ(Picked.Num(), 5) << "every one of the five best can be picked";
	EXPECT_TRUE(Picked[0].Equals(Origin + FVector(100.f, 0.f, 0.f), 1e-2f)) << "the lowest draw picks the best";
	EXPECT_EQ(Test.Scripted.GetDrawCount(), 5) << "one draw per query";
}

TEST(EnvQuery, TheRunQueryTaskWritesTheChosenItemOrFailsLeavingTheKey)
{
	struct FCase
	{
		const char* Name;
		const TCHAR* Key;
		bool bContext;
		bool bSucceeds;
	};
	const FCase Cases[] = {
		{ "a point into a vector key", TEXT("Spot"), true, true },
		{ "no context, no items: the key stays", TEXT("Spot"), false, false },
		{ "a point cannot go into an object key", TEXT("Target"), true, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A new world for each case matters: the second case needs the context point added by the
		// first to be gone.
		FAITestWorld Test;
		UBlackboardData* Blackboard = Test.NewBlackboard();
		Blackboard->AddKey<UBlackboardKeyType_Vector>(TEXT("Spot"));
		Blackboard->AddKey<UBlackboardKeyType_Object>(TEXT("Target"))->BaseClass = AActor::StaticClass();
		if (Case.bContext)
		{
			FAITestState::ContextPoints().Add(FVector(0.f, 5000.f, 0.f));
		}
		UBehaviorTree* Tree = Test.NewTree(Blackboard);
		UBTTask_RunEQSQuery* Task = FAITestWorld::NewNode<UBTTask_RunEQSQuery>(Tree, TEXT("Query"));
		Task->BlackboardKey.SelectedKeyName = Case.Key;
		// The factor of -1 picks the point nearest to the querier. On a circle of 100 around (0,
		// 5000, 0) that is (0, 4900, 0).
		Task->QueryTemplate = CircleQuery(4, 100.f, -1.f);
		// A circle around the context point; the querier (at the origin) is what the distance is measured to.
		Cast<UEnvQueryGenerator_OnCircle>(Task->QueryTemplate->Generator)->CircleCenter = UAITestContext::StaticClass();
		Cast<UEnvQueryTest_Distance>(Task->QueryTemplate->Tests[0])->DistanceTo = UEnvQueryContext_Querier::StaticClass();
		// The sequence reaches "After" only if the query task succeeds. "After" then stays in
		// progress, which keeps the tree from looping and running it a second time, so its count
		// is exactly 1 or 0.
		Tree->RootNode = FAITestWorld::NewComposite<UBTComposite_Sequence>(Tree, TEXT("Root"), { Task, FAITestWorld::NewTask(Tree, TEXT("After"), EBTNodeResult::InProgress) });
		AAIController* Controller = Test.SpawnAgent();
		ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
		const FVector Before(1.f, 2.f, 3.f);
		// The marker value has to be written before the ticks that run the task, or it would
		// overwrite the query's result. After a failure it shows that the key was left alone.
		Controller->GetBlackboardComponent()->SetValueAsVector(TEXT("Spot"), Before);
		Test.Tick(2);

		EXPECT_EQ(FAITestState::Count(TEXT("After"), TEXT("Execute")), Case.bSucceeds ? 1 : 0);
		const FVector Spot = Controller->GetBlackboardComponent()->GetValueAsVector(TEXT("Spot"));
		if (Case.bSucceeds)
		{
			EXPECT_TRUE(Spot.Equals(FVector(0.f, 4900.f, 0.f), 1e-2f)) << *Spot.ToString();
		}
		else
		{
			EXPECT_EQ(Spot, Before);
			EXPECT_EQ(Controller->GetBlackboardComponent()->GetValueAsObject(TEXT("Target")), nullptr);
		}
	}
}

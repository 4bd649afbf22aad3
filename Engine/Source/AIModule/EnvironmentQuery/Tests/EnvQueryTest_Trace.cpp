/*
 * Tests each valid item of a query with line traces between it and the context's locations,
 * writing 1 when all of them are blocked and 0 when at least one is clear. The constructor's
 * defaults make this a filter around the querier. RunTest gathers the context's ignored actors and
 * locations once, then traces item by item.
 */
#include "EnvironmentQuery/Tests/EnvQueryTest_Trace.h"

#include "CollisionQueryParams.h"
#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Actor.h"
#include "Engine/World.h"

UEnvQueryTest_Trace::UEnvQueryTest_Trace()
{
	Context = UEnvQueryContext_Querier::StaticClass();
	TestPurpose = EEnvTestPurpose::Filter;
	FilterType = EEnvTestFilterType::Match;
	bWorkOnFloatValues = false;
}

void UEnvQueryTest_Trace::RunTest(FEnvQueryInstance& QueryInstance) const
{
	UWorld* World = QueryInstance.World;
	FEnvQueryContextData ContextData;
	if (!World || !QueryInstance.PrepareContext(Context, ContextData))
	{
		return;
	}
	TArray<FVector> ContextLocations;
	QueryInstance.PrepareContext(Context, ContextLocations);
	FCollisionQueryParams Params(FName(TEXT("EnvQueryTrace")), false);
	for (const TWeakObjectPtr<AActor>& Actor : ContextData.Actors)
	{
		if (Actor.Get())
		{
			Params.AddIgnoredActor(Actor.Get());
		}
	}
	const FVector ContextOffset(0.f, 0.f, ContextHeightOffset);
	const FVector ItemOffset(0.f, 0.f, ItemHeightOffset);
	for (int32 Index = 0; Index < QueryInstance.Items.Num(); ++Index)
	{
		if (!QueryInstance.Items[Index].bIsValid)
		{
			continue;
		}
		// Copied for each item, so that one item's ignored actor does not stay ignored for the
		// items after it.
		FCollisionQueryParams ItemParams = Params;
		if (AActor* ItemActor = QueryInstance.GetItemAsActor(Index))
		{
			ItemParams.AddIgnoredActor(ItemActor);
		}
		const FVector ItemLocation = QueryInstance.GetItemAsLocation(Index) + ItemOffset;
		bool bAllBlocked = true;
		for (const FVector& ContextLocation : ContextLocations)
		{
			const FVector From = TraceFromContext ? ContextLocation + ContextOffset : ItemLocation;
			const FVector To = TraceFromContext ? ItemLocation : ContextLocation + ContextOffset;
			// The trace stands left of the &&, so it runs for each location even after a clear
			// one.
			bAllBlocked = World->LineTraceTestByChannel(From, To, TraceChannel, ItemParams) && bAllBlocked;
		}
		QueryInstance.SetItemValue(Index, bAllBlocked ? 1.f : 0.f);
	}
}

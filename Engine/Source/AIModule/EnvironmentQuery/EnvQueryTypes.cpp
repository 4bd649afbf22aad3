/*
 * Runs a query from start to finish: Execute builds a fresh instance, and Run lets the generator
 * fill its items, puts them through the tests one after another, then sorts the remaining items
 * and picks one. Generators and tests call back into the instance for context values, item
 * locations and per-item test values. Filtering only clears bIsValid instead of removing the item,
 * so item indices and the value arrays stay aligned during a test.
 */
#include "EnvironmentQuery/EnvQueryTypes.h"

#include "EnvironmentQuery/EnvQuery.h"
#include "EnvironmentQuery/EnvQueryContext.h"
#include "EnvironmentQuery/EnvQueryGenerator.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Actor.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Point.h"
#include "GameFramework/Actor.h"
#include "Math/UnrealMathUtility.h"

#include <algorithm>

namespace
{
	/** RandomBest5Pct picks among items scoring at least this share of the best. */
	constexpr float Best5PctShare = 0.95f;
}

// Results

FVector FEnvQueryResult::GetItemAsLocation(int32 Index) const
{
	if (!Items.IsValidIndex(Index))
	{
		return FVector::ZeroVector;
	}
	// An actor destroyed since the query falls back to the location stored when its item was made.
	const AActor* Actor = Items[Index].Actor.Get();
	return Actor ? Actor->GetActorLocation() : Items[Index].Location;
}

AActor* FEnvQueryResult::GetItemAsActor(int32 Index) const
{
	return Items.IsValidIndex(Index) ? Items[Index].Actor.Get() : nullptr;
}

// Contexts

bool FEnvQueryInstance::PrepareContext(TSubclassOf<UEnvQueryContext> Context, FEnvQueryContextData& ContextData)
{
	// Clears what an earlier call left, so a provider that adds nothing yields false.
	ContextData = FEnvQueryContextData();
	const UEnvQueryContext* Provider = Context.GetDefaultObject();
	if (!Provider)
	{
		return false;
	}
	Provider->ProvideContext(*this, ContextData);
	return ContextData.NumValues > 0;
}

bool FEnvQueryInstance::PrepareContext(TSubclassOf<UEnvQueryContext> Context, TArray<FVector>& OutLocations)
{
	OutLocations.Reset();
	FEnvQueryContextData ContextData;
	if (!PrepareContext(Context, ContextData))
	{
		return false;
	}
	for (const TWeakObjectPtr<AActor>& Actor : ContextData.Actors)
	{
		if (const AActor* Resolved = Actor.Get())
		{
			OutLocations.Add(Resolved->GetActorLocation());
		}
	}
	for (const FVector& Point : ContextData.Points)
	{
		OutLocations.Add(Point);
	}
	// Can be false although the context provided values, because actors that no longer exist are
	// skipped above.
	return OutLocations.Num() > 0;
}

bool FEnvQueryInstance::PrepareContext(TSubclassOf<UEnvQueryContext> Context, TArray<AActor*>& OutActors)
{
	OutActors.Reset();
	FEnvQueryContextData ContextData;
	if (!PrepareContext(Context, ContextData))
	{
		return false;
	}
	for (const TWeakObjectPtr<AActor>& Actor : ContextData.Actors)
	{
		if (AActor* Resolved = Actor.Get())
		{
			OutActors.Add(Resolved);
		}
	}
	return OutActors.Num() > 0;
}

// Items

void FEnvQueryInstance::AddItemData(const FVector& Location)
{
	FEnvQueryItem& Item = Items.Emplace_GetRef();
	Item.Location = Location;
}

void FEnvQueryInstance::AddItemData(AActor* Actor)
{
	if (!Actor)
	{
		return;
	}
	FEnvQueryItem& Item = Items.Emplace_GetRef();
	Item.Actor = Actor;
	Item.Location = Actor->GetActorLocation();
}

FVector FEnvQueryInstance::GetItemAsLocation(int32 Index) const
{
	if (!Items.IsValidIndex(Index))
	{
		return FVector::ZeroVector;
	}
	const AActor* Actor = Items[Index].Actor.Get();
	return Actor ? Actor->GetActorLocation() : Items[Index].Location;
}

AActor* FEnvQueryInstance::GetItemAsActor(int32 Index) const
{
	return Items.IsValidIndex(Index) ? Items[Index].Actor.Get() : nullptr;
}

void FEnvQueryInstance::BeginTest()
{
	// Sized to the current item count, so SetItemValue ignores an index beyond it; the separate
	// flags tell a real value of 0 from no value.
	ItemValues.SetNumZeroed(Items.Num());
	ItemHasValue.Init(0, Items.Num());
}

void FEnvQueryInstance::SetItemValue(int32 Index, float Value)
{
	if (ItemValues.IsValidIndex(Index))
	{
		ItemValues[Index] = Value;
		ItemHasValue[Index] = 1;
	}
}

// Running

void FEnvQueryInstance::Run(FEnvQueryResult& OutResult)
{
	OutResult = FEnvQueryResult();
	// Failed stands until an item is chosen, so each early return below reports failure.
	OutResult.Status = EEnvQueryStatus::Failed;
	if (!Query || !Query->Generator)
	{
		return;
	}
	Query->Generator->GenerateItems(*this);
	// Read after generation, since StoreNavPoints sets the type on the instance while it adds the
	// items.
	OutResult.ItemType = ItemType;
	for (const UEnvQueryTest* Test : Query->Tests)
	{
		if (!Test)
		{
			continue;
		}
		// Without this, the previous test's values would be applied again to items this test gives
		// none.
		BeginTest();
		Test->RunTest(*this);
		Test->ApplyItemValues(*this);
	}

	// Best first; equal scores keep the order they were generated in.
	TArray<FEnvQueryItem> Valid;
	for (const FEnvQueryItem& Item : Items)
	{
		// An actor item destroyed by a test's side effects has nothing left to give.
		const bool bActorGone = !Item.Actor.IsExplicitlyNull() && !Item.Actor.Get();
		if (Item.bIsValid && !bActorGone)
		{
			Valid.Add(Item);
		}
	}
	if (Valid.IsEmpty())
	{
		return;
	}
	std::stable_sort(Valid.begin(), Valid.end(), [](const FEnvQueryItem& A, const FEnvQueryItem& B) { return A.Score > B.Score; });
	int32 Chosen = 0;
	if (Mode == EEnvQueryRunMode::RandomBest5Pct)
	{
		// Scores start at 0 and ApplyItemValues adds no negative amounts, so the threshold does
		// not exceed the best score: a best of 2.0 gives about 1.9, which lets 1.95 in and leaves
		// 1.8 out.
		const float Threshold = Valid[0].Score * Best5PctShare;
		int32 Candidates = 1;
		// The list is sorted, so the first item below the threshold ends the candidates.
		while (Candidates < Valid.Num() && Valid[Candidates].Score >= Threshold)
		{
			++Candidates;
		}
		Chosen = FMath::RandHelper(Candidates);
	}
	OutResult.Items.Add(Valid[Chosen]);
	OutResult.Status = EEnvQueryStatus::Success;
}

TSharedPtr<FEnvQueryResult> FEnvQueryRequest::Execute(EEnvQueryRunMode::Type RunMode) const
{
	TSharedPtr<FEnvQueryResult> Result = std::make_shared<FEnvQueryResult>();
	// Lives only for this call; the result holds its own copy of the chosen item.
	FEnvQueryInstance Instance;
	Instance.Owner = Owner;
	Instance.World = Owner ? Owner->GetWorld() : nullptr;
	Instance.Query = Query;
	Instance.Mode = RunMode;
	Instance.Run(*Result);
	return Result;
}

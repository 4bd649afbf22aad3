#pragma once

// Types of environment queries. Queries run synchronously: a request generates items around its contexts, each test
// filters and scores them, and the result holds the item chosen by the run mode.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtr.h"
#include "EnvQueryTypes.generated.h"

class AActor;
class UEnvQuery;
class UEnvQueryContext;
class UEnvQueryItemType;
class UObject;
class UWorld;

/** Which item a query returns. */
UENUM()
namespace EEnvQueryRunMode
{
	enum Type : uint8
	{
		/** The item with the best score (the first generated among equals). */
		SingleResult,
		/** A random item among those scoring at least 95 % of the best. */
		RandomBest5Pct
	};
}

/** Whether a test filters items out, scores them, or both. */
UENUM()
namespace EEnvTestPurpose
{
	enum Type : uint8
	{
		Filter,
		Score,
		FilterAndScore
	};
}

/** How a test's filter judges an item's value. */
UENUM()
namespace EEnvTestFilterType
{
	enum Type : uint8
	{
		/** Value at least FloatValueMin. */
		Minimum,
		/** Value at most FloatValueMax. */
		Maximum,
		/** Value within [FloatValueMin, FloatValueMax]. */
		Range,
		/** A true/false value equal to BoolValue. */
		Match
	};
}

/** The curve a test's normalised value goes through before its weight. */
UENUM()
namespace EEnvTestScoreEquation
{
	enum Type : uint8
	{
		Linear,
		Square,
		InverseLinear,
		SquareRoot,
		/** Every item the test judges gets the same score (true/false tests: those matching BoolValue). */
		Constant
	};
}

/** How the outcome of a query ended. */
namespace EEnvQueryStatus
{
	enum Type : uint8
	{
		Processing,
		Success,
		Failed
	};
}

/** One generated item: a point, or an actor at its location; a filtered item is no longer valid. */
struct AIMODULE_API FEnvQueryItem
{
	FVector Location = FVector::ZeroVector;
	TWeakObjectPtr<AActor> Actor;
	float Score = 0.f;
	bool bIsValid = true;
};

/** What a context provides: actors, or points. */
struct AIMODULE_API FEnvQueryContextData
{
	/** UEnvQueryItemType_Actor or UEnvQueryItemType_Point; null when nothing was provided. */
	TSubclassOf<UEnvQueryItemType> ValueType;
	int32 NumValues = 0;
	TArray<TWeakObjectPtr<AActor>> Actors;
	TArray<FVector> Points;
};

/** The outcome of a query: the chosen item, if any. */
struct AIMODULE_API FEnvQueryResult
{
	TSubclassOf<UEnvQueryItemType> ItemType;
	TArray<FEnvQueryItem> Items;
	EEnvQueryStatus::Type Status = EEnvQueryStatus::Processing;

	bool IsSuccessful() const { return Status == EEnvQueryStatus::Success && Items.Num() > 0; }
	/** The item's location (an actor item's current location). */
	FVector GetItemAsLocation(int32 Index) const;
	/** The item's actor, or null for points and destroyed actors. */
	AActor* GetItemAsActor(int32 Index) const;
};

/** A query while it runs: its querier, world, items and the values the current test gives them. */
struct AIMODULE_API FEnvQueryInstance
{
	/** The object asking (usually the pawn); the Querier context provides it. */
	TWeakObjectPtr<UObject> Owner;
	UWorld* World = nullptr;
	const UEnvQuery* Query = nullptr;
	EEnvQueryRunMode::Type Mode = EEnvQueryRunMode::SingleResult;
	TSubclassOf<UEnvQueryItemType> ItemType;
	TArray<FEnvQueryItem> Items;

	// Contexts
	/** Asks the context's class default object for its values; false when it provides none. */
	bool PrepareContext(TSubclassOf<UEnvQueryContext> Context, FEnvQueryContextData& ContextData);
	/** The context's locations (actors' locations for actor contexts). */
	bool PrepareContext(TSubclassOf<UEnvQueryContext> Context, TArray<FVector>& OutLocations);
	/** The context's actors (none for point contexts). */
	bool PrepareContext(TSubclassOf<UEnvQueryContext> Context, TArray<AActor*>& OutActors);

	// Items
	void AddItemData(const FVector& Location);
	void AddItemData(AActor* Actor);
	FVector GetItemAsLocation(int32 Index) const;
	AActor* GetItemAsActor(int32 Index) const;

	// Test values (set by the running test)
	/** Forgets the last test's values. */
	void BeginTest();
	/** The running test's value for an item. */
	void SetItemValue(int32 Index, float Value);
	bool HasItemValue(int32 Index) const { return ItemHasValue.IsValidIndex(Index) && ItemHasValue[Index] != 0; }
	float GetItemValue(int32 Index) const { return ItemValues.IsValidIndex(Index) ? ItemValues[Index] : 0.f; }

	/** Generates, tests and picks; the result holds the chosen item. */
	void Run(FEnvQueryResult& OutResult);

private:
	TArray<float> ItemValues;
	TArray<uint8> ItemHasValue;
};

/** Runs a query for a querier. */
struct AIMODULE_API FEnvQueryRequest
{
	FEnvQueryRequest(const UEnvQuery* InQuery, UObject* InOwner) : Query(InQuery), Owner(InOwner) {}

	/** Runs the query at once in the querier's world. */
	TSharedPtr<FEnvQueryResult> Execute(EEnvQueryRunMode::Type RunMode) const;

	const UEnvQuery* Query = nullptr;
	UObject* Owner = nullptr;
};

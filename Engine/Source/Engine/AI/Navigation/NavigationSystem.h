#pragma once

// UNavigationSystem: a world's navigation. It exists only in worlds whose map places an ANavMeshBoundsVolume: at
// map load, once the placed actors are registered, it builds a static navigation mesh from the geometry that can
// affect navigation inside the bounds, and answers projection, path and random-point queries on it until the
// world is torn down. Without bounds a world has no navigation system and GetCurrent gives null.

#include "AI/Navigation/NavigationTypes.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "NavigationSystem.generated.h"

class AActor;
class ANavigationData;
class UNavigationPath;
class UNavigationQueryFilter;

namespace FNavigationSystem
{
	/** Whether asking for the main data may create it; the stand-in never creates data on demand. */
	enum ECreateIfEmpty
	{
		Invalid = -1,
		DontCreate = 0,
		Create = 1
	};
}

UCLASS(Transient)
class ENGINE_API UNavigationSystem : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UNavigationSystem() = default;

	// Access
	/** The world's navigation system as TNavSys; null without navigation data. */
	template <typename TNavSys>
	static TNavSys* GetCurrent(UWorld* World)
	{
		return World ? Cast<TNavSys>(World->GetNavigationSystem()) : nullptr;
	}
	/** The navigation system of the context object's world; null without one. */
	template <typename TNavSys>
	static TNavSys* GetCurrent(const UObject* WorldContextObject)
	{
		return GetCurrent<TNavSys>(GEngine ? GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::ReturnNull) : (WorldContextObject ? WorldContextObject->GetWorld() : nullptr));
	}
	/** The data queries use when they name none; it exists exactly when the map has navigation bounds. */
	ANavigationData* GetMainNavData(FNavigationSystem::ECreateIfEmpty CreateNewIfNoneFound = FNavigationSystem::DontCreate) const { return MainNavData; }

	// Queries
	/** The nearest point of the navigation mesh in the box of half size Extent around Point (the data's default
	 *  extent for INVALID_NAVEXTENT); false, leaving OutLocation alone, without data or a polygon there. Every
	 *  query uses the default filter. */
	bool ProjectPointToNavigation(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent = INVALID_NAVEXTENT, const ANavigationData* NavData = nullptr, FSharedConstNavQueryFilter QueryFilter = nullptr) const;
	/** A path for the query on its data (the main data when it names none). */
	FPathFindingResult FindPathSync(FPathFindingQuery Query) const;
	/** A path between the points on the main data of the context's world: null without navigation, else a path
	 *  object that is valid when a path was found. The filter class is not used (default filter only). */
	UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject"))
	static UNavigationPath* FindPathToLocationSynchronously(UObject* WorldContextObject, const FVector& PathStart, const FVector& PathEnd, AActor* PathfindingContext = nullptr, TSubclassOf<UNavigationQueryFilter> FilterClass = nullptr);
	/** A random point reachable from Origin within Radius, drawn from the world's generator; false without data,
	 *  off the mesh, or for a radius that is not positive. */
	bool GetRandomReachablePointInRadius(const FVector& Origin, float Radius, FNavLocation& ResultLocation, ANavigationData* NavData = nullptr, FSharedConstNavQueryFilter QueryFilter = nullptr) const;

	// Building
	/** Gives the world its navigation when it has navigation bounds: creates the system and its mesh on first
	 *  use, rebuilds them after. Null (and nothing created) without bounds. Runs at the end of map load. */
	static UNavigationSystem* InitializeForWorld(UWorld* World);
	/** Rebuilds the main data from the world's bounds and geometry as they are now, with the configured settings. */
	virtual void Build();
	/** Drops the navigation data; runs at world teardown. */
	void CleanUp();

	/** The data queries use when they name none: the recast mesh the system spawned. */
	UPROPERTY(Transient)
	ANavigationData* MainNavData = nullptr;
};

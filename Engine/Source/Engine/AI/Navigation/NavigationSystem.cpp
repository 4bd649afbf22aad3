/*
 * Connects a world to its navigation mesh. InitializeForWorld creates the system when the world
 * has bounds and calls Build, which finds or spawns the mesh actor, gathers the geometry and has
 * the mesh built from it. Queries that name no data go to MainNavData, so they report failure
 * before the first Build and after CleanUp, when that pointer is null.
 */
#include "AI/Navigation/NavigationSystem.h"

#include "AI/Navigation/NavMeshBoundsVolume.h"
#include "AI/Navigation/NavMeshBuildInput.h"
#include "AI/Navigation/NavigationPath.h"
#include "AI/Navigation/RecastNavMesh.h"
#include "EngineUtils.h"
#include "UObject/UObjectGlobals.h"

// Queries

bool UNavigationSystem::ProjectPointToNavigation(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent, const ANavigationData* NavData, FSharedConstNavQueryFilter QueryFilter) const
{
	const ANavigationData* Data = NavData ? NavData : MainNavData;
	if (!Data)
	{
		return false;
	}
	// The placeholder extent is resolved here, since ARecastNavMesh::ProjectPoint takes the extent
	// it gets literally.
	return Data->ProjectPoint(Point, OutLocation, Extent == INVALID_NAVEXTENT ? Data->GetDefaultQueryExtent() : Extent, QueryFilter);
}

FPathFindingResult UNavigationSystem::FindPathSync(FPathFindingQuery Query) const
{
	if (!Query.NavData)
	{
		Query.NavData = MainNavData;
	}
	if (!Query.NavData)
	{
		return FPathFindingResult(ENavigationQueryResult::Error);
	}
	return Query.NavData->FindPath(Query);
}

UNavigationPath* UNavigationSystem::FindPathToLocationSynchronously(UObject* WorldContextObject, const FVector& PathStart, const FVector& PathEnd, AActor* PathfindingContext, TSubclassOf<UNavigationQueryFilter> FilterClass)
{
	UNavigationSystem* NavSys = GetCurrent<UNavigationSystem>(static_cast<const UObject*>(WorldContextObject));
	if (!NavSys || !NavSys->MainNavData)
	{
		return nullptr;
	}
	UNavigationPath* Path = NewObject<UNavigationPath>(NavSys);
	const FPathFindingResult Result = NavSys->FindPathSync(FPathFindingQuery(PathfindingContext, NavSys->MainNavData, PathStart, PathEnd));
	// A failed query still returns the object, with no corners and IsValid false; null is kept for
	// a world without navigation.
	if (Result.IsSuccessful())
	{
		Path->SetPath(Result.Path);
	}
	return Path;
}

bool UNavigationSystem::GetRandomReachablePointInRadius(const FVector& Origin, float Radius, FNavLocation& ResultLocation, ANavigationData* NavData, FSharedConstNavQueryFilter QueryFilter) const
{
	const ANavigationData* Data = NavData ? NavData : MainNavData;
	return Data && Data->GetRandomReachablePointInRadius(Origin, Radius, ResultLocation, QueryFilter);
}

// Building

UNavigationSystem* UNavigationSystem::InitializeForWorld(UWorld* World)
{
	if (!World || World->IsTearingDown())
	{
		return nullptr;
	}
	UNavigationSystem* NavSys = World->GetNavigationSystem();
	// Bounds are looked for only while the world has no system; a later call rebuilds the existing
	// one without that test.
	if (!NavSys)
	{
		if (!TActorIterator<ANavMeshBoundsVolume>(World))
		{
			return nullptr;
		}
		NavSys = NewObject<UNavigationSystem>(World);
		World->SetNavigationSystem(NavSys);
	}
	NavSys->Build();
	return NavSys;
}

void UNavigationSystem::Build()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	ARecastNavMesh* NavMesh = Cast<ARecastNavMesh>(MainNavData);
	// A rebuild reuses the mesh actor; a new one is spawned on the first build or when the old
	// actor is no longer valid.
	if (!IsValid(NavMesh))
	{
		NavMesh = World->SpawnActor<ARecastNavMesh>();
		MainNavData = NavMesh;
	}
	if (!NavMesh)
	{
		return;
	}
	const FNavMeshBuildSettings& Settings = ARecastNavMesh::GetDefaultBuildSettings();
	FNavMeshBuildInput Input;
	FNavMeshBuildInput::Gather(*World, Settings, Input);
	NavMesh->BuildNavMesh(Input, Settings);
}

void UNavigationSystem::CleanUp()
{
	if (MainNavData)
	{
		MainNavData->CleanUp();
	}
	MainNavData = nullptr;
}

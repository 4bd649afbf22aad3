#pragma once

// The value types of navigation queries: locations on the navigation mesh, paths and their queries and results.
// Everything is in world space, in centimetres.

#include "CoreMinimal.h"
#include "Logging/LogMacros.h"
#include "Templates/UnrealTemplate.h"

#include <cfloat>

class ANavigationData;
class UObject;

DECLARE_LOG_CATEGORY_EXTERN(LogNavigation, Log, All);

/** A polygon of a navigation mesh. */
typedef uint64 NavNodeRef;
#define INVALID_NAVNODEREF (0)
/** An extent that stands for "the navigation data's default query extent". */
#define INVALID_NAVEXTENT (FVector(FLT_MAX))

/** A point on the navigation mesh and the polygon it lies on. */
struct FNavLocation
{
	/** The point, in world space. */
	FVector Location = FVector::ZeroVector;
	/** The polygon; INVALID_NAVNODEREF when the point was not found on the mesh. */
	NavNodeRef NodeRef = INVALID_NAVNODEREF;

	FNavLocation() = default;
	/** A point, on the polygon when one is given. */
	explicit FNavLocation(const FVector& InLocation, NavNodeRef InNodeRef = INVALID_NAVNODEREF) : Location(InLocation), NodeRef(InNodeRef) {}

	/** True when the point lies on a polygon. */
	bool HasNodeRef() const { return NodeRef != INVALID_NAVNODEREF; }
	/** The point. */
	operator FVector() const { return Location; }
};

/** One corner of a path. */
struct FNavPathPoint : public FNavLocation
{
	FNavPathPoint() = default;
	/** A corner, on the polygon when one is given. */
	explicit FNavPathPoint(const FVector& InLocation, NavNodeRef InNodeRef = INVALID_NAVNODEREF) : FNavLocation(InLocation, InNodeRef) {}
};

/** Query filters; the stand-in has only the default one, which every query uses. */
struct FNavigationQueryFilter;
typedef TSharedPtr<const FNavigationQueryFilter> FSharedConstNavQueryFilter;

namespace ENavigationQueryResult
{
	enum Type
	{
		/** Not run. */
		Invalid,
		/** The query could not run: no data, or the start or the end is off the mesh. */
		Error,
		/** No path was found. */
		Fail,
		/** A path was found (perhaps a partial one). */
		Success
	};
}

/** A path along the navigation mesh: its corners from the start to the end (or, when partial, the reachable point
 *  nearest the end). */
class FNavigationPath
{
public:
	/** The corners in order, the start first. */
	TArray<FNavPathPoint> PathPoints;

	/** True when the path has at least a start and an end. */
	bool IsValid() const { return PathPoints.Num() > 1; }
	/** True when the end could not be reached and the path leads as near to it as the mesh allows. */
	bool IsPartial() const { return bIsPartial; }
	/** Marks the path as one that stops short of its goal. */
	void SetIsPartial(bool bPartial) { bIsPartial = bPartial; }
	/** The corners in order. */
	const TArray<FNavPathPoint>& GetPathPoints() const { return PathPoints; }
	/** The sum of the segment lengths. */
	float GetLength() const
	{
		float Length = 0.f;
		for (int32 Index = 1; Index < PathPoints.Num(); ++Index)
		{
			Length += FVector::Dist(PathPoints[Index - 1].Location, PathPoints[Index].Location);
		}
		return Length;
	}
	/** The last corner, or the zero vector for an empty path. */
	FVector GetDestinationLocation() const { return PathPoints.Num() > 0 ? PathPoints.Last().Location : FVector::ZeroVector; }

private:
	bool bIsPartial = false;
};

typedef TSharedPtr<FNavigationPath> FNavPathSharedPtr;

/** A path request: from where to where, on which data. */
struct FPathFindingQuery
{
	/** Who asks (for logs); may be null. */
	const UObject* Owner = nullptr;
	/** The data to search; null means the navigation system's main data. */
	const ANavigationData* NavData = nullptr;
	/** Where the path starts and where it should end; both are projected onto the mesh first. */
	FVector StartLocation = FVector::ZeroVector;
	FVector EndLocation = FVector::ZeroVector;
	/** Unused: every query uses the default filter. */
	FSharedConstNavQueryFilter QueryFilter;
	/** When false, a path that cannot reach the end is a failure instead of a partial path. */
	bool bAllowPartialPaths = true;

	FPathFindingQuery() = default;
	/** A query between two points; a null NavData means the main data. */
	FPathFindingQuery(const UObject* InOwner, const ANavigationData* InNavData, const FVector& Start, const FVector& End, FSharedConstNavQueryFilter InQueryFilter = nullptr)
		: Owner(InOwner), NavData(InNavData), StartLocation(Start), EndLocation(End), QueryFilter(InQueryFilter)
	{
	}
};

/** The answer to a path request; Path is set on success. */
struct FPathFindingResult
{
	/** The path; null unless the query succeeded. */
	FNavPathSharedPtr Path;
	ENavigationQueryResult::Type Result = ENavigationQueryResult::Invalid;

	FPathFindingResult() = default;
	/** A result without a path. */
	explicit FPathFindingResult(ENavigationQueryResult::Type InResult) : Result(InResult) {}

	/** True when a path was found. */
	bool IsSuccessful() const { return Result == ENavigationQueryResult::Success; }
	/** True when the path found stops short of the goal. */
	bool IsPartial() const { return IsSuccessful() && Path && Path->IsPartial(); }
};

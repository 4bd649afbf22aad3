/*
 * Wraps a shared native path for content: SetPath swaps the path and refills PathPoints from its
 * corners, while the other methods ask the path and treat null as none.
 */
#include "AI/Navigation/NavigationPath.h"

bool UNavigationPath::IsValid() const
{
	return SharedPath && SharedPath->IsValid();
}

bool UNavigationPath::IsPartial() const
{
	return SharedPath && SharedPath->IsPartial();
}

float UNavigationPath::GetPathLength() const
{
	return SharedPath ? SharedPath->GetLength() : 0.f;
}

void UNavigationPath::SetPath(FNavPathSharedPtr NewPath)
{
	SharedPath = MoveTemp(NewPath);
	PathPoints.Reset();
	if (SharedPath)
	{
		for (const FNavPathPoint& Point : SharedPath->GetPathPoints())
		{
			PathPoints.Add(Point.Location);
		}
	}
}

#pragma once

// UNavigationPath: a found path as content sees it: its corners, whether it is valid and whether it stops short of
// the goal. It belongs to the navigation system of its world and goes with it.

#include "AI/Navigation/NavigationTypes.h"
#include "UObject/Object.h"
#include "NavigationPath.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UNavigationPath : public UObject
{
	GENERATED_BODY()

public:
	UNavigationPath() = default;

	/** The corners from the start to the end; empty when no path was found. */
	UPROPERTY(BlueprintReadOnly)
	TArray<FVector> PathPoints;

	/** True when a path was found. */
	UFUNCTION(BlueprintCallable)
	bool IsValid() const;
	/** True when the path stops at the reachable point nearest the goal. */
	UFUNCTION(BlueprintCallable)
	bool IsPartial() const;
	/** The length along the corners; 0 without a path. */
	UFUNCTION(BlueprintCallable)
	float GetPathLength() const;

	/** Takes the path (null for none) and copies its corners into PathPoints. */
	void SetPath(FNavPathSharedPtr NewPath);
	/** The native path, for code that follows it; null without one. */
	FNavPathSharedPtr GetPath() const { return SharedPath; }

private:
	FNavPathSharedPtr SharedPath;
};

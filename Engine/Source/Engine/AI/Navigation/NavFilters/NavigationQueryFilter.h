#pragma once

// UNavigationQueryFilter: the class of a query filter content may name. The stand-in has only the default filter,
// which every query uses whatever class is given.

#include "UObject/Object.h"
#include "NavigationQueryFilter.generated.h"

UCLASS(Abstract)
class ENGINE_API UNavigationQueryFilter : public UObject
{
	GENERATED_BODY()

public:
	UNavigationQueryFilter() = default;
};

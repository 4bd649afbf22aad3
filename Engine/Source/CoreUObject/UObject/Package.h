#pragma once

// UPackage: the outermost object of native types ("/Script/Engine") and of content assets ("/Game/Maps/Demo").

#include "UObject/Object.h"
#include "Package.generated.h"

UCLASS()
class COREUOBJECT_API UPackage : public UObject
{
	GENERATED_BODY()

public:
	UPackage() = default;
	explicit UPackage(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};

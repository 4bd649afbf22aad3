#pragma once

// UMeshComponent: a primitive drawn from a mesh asset (static or skeletal).

#include "Components/PrimitiveComponent.h"
#include "MeshComponent.generated.h"

UCLASS(Abstract, BlueprintType)
class ENGINE_API UMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UMeshComponent() = default;
};

#pragma once

// USkeletalMeshComponent: a mesh with bones and sockets, driven by animation assets.

#include "Components/MeshComponent.h"
#include "SkeletalMeshComponent.generated.h"

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API USkeletalMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	USkeletalMeshComponent() = default;
};

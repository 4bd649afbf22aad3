#pragma once

#include "UObject/Object.h"
#include "StaticMesh.generated.h"

/** A mesh asset: collision shapes, bounds, sockets and material slots. */
UCLASS(BlueprintType)
class ENGINE_API UStaticMesh : public UObject
{
	GENERATED_BODY()

public:
	UStaticMesh() = default;
};

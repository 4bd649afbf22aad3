#pragma once

// UMaterialInstanceConstant: a material instance asset: its parent and overrides are authored, not changed in play.

#include "Materials/MaterialInstance.h"
#include "MaterialInstanceConstant.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UMaterialInstanceConstant : public UMaterialInstance
{
	GENERATED_BODY()

public:
	UMaterialInstanceConstant() = default;
};

#pragma once

// Post-process settings as cameras carry them. Nothing is rendered: the blendables (post-process materials) are
// stored with their weights so that game code and tests can read them.

#include "CoreMinimal.h"
#include "Scene.generated.h"

class UObject;

/** A post-process blendable and how strongly it applies. */
USTRUCT(BlueprintType)
struct ENGINE_API FWeightedBlendable
{
	GENERATED_BODY()

	/** 0 leaves the blendable out, 1 applies it fully. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Weight = 1.f;

	/** The blendable, usually a post-process material. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UObject* Object = nullptr;
};

/** The blendables of a set of post-process settings, in the order added. */
USTRUCT(BlueprintType)
struct ENGINE_API FWeightedBlendables
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FWeightedBlendable> Array;
};

/** The post-process settings of a camera: its blendables. */
USTRUCT(BlueprintType)
struct ENGINE_API FPostProcessSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FWeightedBlendables WeightedBlendables;

	/** Adds a blendable with a weight, or sets the weight of one already there; null does nothing. */
	void AddBlendable(UObject* InBlendableObject, float InWeight);
};

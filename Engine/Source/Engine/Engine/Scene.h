#pragma once

// Post-process settings as cameras and volumes hold them. Nothing is drawn: the settings keep their blendables (the
// post-process materials and their weights), which can be read back.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Scene.generated.h"

class UObject;

/** One post-process blendable (a material) and its weight. */
USTRUCT(BlueprintType)
struct ENGINE_API FWeightedBlendable
{
	GENERATED_BODY()

	/** 0 leaves the blendable out, 1 applies it fully. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Weight = -1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UObject* Object = nullptr;

	FWeightedBlendable() = default;
	FWeightedBlendable(float InWeight, UObject* InObject) : Weight(InWeight), Object(InObject) {}
};

/** The blendables of a post-process setting, in the order added. */
USTRUCT(BlueprintType)
struct ENGINE_API FWeightedBlendables
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FWeightedBlendable> Array;
};

/** The post-process part of a camera or volume. */
USTRUCT(BlueprintType)
struct ENGINE_API FPostProcessSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FWeightedBlendables WeightedBlendables;

	/** Adds the blendable with the weight, or sets the weight of one already there; nothing for null. */
	void AddBlendable(UObject* InBlendableObject, float InWeight);
	/** Removes the blendable wherever it is. */
	void RemoveBlendable(UObject* InBlendableObject);
};

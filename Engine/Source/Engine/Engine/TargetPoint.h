#pragma once

// ATargetPoint: a bare location in the level (or attached to something that moves) that other actors aim at or
// move to. Its root is a plain scene component.

#include "GameFramework/Actor.h"
#include "TargetPoint.generated.h"

UCLASS(Blueprintable)
class ENGINE_API ATargetPoint : public AActor
{
	GENERATED_BODY()

public:
	ATargetPoint();

private:
	/** The root, "SceneComp"; movable, so a target point attached to a moving actor follows it. */
	UPROPERTY(VisibleAnywhere)
	USceneComponent* SceneComponent = nullptr;
};

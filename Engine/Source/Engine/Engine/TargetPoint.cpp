/*
 * Gives the actor a plain scene component as its root.
 */
#include "Engine/TargetPoint.h"

#include "Components/SceneComponent.h"

ATargetPoint::ATargetPoint()
{
	SceneComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SceneComp"));
	RootComponent = SceneComponent;
}

/*
 * Builds an actor whose root is a skeletal mesh component created in its constructor.
 */
#include "Animation/SkeletalMeshActor.h"

#include "Components/SkeletalMeshComponent.h"

ASkeletalMeshActor::ASkeletalMeshActor()
{
	SkeletalMeshComponent = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("SkeletalMeshComponent0"));
	RootComponent = SkeletalMeshComponent;
}

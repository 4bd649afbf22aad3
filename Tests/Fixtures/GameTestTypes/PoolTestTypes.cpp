/*
 * Builds actors that differ in what their root is: a sphere, a plain scene component, a capsule
 * moved below the root, or a spawner component.
 */
#include "PoolTestTypes.h"

#include "Components/CapsuleComponent.h"
#include "Core/GameFramework/Spawning/SpawnerComponent.h"

APoolTestActor::APoolTestActor()
{
	PrimaryActorTick.bCanEverTick = true;
	Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("Sphere"));
	RootComponent = Sphere;
	Sphere->PrimaryComponentTick.bCanEverTick = true;
}

APoolTestPlainRootActor::APoolTestPlainRootActor()
{
	PrimaryActorTick.bCanEverTick = true;
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root;
}

APoolTestCharacter::APoolTestCharacter(const FObjectInitializer& ObjectInitializer)
	: ACharacter(ObjectInitializer)
{
	PlainRoot = CreateDefaultSubobject<USceneComponent>(TEXT("PlainRoot"));
	// The base constructor has already made the capsule the root, so replacing it means attaching
	// the capsule below the new root to keep it in the hierarchy.
	RootComponent = PlainRoot;
	GetCapsuleComponent()->SetupAttachment(PlainRoot);
	GetCapsuleComponent()->SetEnableGravity(false);
}

APoolTestSpawner::APoolTestSpawner()
{
	SpawnerComponent = CreateDefaultSubobject<USpawnerComponent>(TEXT("SpawnerComponent"));
	RootComponent = SpawnerComponent;
}

/*
 * Creates the collision sphere in the constructor and makes it the actor's root.
 */
#include "GameFramework/DefaultPawn.h"

#include "Components/SphereComponent.h"

ADefaultPawn::ADefaultPawn()
{
	CollisionComponent = CreateDefaultSubobject<USphereComponent>(TEXT("CollisionComponent0"));
	CollisionComponent->InitSphereRadius(35.f);
	RootComponent = CollisionComponent;
}

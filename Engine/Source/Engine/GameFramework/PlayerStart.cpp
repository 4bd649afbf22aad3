#include "GameFramework/PlayerStart.h"

#include "Components/CapsuleComponent.h"

APlayerStart::APlayerStart()
{
	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CollisionCapsule"));
	CapsuleComponent->InitCapsuleSize(40.f, 92.f);
	// A start only marks where a pawn begins: shots and bodies pass through it.
	CapsuleComponent->SetCollisionProfileName(TEXT("NoCollision"));
	RootComponent = CapsuleComponent;
}

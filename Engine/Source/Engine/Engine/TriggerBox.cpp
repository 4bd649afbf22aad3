/*
 * Builds the box component and stores it as both the trigger's collision shape and its root.
 */
#include "Engine/TriggerBox.h"

#include "Components/BoxComponent.h"
#include "Engine/CollisionProfile.h"

ATriggerBox::ATriggerBox()
{
	UBoxComponent* Box = CreateDefaultSubobject<UBoxComponent>(TEXT("CollisionComp"));
	Box->SetCollisionProfileName(UCollisionProfile::Trigger_ProfileName);
	CollisionComponent = Box;
	RootComponent = Box;
}

/*
 * Replaces the spawn point's fixed spot with a random offset drawn anew for each actor; the
 * program itself runs unchanged in the base class.
 */
#include "Core/GameFramework/Spawning/SpawnArea.h"

#include "Components/BoxComponent.h"
#include "Core/GameFramework/Spawning/SpawnRandom.h"
#include "Engine/CollisionProfile.h"

ASpawnArea::ASpawnArea()
{
	SpawnBoxVolume = CreateDefaultSubobject<UBoxComponent>(TEXT("SpawnBoxVolume"));
	SpawnBoxVolume->SetupAttachment(RootComponent);
	SpawnBoxVolume->SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName);
	SpawnBoxVolume->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

FVector ASpawnArea::GetSpawnLocation()
{
	// An unscaled extent of 100 on an axis gives offsets from -50 to 50 there, as the draw is
	// centred by subtracting 0.5.
	return SpawnRandom::PointInBox(SpawnBoxVolume);
}
